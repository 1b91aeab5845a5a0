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

const vistaCarta = (page: Page) => page.getByRole('article', { name: 'Vista previa de la carta' });
const vistaCobro = (page: Page) =>
	page.getByRole('article', { name: 'Vista previa de la carta de cobro' });

const firmar = (page: Page) =>
	dibujar(page, page.getByRole('img', { name: /^Firma \(opcional/ }), [
		[
			[40, 60],
			[120, 40],
			[200, 70]
		]
	]);

const renuncia = {
	'Tu nombre': 'María Pérez',
	Cédula: '1712345678',
	Cargo: 'Cajera',
	Empresa: 'Comercial Andes',
	'Dirigida a (representante)': 'Juan Vela',
	Ciudad: 'Quito'
};

test.describe('resignation letter screen', () => {
	test('a signed resignation with its last day, then a desahucio without thanks', async ({
		page
	}) => {
		await abrirDocumento(page, '/carta');
		const pendiente = page.getByText('Pon tu nombre, el cargo y la empresa.');
		await expect(pendiente).toBeVisible();
		for (const nombre of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar']) {
			await expect(page.getByRole('button', { name: nombre })).toBeDisabled();
		}
		await llenar(page, renuncia);
		await escribirFecha(page, 'Último día de labores', '31082026');
		await expect(pendiente).toHaveCount(0);
		const primero =
			'Yo, María Pérez, con cédula de identidad N.º 1712345678, que me desempeño como Cajera en Comercial Andes, por medio de la presente comunico mi decisión de renunciar voluntariamente al cargo que vengo ocupando, siendo mi último día de labores el 31 de agosto de 2026.';
		await expect(vistaCarta(page)).toContainText('RENUNCIA VOLUNTARIA');
		await expect(vistaCarta(page)).toContainText(primero);
		await expect(vistaCarta(page)).toContainText('Señor(a) Juan Vela');
		await expect(vistaCarta(page)).toContainText('C.I. 1712345678');
		await firmar(page);
		await expect(vistaCarta(page).getByRole('img', { name: 'Firma' })).toBeVisible();

		let pdf = await descargar(page, 'carta-ventola.pdf');
		let texto = await textoPdf(pdf);
		expect(texto).toContain(primero);
		expect(texto).toContain(
			'Agradezco la oportunidad y la confianza brindadas durante este tiempo.'
		);
		expect(texto).toContain('C.I. 1712345678');
		expect(await imagenesPdf(pdf)).toEqual([{ ancho: 320, alto: 120 }]);
		// The document's save is silent and keeps the fields in order, then the id.
		await expect(avisos(page)).toHaveCount(0);
		const [registro] = await leerAlmacen(page, 'ventola:cartas');
		expect(Object.keys(registro)).toEqual([
			'tipo',
			'trabajador',
			'cedula',
			'cargo',
			'empresa',
			'representante',
			'ciudad',
			'fecha',
			'ultimoDia',
			'motivo',
			'agradecimiento',
			'firma',
			'id'
		]);

		await page.getByLabel('Tipo de carta').selectOption({ label: 'Aviso de desahucio' });
		await page.getByRole('switch', { name: 'Incluir agradecimiento' }).click();
		await expect(vistaCarta(page)).toContainText('AVISO DE DESAHUCIO');
		await expect(vistaCarta(page)).not.toContainText('Agradezco');
		await expect(vistaCarta(page).locator('[data-parrafos] p')).toHaveCount(2);
		pdf = await descargar(page, 'carta-ventola.pdf');
		texto = await textoPdf(pdf);
		expect(texto).toContain('AVISO DE DESAHUCIO');
		expect(texto).toContain(
			'mediante desahucio, conforme a lo establecido en el Código del Trabajo'
		);
		expect(texto).not.toContain('Agradezco');
		// Still the same record, replaced.
		expect(await leerAlmacen(page, 'ventola:cartas')).toHaveLength(1);
	});

	test('"Guardar" says "Carta guardada"; "Limpiar" keeps kind, city, date and thanks', async ({
		page
	}) => {
		await abrirDocumento(page, '/carta');
		await llenar(page, { ...renuncia, 'Motivo (opcional)': 'motivos personales' });
		await page.getByLabel('Tipo de carta').selectOption('desahucio');
		await page.getByRole('switch', { name: 'Incluir agradecimiento' }).click();
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page)).toContainText('Carta guardada');
		await expect(avisos(page)).toContainText('Se guardó en este dispositivo.');

		await page.getByRole('button', { name: 'Limpiar' }).click();
		for (const etiqueta of ['Tu nombre', 'Cédula', 'Cargo', 'Empresa', 'Motivo (opcional)']) {
			await expect(page.getByLabel(etiqueta, { exact: true })).toHaveValue('');
		}
		await expect(page.getByLabel('Ciudad', { exact: true })).toHaveValue('Quito');
		await expect(page.getByLabel('Tipo de carta')).toHaveValue('desahucio');
		await expect(page.getByRole('switch', { name: 'Incluir agradecimiento' })).toHaveAttribute(
			'aria-checked',
			'false'
		);
		const [anio, mes, dia] = hoy().split('-');
		await expect(campoFecha(page, 'Fecha')).toHaveText(`${dia}/${mes}/${anio}`);
	});

	test('a hand-off opens the letter filled in', async ({ page }) => {
		await abrirConHandoff(page, '/carta', 'Carta de renuncia', {
			tipo: 'desahucio',
			trabajador: 'Luis Mora',
			cargo: 'Bodeguero',
			empresa: 'Ferro S.A.'
		});
		await expect(page.getByLabel('Tu nombre', { exact: true })).toHaveValue('Luis Mora');
		await expect(vistaCarta(page)).toContainText(
			'Yo, Luis Mora, que me desempeño como Bodeguero en Ferro S.A., por medio de la presente notifico mi decisión de dar por terminada la relación laboral mediante desahucio, conforme a lo establecido en el Código del Trabajo.'
		);
		// Without the switch in the hand-off, the thanks stay.
		await expect(vistaCarta(page)).toContainText('Agradezco la oportunidad');
	});
});

test.describe('collection letter screen', () => {
	test('the tone changes title and paragraphs in the preview and the PDF', async ({ page }) => {
		await abrirDocumento(page, '/cobro');
		const pendiente = page.getByText('Pon quién cobra, el cliente y el monto.');
		await expect(pendiente).toBeVisible();
		await llenar(page, {
			'Quién cobra (tú)': 'Ferretería Luz',
			'Cliente (deudor)': 'Ana Torres',
			'Monto adeudado (USD)': '150',
			'Por concepto de': 'Factura 001',
			Ciudad: 'Loja'
		});
		await escribirFecha(page, 'Vencimiento', '30062026');
		await expect(pendiente).toHaveCount(0);
		const cordial =
			'Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de $ 150.00 por concepto de Factura 001 con vencimiento el 30 de junio de 2026.';
		await expect(vistaCobro(page)).toContainText('RECORDATORIO DE PAGO');
		await expect(vistaCobro(page)).toContainText('Estimado(a) Ana Torres:');
		await expect(vistaCobro(page)).toContainText(cordial);
		await firmar(page);

		let pdf = await descargar(page, 'carta-cobro-ventola.pdf');
		let texto = await textoPdf(pdf);
		expect(texto).toContain(cordial);
		expect(texto).toContain('Ferretería Luz');
		expect(await imagenesPdf(pdf)).toEqual([{ ancho: 320, alto: 120 }]);

		await page.getByLabel('Tono', { exact: true }).selectOption({ label: 'Firme' });
		await expect(vistaCobro(page)).toContainText('NOTIFICACIÓN DE COBRO');
		await expect(vistaCobro(page)).toContainText(
			'A la fecha no hemos registrado su pago, por lo que le solicitamos regularizarlo de manera inmediata.'
		);
		await expect(vistaCobro(page)).not.toContainText('cordialmente');
		pdf = await descargar(page, 'carta-cobro-ventola.pdf');
		texto = await textoPdf(pdf);
		expect(texto).toContain('NOTIFICACIÓN DE COBRO');
		expect(texto).toContain(
			'Por medio de la presente le requerimos el pago del valor pendiente de $ 150.00 por concepto de Factura 001 con vencimiento el 30 de junio de 2026.'
		);
		const [registro] = await leerAlmacen(page, 'ventola:cobros');
		expect(registro).toMatchObject({ deudor: 'Ana Torres', monto: 150, tono: 'firme' });
	});

	test('"Limpiar" keeps creditor, city, date and tone; the creditor comes from the profile', async ({
		page
	}) => {
		await abrirDocumento(page, '/cobro', () =>
			localStorage.setItem('ventola:emisor', JSON.stringify({ nombre: 'Ferretería Díaz' }))
		);
		await expect(page.getByLabel('Quién cobra (tú)')).toHaveValue('Ferretería Díaz');
		await llenar(page, { 'Cliente (deudor)': 'Ana', 'Monto adeudado (USD)': '20', Ciudad: 'Loja' });
		await page.getByLabel('Tono', { exact: true }).selectOption('firme');
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page)).toContainText('Carta guardada');
		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByLabel('Cliente (deudor)')).toHaveValue('');
		await expect(page.getByLabel('Monto adeudado (USD)')).toHaveValue('0');
		await expect(page.getByLabel('Quién cobra (tú)')).toHaveValue('Ferretería Díaz');
		await expect(page.getByLabel('Ciudad', { exact: true })).toHaveValue('Loja');
		await expect(page.getByLabel('Tono', { exact: true })).toHaveValue('firme');
	});

	test("a hand-off's creditor wins over the profile", async ({ page }) => {
		await abrirConHandoff(
			page,
			'/cobro',
			'Carta de cobro',
			{ acreedor: 'Luis Mora', deudor: 'Ana Ruiz', monto: '25.50', tono: 'firme' },
			() => localStorage.setItem('ventola:emisor', JSON.stringify({ nombre: 'Ferretería Díaz' }))
		);
		await expect(page.getByLabel('Quién cobra (tú)')).toHaveValue('Luis Mora');
		await expect(vistaCobro(page)).toContainText(
			'Por medio de la presente le requerimos el pago del valor pendiente de $ 25.50 por concepto de —.'
		);
		const texto = await textoPdf(await descargar(page, 'carta-cobro-ventola.pdf'));
		expect(texto).toContain('NOTIFICACIÓN DE COBRO');
	});
});
