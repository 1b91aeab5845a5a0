import { expect, test, type Page } from '@playwright/test';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { abrirDocumento, imagenesPdf, textoPdf } from './documentos';

const ejecutar = promisify(execFile);

const placeholder = 'Llena los datos para ver tu QR.';
const botonImagen = (page: Page) => page.getByRole('button', { name: 'Descargar imagen' });
const botonCartel = (page: Page) =>
	page.getByRole('button', { name: 'Cartel para imprimir (PDF)' });
const codigo = (page: Page) => page.getByRole('img', { name: 'Código QR' });
const tipo = (page: Page, nombre: string) =>
	page.getByRole('button', { name: nombre, exact: true });

/** Downloads the image, checks its name, and decodes it as a phone camera would. */
async function leerQrDescargado(page: Page): Promise<string> {
	const descarga = page.waitForEvent('download');
	await botonImagen(page).click();
	const archivo = await descarga;
	expect(archivo.suggestedFilename()).toBe('qr-ventola.png');
	// -Sbinary: the bytes as encoded, without zbar guessing a character set.
	const { stdout } = await ejecutar('zbarimg', ['--raw', '-q', '-Sbinary', await archivo.path()], {
		encoding: 'buffer'
	});
	return stdout.toString('utf8').replace(/\n$/, '');
}

async function descargarCartel(page: Page): Promise<string> {
	const descarga = page.waitForEvent('download');
	await botonCartel(page).click();
	const archivo = await descarga;
	expect(archivo.suggestedFilename()).toBe('qr-ventola.pdf');
	return archivo.path();
}

test.describe('QR generator', () => {
	test.beforeEach(async ({ page }) => {
		await abrirDocumento(page, '/qr');
	});

	test('each kind downloads a code that decodes to exactly what it holds', async ({ page }) => {
		await expect(page.getByText(placeholder)).toBeVisible();
		await expect(botonImagen(page)).toBeDisabled();
		await expect(botonCartel(page)).toBeDisabled();
		await expect(tipo(page, 'WhatsApp')).toHaveAttribute('aria-pressed', 'true');

		await page.getByLabel('Número de WhatsApp').fill('099-123-4567');
		await page.getByLabel('Mensaje inicial (opcional)').fill('Hola, quiero un café & pan');
		await expect(codigo(page)).toBeVisible();
		const whatsapp =
			'https://wa.me/593991234567?text=Hola%2C%20quiero%20un%20caf%C3%A9%20%26%20pan';
		expect(await leerQrDescargado(page)).toBe(whatsapp);

		await tipo(page, 'Enlace').click();
		await expect(page.getByText(placeholder)).toBeVisible();
		await page
			.getByLabel('Enlace (web, catálogo, link de pago)')
			.fill('  mi.tienda.ec/pago?id=12  ');
		expect(await leerQrDescargado(page)).toBe('mi.tienda.ec/pago?id=12');

		await tipo(page, 'Texto / datos').click();
		const datos =
			'Banco Pichincha, Ahorros 2200123456\na nombre de María Quishpe — RUC 1712345678001';
		await page.getByLabel('Texto o datos (ej. cuenta bancaria)').fill(`\n ${datos}  `);
		expect(await leerQrDescargado(page)).toBe(datos);

		// Switching back keeps what was typed; the code follows the kind at once.
		await tipo(page, 'WhatsApp').click();
		await expect(page.getByLabel('Número de WhatsApp')).toHaveValue('099-123-4567');
		expect(await leerQrDescargado(page)).toBe(whatsapp);
	});

	test('nothing to encode shows the placeholder and disables both downloads', async ({ page }) => {
		const sinCodigo = async () => {
			await expect(page.getByText(placeholder)).toBeVisible();
			await expect(codigo(page)).toHaveCount(0);
			await expect(botonImagen(page)).toBeDisabled();
			await expect(botonCartel(page)).toBeDisabled();
		};
		// A message alone opens no chat.
		await page.getByLabel('Mensaje inicial (opcional)').fill('Hola');
		await page.getByLabel('Número de WhatsApp').fill('sin número');
		await sinCodigo();
		await page.getByLabel('Número de WhatsApp').fill('991234567');
		await expect(botonImagen(page)).toBeEnabled();
		expect(await leerQrDescargado(page)).toBe('https://wa.me/991234567?text=Hola');

		await tipo(page, 'Enlace').click();
		await page.getByLabel('Enlace (web, catálogo, link de pago)').fill('    ');
		await sinCodigo();

		// More than any QR version holds: no image, no message.
		await tipo(page, 'Texto / datos').click();
		await page.getByLabel('Texto o datos (ej. cuenta bancaria)').fill('x'.repeat(3000));
		await sinCodigo();
		await expect(page.locator('[data-sonner-toast]')).toHaveCount(0);
	});

	test('the A4 poster carries the business name, the code and the caption', async ({ page }) => {
		await page.getByLabel('Número de WhatsApp').fill('0991234567');
		await expect(botonCartel(page)).toBeEnabled();
		// No name and no first message: the poster's own words.
		let pdf = await descargarCartel(page);
		let texto = await textoPdf(pdf);
		expect(texto).toContain('Escanéame');
		expect(texto).toContain('Escríbeme por WhatsApp');
		expect(texto).toContain('Apunta la cámara de tu teléfono al código');
		expect(texto).toContain('Generado con Ventola.');
		expect(await imagenesPdf(pdf)).toEqual([{ ancho: 512, alto: 512 }]);

		await tipo(page, 'Texto / datos').click();
		await page
			.getByLabel('Texto o datos (ej. cuenta bancaria)')
			.fill('Banco Pichincha, Ahorros 2200');
		await page.getByLabel('Nombre del negocio (para el cartel)').fill('Panadería La Espiga');
		pdf = await descargarCartel(page);
		texto = await textoPdf(pdf);
		expect(texto).toContain('Panadería La Espiga');
		expect(texto).toContain('Banco Pichincha, Ahorros 2200');
		expect(texto).not.toContain('Escríbeme por WhatsApp');
		// The code in the poster is the one on screen.
		const { stdout } = await ejecutar('pdfimages', ['-png', pdf, `${pdf}-img`]);
		expect(stdout).toBe('');
		const { stdout: leido } = await ejecutar('zbarimg', ['--raw', '-q', `${pdf}-img-000.png`]);
		expect(leido.trim()).toBe('Banco Pichincha, Ahorros 2200');
	});
});
