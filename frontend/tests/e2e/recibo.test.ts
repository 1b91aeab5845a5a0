import { expect, test, type Page } from '@playwright/test';
import { campoFecha } from './campos';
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

const vista = (page: Page) => page.getByRole('article', { name: 'Vista previa del recibo' });
const pendiente = 'Completa el emisor, de quién recibes, el monto y el concepto.';

const ejemplo = {
	'Emisor (tú)': 'Taller Díaz',
	'Recibí de': 'Juan Pérez',
	'Monto (USD)': '1250,50',
	'Por concepto de': 'Arreglo de pantalla'
};

test.describe('receipt screen', () => {
	test('a receipt of $1,250.50 reads in words in the preview and the PDF', async ({ page }) => {
		await abrirDocumento(page, '/recibo');
		await expect(page.getByText(pendiente)).toBeVisible();
		for (const nombre of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar']) {
			await expect(page.getByRole('button', { name: nombre })).toBeDisabled();
		}
		await expect(page.getByRole('button', { name: 'Limpiar' })).toBeEnabled();
		await expect(vista(page).locator('[data-monto]')).toHaveText('$ 0.00');
		await expect(vista(page).locator('[data-palabras]')).toHaveText('—');
		await expect(vista(page)).toContainText(hoy());

		await llenar(page, ejemplo);
		await expect(page.getByText(pendiente)).toHaveCount(0);
		// The preview capitalises every word; the PDF writes them in lower case.
		await expect(vista(page)).toContainText(
			'Recibí de Juan Pérez la cantidad de $ 1250.50 (Mil Doscientos Cincuenta Con 50/100 Dólares)'
		);
		await expect(vista(page)).toContainText('Por concepto de: Arreglo de pantalla');
		await expect(vista(page)).toContainText('Taller Díaz');

		const pdf = await descargar(page, 'recibo-ventola.pdf');
		const texto = await textoPdf(pdf);
		expect(texto).toContain(
			'Recibí de Juan Pérez la cantidad de $ 1250.50 (mil doscientos cincuenta con 50/100 dólares)'
		);
		expect(texto).toContain('Por concepto de: Arreglo de pantalla');
		expect(texto).toContain(`Fecha: ${hoy()}`);
		expect(texto).toMatch(/Total \$ 1250\.50/);
		// No signature drawn: the rule's name and caption are still there, no image.
		expect(texto).toMatch(/Taller Díaz Firma/);
		expect(await imagenesPdf(pdf)).toEqual([]);

		// The document's save is silent and keeps the fields in order, then the id.
		await expect(avisos(page)).toHaveCount(0);
		const [registro] = await leerAlmacen(page, 'ventola:recibos');
		expect(Object.keys(registro)).toEqual([
			'emisor',
			'recibiDe',
			'monto',
			'concepto',
			'fecha',
			'firma',
			'id'
		]);
		expect(registro).toMatchObject({ emisor: 'Taller Díaz', monto: 1250.5, firma: '' });
	});

	test('a drawn signature reaches the preview and the PDF', async ({ page }) => {
		await abrirDocumento(page, '/recibo');
		await llenar(page, ejemplo);
		const pad = page.getByRole('img', { name: /^Firma \(opcional/ });
		await dibujar(page, pad, [
			[
				[40, 60],
				[120, 40],
				[200, 70]
			]
		]);
		await expect(vista(page).getByRole('img', { name: 'Firma' })).toHaveAttribute(
			'src',
			/^data:image\/png;base64,/
		);
		const pdf = await descargar(page, 'recibo-ventola.pdf');
		expect(await imagenesPdf(pdf)).toEqual([{ ancho: 320, alto: 120 }]);
	});

	test('"Guardar" says so; "Limpiar" keeps the issuer and brings back today', async ({ page }) => {
		await abrirDocumento(page, '/recibo');
		await llenar(page, ejemplo);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page)).toContainText('Recibo guardado');
		await expect(avisos(page)).toContainText('Se guardó en este dispositivo.');
		expect(await leerAlmacen(page, 'ventola:recibos')).toHaveLength(1);

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByLabel('Emisor (tú)')).toHaveValue('Taller Díaz');
		for (const etiqueta of ['Recibí de', 'Por concepto de']) {
			await expect(page.getByLabel(etiqueta, { exact: true })).toHaveValue('');
		}
		await expect(page.getByLabel('Monto (USD)')).toHaveValue('0');
		const [anio, mes, dia] = hoy().split('-');
		await expect(campoFecha(page, 'Fecha')).toHaveText(`${dia}/${mes}/${anio}`);
		await expect(page.getByText(pendiente)).toBeVisible();
	});

	test('the issuer comes from the profile', async ({ page }) => {
		await abrirDocumento(page, '/recibo', () =>
			localStorage.setItem('ventola:emisor', JSON.stringify({ nombre: 'Ferretería Díaz' }))
		);
		await expect(page.getByLabel('Emisor (tú)')).toHaveValue('Ferretería Díaz');
	});

	test('a hand-off opens the screen filled in, its issuer over the profile', async ({ page }) => {
		await abrirConHandoff(
			page,
			'/recibo',
			'Recibo',
			{ emisor: 'Luis Mora', recibiDe: 'Ana Ruiz', monto: '25.50', concepto: 'Abono' },
			() => localStorage.setItem('ventola:emisor', JSON.stringify({ nombre: 'Ferretería Díaz' }))
		);
		await expect(page).toHaveURL(/\/recibo\/?$/);
		await expect(page.getByLabel('Emisor (tú)')).toHaveValue('Luis Mora');
		await expect(page.getByLabel('Recibí de')).toHaveValue('Ana Ruiz');
		await expect(page.getByLabel('Monto (USD)')).toHaveValue('25.50');
		await expect(vista(page)).toContainText(
			'Recibí de Ana Ruiz la cantidad de $ 25.50 (Veinticinco Con 50/100 Dólares)'
		);
		const texto = await textoPdf(await descargar(page, 'recibo-ventola.pdf'));
		expect(texto).toContain('$ 25.50 (veinticinco con 50/100 dólares)');
	});

	test('a draft mangled by an altered store opens as a usable form', async ({ page }) => {
		await abrirDocumento(page, '/recibo', () =>
			localStorage.setItem(
				'ventola:borrador:recibo',
				JSON.stringify({ form: { recibiDe: { a: 1 }, monto: null, concepto: 3 }, id: '' })
			)
		);
		await expect(avisos(page)).toContainText('Borrador recuperado');
		await expect(page.getByLabel('Recibí de')).toHaveValue('');
		await expect(vista(page).locator('[data-monto]')).toHaveText('$ 0.00');
		await llenar(page, ejemplo);
		await expect(vista(page)).toContainText('Recibí de Juan Pérez la cantidad de $ 1250.50');
	});
});
