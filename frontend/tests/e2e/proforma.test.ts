import { expect, test, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import {
	abrirConHandoff,
	abrirDocumento,
	avisos,
	descargar,
	hoy,
	imagenesPdf,
	leerAlmacen,
	llenar,
	textoPdf
} from './documentos';
import { dibujar } from './firmaPad';

const vista = (page: Page) => page.getByRole('article', { name: 'Vista previa de la proforma' });
const pendiente = 'Pon el nombre de tu negocio y al menos un ítem con precio.';
const imagen = (nombre: string) => fileURLToPath(new URL(`imagenes/${nombre}`, import.meta.url));

async function subirLogo(page: Page, archivo: string) {
	const selector = page.waitForEvent('filechooser');
	await page.getByRole('button', { name: 'Subir logo' }).click();
	await (await selector).setFiles(imagen(archivo));
}

/** The preview's item rows as their four cells. */
const filas = (page: Page) =>
	vista(page)
		.locator('tbody tr')
		.evaluateAll((trs) => trs.map((tr) => [...tr.children].map((td) => td.textContent?.trim())));

const negocio = {
	'Nombre o razón social': 'Ferretería Díaz',
	'RUC / Cédula': '1790012345001',
	Teléfono: '099 123 4567',
	Dirección: 'Av. Amazonas N24-03, Quito'
};

test.describe('proforma screen', () => {
	test('filled through its labels, signed and with a logo, down to the PDF', async ({ page }) => {
		await abrirDocumento(page, '/proforma');
		await expect(page.getByLabel('N° de proforma')).toHaveValue('P-0001');
		await expect(page.getByText(pendiente)).toBeVisible();
		for (const nombre of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar']) {
			await expect(page.getByRole('button', { name: nombre })).toBeDisabled();
		}

		await llenar(page, {
			...negocio,
			Nombre: 'Constructora Andes',
			Identificación: '1712345678',
			'Descripción del ítem 1': 'Martillo de acero',
			'Cantidad del ítem 1': '2',
			'Precio del ítem 1': '10'
		});
		await page.getByRole('button', { name: 'Agregar' }).click();
		await llenar(page, {
			'Descripción del ítem 2': 'Clavos (caja)',
			'Precio del ítem 2': '0,05'
		});
		await expect(page.getByText(pendiente)).toHaveCount(0);

		// 2 × 10.00 + 1 × 0.05 = 20.05; VAT 20.05 × 0.15 = 3.0075 → 3.01; total 23.06.
		expect(await filas(page)).toEqual([
			['Martillo de acero', '2', '$ 10.00', '$ 20.00'],
			['Clavos (caja)', '1', '$ 0.05', '$ 0.05']
		]);
		await expect(vista(page).locator('[data-subtotal]')).toHaveText('$ 20.05');
		await expect(vista(page).getByText('IVA 15%')).toBeVisible();
		await expect(vista(page).locator('[data-iva]')).toHaveText('$ 3.01');
		await expect(vista(page).locator('[data-total]')).toHaveText('$ 23.06');
		await page.getByRole('switch', { name: 'Incluir IVA (15%)' }).click();
		await expect(vista(page).getByText('IVA 15%')).toHaveCount(0);
		await expect(vista(page).locator('[data-total]')).toHaveText('$ 20.05');
		await page.getByRole('switch', { name: 'Incluir IVA (15%)' }).click();
		await expect(vista(page).locator('[data-total]')).toHaveText('$ 23.06');

		await expect(vista(page)).toContainText('RUC/CI: 1790012345001');
		await expect(vista(page)).toContainText('Tel: 099 123 4567');
		await expect(vista(page)).toContainText('1712345678');
		await expect(vista(page)).toContainText(hoy());

		await subirLogo(page, 'logo.png');
		await expect(vista(page).getByRole('img', { name: 'Logo' })).toHaveAttribute(
			'src',
			/^data:image\/png;base64,/
		);
		await expect(vista(page).getByText('Firma autorizada')).toHaveCount(0);
		await dibujar(page, page.getByRole('img', { name: /^Firma autorizada/ }), [
			[
				[30, 70],
				[110, 30],
				[190, 80],
				[260, 40]
			]
		]);
		await expect(vista(page).getByText('Firma autorizada')).toBeVisible();

		const pdf = await descargar(page, 'proforma-ventola.pdf');
		const texto = await textoPdf(pdf);
		for (const parte of [
			'PROFORMA',
			'Ferretería Díaz',
			'RUC/CI: 1790012345001',
			'Av. Amazonas N24-03, Quito',
			'Tel: 099 123 4567',
			'Nº: P-0001',
			`Fecha: ${hoy()}`,
			'Cliente: Constructora Andes',
			'Martillo de acero',
			'Clavos (caja)',
			'$ 20.05',
			'IVA 15%',
			'$ 3.01',
			'$ 23.06',
			'Firma autorizada'
		]) {
			expect(texto).toContain(parte);
		}
		// The identification shows in the preview only.
		expect(texto).not.toContain('1712345678');
		// The logo as chosen and the signature as drawn.
		expect(await imagenesPdf(pdf)).toEqual(
			expect.arrayContaining([
				{ ancho: 90, alto: 30 },
				{ ancho: 320, alto: 120 }
			])
		);

		// The document's save: silent, the business block without its logo, which
		// only the profile keeps.
		await expect(avisos(page)).toHaveCount(0);
		const [registro] = await leerAlmacen(page, 'ventola:proformas');
		expect(Object.keys(registro)).toEqual([
			'id',
			'fecha',
			'numero',
			'notas',
			'emisor',
			'cliente',
			'items',
			'conIva',
			'firma'
		]);
		expect(registro.emisor).not.toHaveProperty('logo');
		expect(registro.items).toEqual([
			{ descripcion: 'Martillo de acero', cantidad: 2, precio: 10 },
			{ descripcion: 'Clavos (caja)', cantidad: 1, precio: 0.05 }
		]);
		const perfil = await leerAlmacen(page, 'ventola:emisor');
		expect(perfil).toMatchObject({ nombre: 'Ferretería Díaz', ruc: '1790012345001' });
		expect(perfil.logo).toMatch(/^data:image\/png;base64,/);
	});

	test('saved and reopened: the business block again, the next number', async ({ page }) => {
		await abrirDocumento(page, '/proforma');
		await llenar(page, {
			...negocio,
			'Descripción del ítem 1': 'Pintura',
			'Precio del ítem 1': '18,90'
		});
		await subirLogo(page, 'logo.png');
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page)).toContainText('Proforma guardada');
		await expect(avisos(page)).toContainText('Se guardó en este dispositivo.');

		await page.reload();
		await expect(page.getByLabel('N° de proforma')).toHaveValue('P-0002');
		for (const [etiqueta, valor] of Object.entries(negocio)) {
			await expect(page.getByLabel(etiqueta, { exact: true })).toHaveValue(valor);
		}
		await expect(page.getByRole('img', { name: 'Logo del negocio' })).toBeVisible();
		await expect(page.getByLabel('Descripción del ítem 1')).toHaveValue('');
	});

	test('a file that cannot be the logo gets a notice and leaves the logo in place', async ({
		page
	}) => {
		const cabeceraPng = Buffer.from('89504e470d0a1a0a', 'hex');
		const png = (name: string, buffer: Buffer) => ({ name, mimeType: 'image/png', buffer });
		const malos = [
			{ archivo: png('roto.png', await readFile(imagen('roto.png'))), motivo: 'dañada' },
			{
				archivo: { name: 'animado.gif', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') },
				motivo: 'PNG o JPG'
			},
			// Over the size the profile takes, and far over what is worth reading whole.
			...[600 * 1024, 9 * 1024 * 1024].map((bytes) => ({
				archivo: png(`enorme-${bytes}.png`, Buffer.concat([cabeceraPng, Buffer.alloc(bytes)])),
				motivo: '500 KB'
			}))
		];
		await abrirDocumento(page, '/proforma');
		await subirLogo(page, 'logo.png');
		const logo = page.getByRole('img', { name: 'Logo del negocio' });
		const antes = await logo.getAttribute('src');
		for (const { archivo, motivo } of malos) {
			const selector = page.waitForEvent('filechooser');
			await page.getByRole('button', { name: 'Subir logo' }).click();
			await (await selector).setFiles(archivo);
			const aviso = avisos(page).filter({ hasText: 'No se pudo usar esa imagen' });
			await expect(aviso.filter({ hasText: motivo }), archivo.name).toHaveCount(1);
			await expect(logo).toHaveAttribute('src', antes!);
		}

		// "Quitar" empties it, and the same file can be chosen again.
		await page.getByRole('button', { name: 'Quitar', exact: true }).click();
		await expect(logo).toHaveCount(0);
		await subirLogo(page, 'logo.png');
		await expect(logo).toHaveAttribute('src', antes!);
	});

	test('items: "Agregar" appends, delete removes, the last one leaves an empty row', async ({
		page
	}) => {
		await abrirDocumento(page, '/proforma');
		await llenar(page, { 'Descripción del ítem 1': 'Uno' });
		await page.getByRole('button', { name: 'Agregar' }).click();
		await llenar(page, { 'Descripción del ítem 2': 'Dos' });
		await page.getByRole('button', { name: 'Quitar el ítem 1' }).click();
		await expect(page.getByLabel('Descripción del ítem 1')).toHaveValue('Dos');
		await expect(page.getByLabel('Descripción del ítem 2')).toHaveCount(0);
		await page.getByRole('button', { name: 'Quitar el ítem 1' }).click();
		await expect(page.getByLabel('Descripción del ítem 1')).toHaveValue('');
		await expect(page.getByLabel('Cantidad del ítem 1')).toHaveValue('1');
		await expect(page.getByLabel('Precio del ítem 1')).toHaveValue('0');

		// An emptied quantity counts as 0 and shows 0.
		await llenar(page, { 'Descripción del ítem 1': 'Tres', 'Precio del ítem 1': '5' });
		await page.getByLabel('Cantidad del ítem 1').fill('');
		expect(await filas(page)).toEqual([['Tres', '0', '$ 5.00', '$ 0.00']]);
	});

	test('"Limpiar" keeps the business block and suggests the number again', async ({ page }) => {
		await abrirDocumento(page, '/proforma');
		await llenar(page, {
			...negocio,
			Nombre: 'Constructora Andes',
			'Descripción del ítem 1': 'Pintura',
			'Precio del ítem 1': '18,90',
			'Notas / condiciones (opcional)': 'Validez 15 días'
		});
		await subirLogo(page, 'logo.png');
		await dibujar(page, page.getByRole('img', { name: /^Firma autorizada/ }), [[[40, 40]]]);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await page.getByRole('button', { name: 'Limpiar' }).click();

		for (const [etiqueta, valor] of Object.entries(negocio)) {
			await expect(page.getByLabel(etiqueta, { exact: true })).toHaveValue(valor);
		}
		await expect(page.getByRole('img', { name: 'Logo del negocio' })).toBeVisible();
		await expect(page.getByLabel('N° de proforma')).toHaveValue('P-0002');
		for (const etiqueta of ['Nombre', 'Descripción del ítem 1', 'Notas / condiciones (opcional)']) {
			await expect(page.getByLabel(etiqueta, { exact: true })).toHaveValue('');
		}
		await expect(page.getByText('Firme aquí con el mouse o el dedo')).toBeVisible();
		await expect(vista(page).getByText('Firma autorizada')).toHaveCount(0);
	});

	test('a hand-off opens the screen filled in, over the profile', async ({ page }) => {
		await abrirConHandoff(
			page,
			'/proforma',
			'Proforma',
			{
				emisor: { telefono: '02 222 3333' },
				cliente: { nombre: 'Hotel Sol', direccion: 'Manta' },
				items: [
					{ descripcion: 'Diseño de logo', cantidad: 0, precio: 120 },
					{ descripcion: 'Tarjetas', cantidad: '2', precio: '42.5' }
				],
				conIva: 'true',
				numero: 'P-0042'
			},
			() =>
				localStorage.setItem(
					'ventola:emisor',
					JSON.stringify({ nombre: 'Estudio Gráfico Luz', telefono: '099 000 0000' })
				)
		);
		await expect(page).toHaveURL(/\/proforma\/?$/);
		await expect(page.getByLabel('Nombre o razón social')).toHaveValue('Estudio Gráfico Luz');
		await expect(page.getByLabel('Teléfono')).toHaveValue('02 222 3333');
		await expect(page.getByLabel('Nombre', { exact: true })).toHaveValue('Hotel Sol');
		await expect(page.getByLabel('N° de proforma')).toHaveValue('P-0042');
		// A quantity of 0 becomes 1; the text "true" leaves the VAT switch as it was.
		expect(await filas(page)).toEqual([
			['Diseño de logo', '1', '$ 120.00', '$ 120.00'],
			['Tarjetas', '2', '$ 42.50', '$ 85.00']
		]);
		await expect(page.getByRole('switch', { name: 'Incluir IVA (15%)' })).toBeChecked();
		await expect(vista(page).locator('[data-total]')).toHaveText('$ 235.75');
	});

	test('a draft mangled by an altered store opens as a usable form', async ({ page }) => {
		await abrirDocumento(page, '/proforma', () =>
			localStorage.setItem(
				'ventola:borrador:proforma',
				JSON.stringify({
					form: { emisor: 'Taller', cliente: null, items: 'x', conIva: 'no', notas: 7, firma: {} },
					id: ''
				})
			)
		);
		await expect(avisos(page)).toContainText('Borrador recuperado');
		await expect(page.getByLabel('Nombre o razón social')).toHaveValue('');
		await expect(page.getByLabel('Descripción del ítem 1')).toHaveValue('');
		await expect(page.getByLabel('Cantidad del ítem 1')).toHaveValue('1');
		await expect(page.getByRole('switch', { name: 'Incluir IVA (15%)' })).toBeChecked();
		await llenar(page, {
			'Nombre o razón social': 'Taller Díaz',
			'Descripción del ítem 1': 'Pintura',
			'Precio del ítem 1': '4'
		});
		await expect(vista(page).locator('[data-total]')).toHaveText('$ 4.60');
	});
});
