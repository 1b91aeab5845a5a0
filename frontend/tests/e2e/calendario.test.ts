import { expect, test, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import { abrir } from './app';
import { desenchufar, servirFeriadosNager, servirFeriadosWeb } from './mock-network/feriados';

const tarjetaFeriados = (page: Page) => page.getByRole('region', { name: 'Feriados' });
const meses = (page: Page) => tarjetaFeriados(page).locator('[data-prueba="mes"]');
const mes = (page: Page, nombre: string) =>
	tarjetaFeriados(page).getByRole('region', { name: nombre });
const anio = (page: Page) => page.getByLabel('Año', { exact: true });
const aviso = (anio: number) =>
	`No se pudieron cargar los feriados de ${anio}. Revisa tu conexión.`;

test('the due day follows the ninth digit', async ({ page }) => {
	await abrir(page, '/calendario');
	const frase = page.locator('[data-prueba="vencimiento"]');
	await expect(frase).toHaveText(
		'Tu declaración mensual (IVA y retenciones) vence hasta el día 10 del mes siguiente.'
	);
	for (const [digito, dia] of [
		['9', 'día 26'],
		['0', 'día 28'],
		['5', 'día 18']
	]) {
		await page.getByLabel('Noveno dígito de tu RUC').selectOption(digito);
		await expect(frase.locator('strong')).toHaveText(dia);
	}
	const obligaciones = page.getByRole('region', { name: 'Obligaciones del año' });
	await expect(obligaciones.getByRole('listitem')).toHaveCount(5);
	await expect(obligaciones.getByRole('listitem').first()).toHaveText(
		/^\s*Aportes al IESS\s*Hasta el día 15 de cada mes \(planilla del mes anterior\)\.$/
	);
});

test('the ninth digit chosen last is kept on this machine, outside the backup', async ({
	page
}) => {
	await abrir(page, '/calendario');
	const noveno = page.getByLabel('Noveno dígito de tu RUC');
	const dia = page.locator('[data-prueba="vencimiento"] strong');
	await noveno.selectOption('9');
	await abrir(page, '/calendario');
	await expect(noveno).toHaveValue('9');
	await expect(dia).toHaveText('día 26');

	// A damaged value is no digit: the screen starts at 1 again.
	await page.evaluate(() => localStorage.setItem('ventola:noveno-digito', '12'));
	await abrir(page, '/calendario');
	await expect(noveno).toHaveValue('1');
	await expect(dia).toHaveText('día 10');

	await noveno.selectOption('0');
	await page.evaluate(() =>
		localStorage.setItem('ventola:recibos', JSON.stringify([{ id: 'r1', recibiDe: 'Ana' }]))
	);
	await abrir(page, '/historial');
	const descarga = page.waitForEvent('download');
	await page.getByRole('button', { name: 'Descargar respaldo (.json)' }).click();
	const respaldo = JSON.parse(await readFile(await (await descarga).path(), 'utf8'));
	expect(Object.keys(respaldo.data)).toEqual(['ventola:recibos']);
	expect(await page.evaluate(() => localStorage.getItem('ventola:noveno-digito'))).toBe('0');
});

test('offline, 2026 shows the built-in holidays and 2027 the notice', async ({ page, context }) => {
	await desenchufar(context);
	await abrir(page, '/calendario');
	await expect(anio(page)).toHaveValue('2026');
	await expect(meses(page).locator('h3')).toHaveText([
		'Enero',
		'Febrero',
		'Abril',
		'Mayo',
		'Agosto',
		'Octubre',
		'Noviembre',
		'Diciembre'
	]);
	await expect(tarjetaFeriados(page).locator('[data-prueba="feriado"]')).toHaveCount(11);
	await expect(mes(page, 'Febrero').getByRole('listitem')).toHaveText(/Carnaval\s*16 y 17/);
	await expect(page.getByRole('status').filter({ hasText: 'No se pudieron' })).toHaveCount(0);

	await anio(page).selectOption('2027');
	await expect(page.getByText(aviso(2027))).toBeVisible();
	await expect(meses(page)).toHaveCount(0);

	await anio(page).selectOption('2026');
	await expect(meses(page)).toHaveCount(8);
	await expect(page.getByText(aviso(2027))).toBeHidden();
});

test.describe('2027 from the web deployment’s service', () => {
	test('draws the fetched holidays, grouped by name and month', async ({ page, context }) => {
		const pedidos = await servirFeriadosWeb(context, {
			2027: [
				{ date: '2027-01-01', nombre: 'Año Nuevo' },
				{ date: '2027-02-08', nombre: 'Carnaval' },
				{ date: '2027-02-09', nombre: 'Carnaval' },
				{ date: '2027-11-02', nombre: 'Día de los Difuntos' },
				{ date: '2027-11-03', nombre: 'Independencia de Cuenca' },
				{ date: '2027-11-08', nombre: 'Carnaval' }
			]
		});
		await abrir(page, '/calendario');
		await anio(page).selectOption('2027');
		await expect(meses(page).locator('h3')).toHaveText(['Enero', 'Febrero', 'Noviembre']);
		const febrero = mes(page, 'Febrero');
		await expect(febrero.getByRole('listitem')).toHaveText([/Carnaval\s*8 y 9/]);
		await expect(febrero.locator('[data-prueba="feriado"]')).toHaveText(['8', '9']);
		await expect(febrero.locator('[data-prueba="feriado"]').first()).toHaveAttribute(
			'title',
			'Carnaval'
		);
		// 1 February 2027 is a Monday: no blank cells; 28 days.
		await expect(febrero.locator('[data-prueba="blanco"]')).toHaveCount(0);
		// A name that recurs in another month is listed there, not under February.
		await expect(mes(page, 'Noviembre').getByRole('listitem')).toHaveText([
			/Día de los Difuntos\s*2/,
			/Independencia de Cuenca\s*3/,
			/Carnaval\s*8/
		]);
		expect(pedidos).toContain(2027);
	});

	const fallos = [
		{ caso: 'a dropped connection', respuesta: 'falla' as const },
		{ caso: 'an error status', respuesta: 'error 500' as const },
		{ caso: 'an answer that is not a list', cuerpo: { feriados: 'no' } }
	];
	for (const f of fallos) {
		test(`${f.caso} gives the notice`, async ({ page, context }) => {
			if (f.cuerpo) {
				await context.route('**/api/feriados?*', (r) => r.fulfill({ json: f.cuerpo }));
			} else {
				await servirFeriadosWeb(context, { 2027: f.respuesta! });
			}
			await abrir(page, '/calendario');
			await anio(page).selectOption('2027');
			await expect(page.getByText(aviso(2027))).toBeVisible();
			await expect(meses(page)).toHaveCount(0);
		});
	}
});

test('month grids start on Monday and know leap years', async ({ page, context }) => {
	await servirFeriadosWeb(context, {
		2027: [{ date: '2027-08-10', nombre: 'Primer Grito de Independencia' }],
		2028: [{ date: '2028-02-28', nombre: 'Carnaval' }]
	});
	await abrir(page, '/calendario');
	await anio(page).selectOption('2027');
	// 1 August 2027 is a Sunday.
	await expect(mes(page, 'Agosto').locator('[data-prueba="blanco"]')).toHaveCount(6);
	await anio(page).selectOption('2028');
	const febrero = mes(page, 'Febrero');
	await expect(febrero.locator('[data-prueba="dia"], [data-prueba="feriado"]')).toHaveCount(29);
	await expect(febrero.locator('[data-prueba="feriado"]')).toHaveText('28');
});

test('the desktop host asks the public service', async ({ page, context }) => {
	const pedidos = await servirFeriadosNager(context, {
		2026: [
			{ date: '2026-01-01', nombre: 'Año Nuevo' },
			{ date: '2026-05-01', nombre: 'Día del Trabajo' }
		]
	});
	await page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));
	await abrir(page, '/calendario');
	await expect(meses(page).locator('h3')).toHaveText(['Enero', 'Mayo']);
	expect(pedidos).toEqual([2026]);
});
