import { expect, test, type Page } from '@playwright/test';
import { campoFecha, escribirFecha } from './campos';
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

const vista = (page: Page) => page.getByRole('article', { name: 'Vista previa del pagaré' });
const pendiente = 'Pon el deudor, el acreedor y el monto.';

const ejemplo = {
	'Deudor (quien paga)': 'Juan Pérez',
	'Cédula del deudor': '0102030405',
	'A la orden de (acreedor)': 'Ferretería Luz',
	'Monto (USD)': '1500',
	Ciudad: 'Cuenca'
};

/** Stored notes numbered as given, newest first. */
const notas = (...numeros: string[]) =>
	JSON.stringify(numeros.map((numero, i) => ({ numero, deudor: 'Ana', monto: 10, id: `n${i}` })));

test.describe('promissory note screen', () => {
	test('a note of $1500 reads in words in the preview and the PDF', async ({ page }) => {
		await abrirDocumento(page, '/pagare');
		await expect(page.getByText(pendiente)).toBeVisible();
		for (const nombre of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar']) {
			await expect(page.getByRole('button', { name: nombre })).toBeDisabled();
		}
		await expect(page.getByRole('button', { name: 'Limpiar' })).toBeEnabled();
		await expect(page.getByLabel('N° de pagaré')).toHaveValue('PG-0001');
		const [anio, mes, dia] = hoy().split('-');
		await expect(campoFecha(page, 'Fecha de emisión')).toHaveText(`${dia}/${mes}/${anio}`);
		await expect(vista(page)).toContainText('Yo, —:');
		await expect(vista(page)).toContainText('Me obligo a pagar esta suma el —, en —.');

		await llenar(page, ejemplo);
		await escribirFecha(page, 'Fecha de vencimiento', '31/12/2026');
		await expect(page.getByText(pendiente)).toHaveCount(0);
		await expect(vista(page).locator('[data-monto]')).toHaveText('$ 1500.00');
		await expect(vista(page)).toContainText('Yo, Juan Pérez, con C.I. 0102030405:');
		await expect(vista(page)).toContainText(
			'la cantidad de mil quinientos con 00/100 dólares (USD 1500.00), valor que'
		);
		await expect(vista(page)).toContainText(
			'Me obligo a pagar esta suma el 31 de diciembre de 2026, en Cuenca.'
		);
		// Interest 0: no interest paragraph. The preview's cédula line has a comma.
		await expect(vista(page)).not.toContainText('devengará');
		await expect(vista(page)).toContainText('C.I. 0102030405, Deudor');

		await llenar(page, { 'Interés anual % (opcional)': '2,5', 'Lugar de pago': 'Av. Loja 1-20' });
		await expect(vista(page)).toContainText(
			'Este pagaré devengará un interés del 2.5% anual desde su emisión hasta su total cancelación.'
		);
		await expect(vista(page)).toContainText('en Av. Loja 1-20.');

		const texto = await textoPdf(await descargar(page, 'pagare-ventola.pdf'));
		expect(texto).toContain('PAGARÉ A LA ORDEN');
		expect(texto).toContain('$ 1500.00');
		expect(texto).toContain('No. PG-0001');
		expect(texto).toContain('Yo, Juan Pérez, con C.I. 0102030405:');
		expect(texto).toContain(
			'DEBO Y PAGARÉ incondicionalmente a la orden de Ferretería Luz la cantidad de mil quinientos con 00/100 dólares (USD 1500.00), valor que declaro haber recibido a mi entera satisfacción.'
		);
		expect(texto).toContain(
			'Me obligo a pagar esta suma el 31 de diciembre de 2026, en Av. Loja 1-20.'
		);
		expect(texto).toContain('devengará un interés del 2.5% anual');
		expect(texto).toContain('En caso de mora, reconoceré además');
		// The PDF's cédula line has a dash.
		expect(texto).toContain('C.I. 0102030405 — Deudor');

		// The document's save is silent and keeps the fields in order, then the id.
		await expect(avisos(page)).toHaveCount(0);
		const [registro] = await leerAlmacen(page, 'ventola:pagares');
		expect(Object.keys(registro)).toEqual([
			'numero',
			'deudor',
			'cedulaDeudor',
			'acreedor',
			'monto',
			'fechaEmision',
			'fechaVencimiento',
			'ciudad',
			'lugarPago',
			'interes',
			'firma',
			'id'
		]);
		expect(registro).toMatchObject({
			numero: 'PG-0001',
			monto: 1500,
			interes: 2.5,
			fechaVencimiento: '2026-12-31',
			firma: ''
		});
	});

	test('a drawn signature reaches the preview and the PDF', async ({ page }) => {
		await abrirDocumento(page, '/pagare');
		await llenar(page, ejemplo);
		const pad = page.getByRole('img', { name: 'Firma del deudor (opcional)' });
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
		const pdf = await descargar(page, 'pagare-ventola.pdf');
		expect(await imagenesPdf(pdf)).toEqual([{ ancho: 320, alto: 120 }]);
	});

	test('without a cédula neither the opening nor the signature names one', async ({ page }) => {
		await abrirDocumento(page, '/pagare');
		await llenar(page, { ...ejemplo, 'Cédula del deudor': '' });
		await expect(vista(page)).toContainText('Yo, Juan Pérez:');
		await expect(vista(page)).not.toContainText('C.I.');
		const texto = await textoPdf(await descargar(page, 'pagare-ventola.pdf'));
		expect(texto).toContain('Yo, Juan Pérez:');
		expect(texto).not.toContain('C.I.');
		expect(await imagenesPdf(await descargar(page, 'pagare-ventola.pdf'))).toEqual([]);
	});

	test('"Guardar" says so; "Limpiar" keeps creditor, date and city and suggests the next number', async ({
		page
	}) => {
		await abrirDocumento(page, '/pagare');
		await llenar(page, { ...ejemplo, 'Lugar de pago': 'Av. Loja 1-20' });
		await llenar(page, { 'Interés anual % (opcional)': '3' });
		await escribirFecha(page, 'Fecha de vencimiento', '31/12/2026');
		await dibujar(page, page.getByRole('img', { name: 'Firma del deudor (opcional)' }), [
			[[40, 40]]
		]);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page)).toContainText('Pagaré guardado');
		await expect(avisos(page)).toContainText('Se guardó en este dispositivo.');
		expect(await leerAlmacen(page, 'ventola:pagares')).toHaveLength(1);

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByLabel('N° de pagaré')).toHaveValue('PG-0002');
		await expect(page.getByLabel('A la orden de (acreedor)')).toHaveValue('Ferretería Luz');
		await expect(page.getByLabel('Ciudad')).toHaveValue('Cuenca');
		const [anio, mes, dia] = hoy().split('-');
		await expect(campoFecha(page, 'Fecha de emisión')).toHaveText(`${dia}/${mes}/${anio}`);
		for (const etiqueta of ['Deudor (quien paga)', 'Cédula del deudor', 'Lugar de pago']) {
			await expect(page.getByLabel(etiqueta, { exact: true })).toHaveValue('');
		}
		await expect(page.getByLabel('Monto (USD)')).toHaveValue('0');
		await expect(page.getByLabel('Interés anual % (opcional)')).toHaveValue('0');
		await expect(campoFecha(page, 'Fecha de vencimiento')).not.toContainText('31');
		await expect(page.getByText('Firme aquí con el mouse o el dedo')).toBeVisible();
		await expect(vista(page).getByRole('img', { name: 'Firma' })).toHaveCount(0);
		await expect(page.getByText(pendiente)).toBeVisible();

		// A new record: the next save adds one instead of replacing the first.
		await llenar(page, { 'Deudor (quien paga)': 'Ana Ruiz', 'Monto (USD)': '80' });
		await page.getByRole('button', { name: 'Guardar' }).click();
		const guardados = await leerAlmacen(page, 'ventola:pagares');
		expect(guardados.map((r: { numero: string }) => r.numero)).toEqual(['PG-0002', 'PG-0001']);
	});

	test('the suggested number never repeats after deletes nor freezes on a full list', async ({
		page
	}) => {
		const casos: [string, string][] = [
			// Seven stored notes.
			[
				notas('PG-0007', 'PG-0006', 'PG-0005', 'PG-0004', 'PG-0003', 'PG-0002', 'PG-0001'),
				'PG-0008'
			],
			// PG-0002 and PG-0003 were deleted: a count would suggest PG-0003 again.
			[notas('PG-0004', 'PG-0001'), 'PG-0005'],
			// The list keeps its newest 100, the oldest dropped: a count would stay at PG-0101.
			[
				notas(...Array.from({ length: 100 }, (_, i) => `PG-${String(120 - i).padStart(4, '0')}`)),
				'PG-0121'
			]
		];
		await abrirDocumento(page, '/pagare');
		for (const [guardadas, esperado] of casos) {
			await page.evaluate((g) => {
				localStorage.setItem('ventola:pagares', g);
				localStorage.removeItem('ventola:borrador:pagare');
			}, guardadas);
			await page.reload();
			await expect(page.getByLabel('N° de pagaré')).toHaveValue(esperado);
		}
	});

	test('the creditor comes from the profile', async ({ page }) => {
		await abrirDocumento(page, '/pagare', () =>
			localStorage.setItem('ventola:emisor', JSON.stringify({ nombre: 'Ferretería Díaz' }))
		);
		await expect(page.getByLabel('A la orden de (acreedor)')).toHaveValue('Ferretería Díaz');
		await expect(vista(page)).toContainText('a la orden de Ferretería Díaz la cantidad');
	});

	test('a hand-off opens the screen filled in, its creditor and number over the defaults', async ({
		page
	}) => {
		await abrirConHandoff(
			page,
			'/pagare',
			'Pagaré',
			{
				deudor: 'Ana Ruiz',
				acreedor: 'Luis Mora',
				monto: '250.75',
				numero: 'PG-0042',
				fechaVencimiento: '2026-09-15',
				ciudad: 'Quito'
			},
			() => localStorage.setItem('ventola:emisor', JSON.stringify({ nombre: 'Ferretería Díaz' }))
		);
		await expect(page).toHaveURL(/\/pagare\/?$/);
		await expect(page.getByLabel('A la orden de (acreedor)')).toHaveValue('Luis Mora');
		await expect(page.getByLabel('N° de pagaré')).toHaveValue('PG-0042');
		await expect(page.getByLabel('Monto (USD)')).toHaveValue('250.75');
		await expect(vista(page)).toContainText(
			'la cantidad de doscientos cincuenta con 75/100 dólares (USD 250.75)'
		);
		await expect(vista(page)).toContainText(
			'Me obligo a pagar esta suma el 15 de septiembre de 2026, en Quito.'
		);
		const texto = await textoPdf(await descargar(page, 'pagare-ventola.pdf'));
		expect(texto).toContain('No. PG-0042');
		expect(texto).toContain('a la orden de Luis Mora');
	});

	test('a draft mangled by an altered store opens as a usable form', async ({ page }) => {
		await abrirDocumento(page, '/pagare', () =>
			localStorage.setItem(
				'ventola:borrador:pagare',
				JSON.stringify({ form: { deudor: { a: 1 }, monto: null, interes: [], numero: 3 }, id: '' })
			)
		);
		await expect(avisos(page)).toContainText('Borrador recuperado');
		await expect(page.getByLabel('Deudor (quien paga)')).toHaveValue('');
		await expect(vista(page).locator('[data-monto]')).toHaveText('$ 0.00');
		await llenar(page, ejemplo);
		await expect(vista(page)).toContainText('Yo, Juan Pérez, con C.I. 0102030405:');
	});
});
