import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';
import { campoFecha, escribirFecha } from './campos';

const claveLista = 'ventola:liquidaciones';
const claveTour = 'ventola:tour-visto';

/** The automatic first tour would cover the form: mark it as already seen. */
async function sinTourAutomatico(page: Page) {
	await page.addInitScript((clave) => localStorage.setItem(clave, '1'), claveTour);
}

const guardadas = (page: Page) =>
	page.evaluate((clave) => JSON.parse(localStorage.getItem(clave) ?? '[]'), claveLista);

const resultado = (page: Page) => page.getByRole('region', { name: /^Liquidación referencial/ });
const marcador = (page: Page) => page.getByText('Completa sueldo y fechas para ver el cálculo.');

async function llenarEjemplo(page: Page) {
	await page.getByLabel('Sueldo mensual (USD)').fill('600');
	await page.getByLabel('Motivo de salida').selectOption({ label: 'Despido intempestivo' });
	await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
	await escribirFecha(page, 'Fecha de salida', '30/06/2025');
}

async function filas(page: Page) {
	return resultado(page)
		.locator('dl > div')
		.evaluateAll((divs) =>
			divs.map((d) => [d.querySelector('dt')?.textContent, d.querySelector('dd')?.textContent])
		);
}

test.describe('liquidation screen', () => {
	test.beforeEach(async ({ page }) => {
		await sinTourAutomatico(page);
		await page.setViewportSize({ width: 1280, height: 900 });
	});

	test('the worked example, filled through the labels', async ({ page }) => {
		await abrir(page, '/liquidacion');
		await expect(page.getByText('SBU 482. Se actualiza mientras llenas.')).toBeVisible();
		await expect(marcador(page)).toBeVisible();

		await llenarEjemplo(page);
		await expect(resultado(page).getByRole('heading')).toHaveText(
			'Liquidación referencial (3a 3m 15d)'
		);
		expect(await filas(page)).toEqual([
			['Décimo tercero proporcional', '$351,67'],
			['Décimo cuarto proporcional', '$445,85'],
			['Vacaciones no gozadas', '$300,00'],
			['Fondos de reserva', '$1.404,44'],
			['Indemnización por despido (Art. 188)', '$2.400,00'],
			['Bonificación por desahucio (Art. 185)', '$450,00']
		]);
		await expect(resultado(page).getByText('Total referencial')).toBeVisible();
		await expect(resultado(page).locator('[data-total]')).toHaveText('$5.351,96');
		await expect(
			resultado(page).getByText(/^Despido intempestivo \(Art\. 188\): 4 remuneraciones/)
		).toBeVisible();
		await expect(resultado(page).getByText(/^Plazo: el empleador tiene 15 días/)).toBeVisible();

		await page.getByLabel('Región').selectOption({ label: 'Costa / Galápagos' });
		await expect(resultado(page).locator('[data-total]')).toHaveText('$5.068,12');
		expect((await filas(page))[1]).toEqual(['Décimo cuarto proporcional', '$162,01']);

		await page
			.getByRole('switch', { name: 'Despido en período de prueba (primeros 90 días)' })
			.click();
		expect((await filas(page)).map(([concepto]) => concepto)).toEqual([
			'Décimo tercero proporcional',
			'Décimo cuarto proporcional',
			'Vacaciones no gozadas',
			'Fondos de reserva'
		]);
		await expect(resultado(page).locator('[data-total]')).toHaveText('$2.218,12');
	});

	test('an exit that is not after the entry shows the error and no result', async ({ page }) => {
		await abrir(page, '/liquidacion');
		const salida = campoFecha(page, 'Fecha de salida');
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		for (const fecha of ['30/06/2025', '01/01/2024']) {
			await escribirFecha(page, 'Fecha de ingreso', '30/06/2025');
			await escribirFecha(page, 'Fecha de salida', fecha);
			await expect(page.getByText('Debe ser posterior al ingreso')).toBeVisible();
			await expect(salida).toHaveAttribute('aria-invalid', 'true');
			await expect(marcador(page)).toBeVisible();
			await expect(resultado(page)).toHaveCount(0);
		}
		await escribirFecha(page, 'Fecha de salida', '01/07/2025');
		await expect(page.getByText('Debe ser posterior al ingreso')).toHaveCount(0);
		await expect(resultado(page)).toBeVisible();
	});

	test('a pay past any real amount shows the error and no figures', async ({ page }) => {
		await abrir(page, '/liquidacion');
		await llenarEjemplo(page);
		await expect(resultado(page)).toBeVisible();
		const sueldo = page.getByLabel('Sueldo mensual (USD)');
		for (const enorme of ['1000000000001', '1' + '0'.repeat(307), '9'.repeat(400)]) {
			await sueldo.fill(enorme);
			await expect(page.getByText('No puede pasar de $1.000.000.000.000,00')).toBeVisible();
			await expect(sueldo).toHaveAttribute('aria-invalid', 'true');
			await expect(resultado(page)).toHaveCount(0);
		}
		await sueldo.fill('1000000000000');
		await expect(page.getByText(/^No puede pasar de/)).toHaveCount(0);
		await expect(resultado(page).locator('[data-total]')).not.toHaveText('$0,00');
	});

	test('"SBU $482" fills the pay and the result shows at once', async ({ page }) => {
		await abrir(page, '/liquidacion');
		await escribirFecha(page, 'Fecha de ingreso', '10/01/2025');
		await escribirFecha(page, 'Fecha de salida', '31/03/2025');
		await expect(marcador(page)).toBeVisible();
		await page.getByRole('button', { name: 'SBU $482' }).click();
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('482');
		await expect(resultado(page).locator('[data-total]')).toHaveText('$1.713,78');
	});

	test('documents save silently into one record; "Limpiar" starts a new one', async ({ page }) => {
		await abrir(page, '/liquidacion');
		await llenarEjemplo(page);

		for (let i = 0; i < 2; i++) {
			const descarga = page.waitForEvent('download');
			await page.getByRole('button', { name: 'Descargar PDF' }).click();
			expect((await descarga).suggestedFilename()).toBe('liquidacion-ventola.pdf');
		}
		await expect(page.locator('[data-sonner-toast]')).toHaveCount(0);
		await page.getByRole('button', { name: 'Guardar' }).click();

		const avisos = page.locator('[data-sonner-toast]');
		await expect(avisos).toHaveCount(1);
		await expect(avisos).toContainText('Liquidación guardada');
		await expect(avisos).toContainText('Se guardó en este dispositivo.');

		const primera = await guardadas(page);
		expect(primera).toHaveLength(1);
		expect(primera[0]).toEqual({
			sueldo: 600,
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30',
			motivo: 'despido_intempestivo',
			region: 'sierra_oriente',
			proteccion: 'ninguna',
			periodoPrueba: false,
			decimosMensualizados: false,
			fondosMensualizados: false,
			diasVacacionesGozados: 0,
			id: expect.stringMatching(/^[0-9a-f-]{36}$/)
		});

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(marcador(page)).toBeVisible();
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('0');
		await expect(campoFecha(page, 'Fecha de ingreso')).toHaveText('dd/mm/aaaa');

		await page.getByLabel('Sueldo mensual (USD)').fill('800');
		await escribirFecha(page, 'Fecha de ingreso', '01/01/2020');
		await escribirFecha(page, 'Fecha de salida', '01/01/2025');
		await page.getByRole('button', { name: 'Guardar' }).click();
		const segunda = await guardadas(page);
		expect(segunda.map((r: { sueldo: number }) => r.sueldo)).toEqual([800, 600]);
		expect(segunda[0].id).not.toBe(segunda[1].id);
		expect(segunda[1].id).toBe(primera[0].id);
	});

	test(
		'printing saves no file but keeps the record',
		{ tag: '@visor-pdf' },
		async ({ page, context }) => {
			await abrir(page, '/liquidacion');
			await llenarEjemplo(page);
			let descargas = 0;
			page.on('download', () => descargas++);
			const ventana = context.waitForEvent('page');
			await page.getByRole('button', { name: 'Imprimir' }).click();
			expect((await ventana).url()).toMatch(/^blob:/);
			expect(await guardadas(page)).toHaveLength(1);
			expect(descargas).toBe(0);
		}
	);
});

test.describe('prefill hand-off', () => {
	test.beforeEach(async ({ page }) => {
		await sinTourAutomatico(page);
		await page.addInitScript(() => Object.assign(window, { __VENTOLA_PRUEBAS__: true }));
		await page.setViewportSize({ width: 1280, height: 900 });
	});

	const dejar = (page: Page, tool: string, campos: Record<string, unknown>) =>
		page.evaluate(
			([t, c]) => window.__ventolaPrefill?.dejar(t as string, c as Record<string, unknown>),
			[tool, campos] as const
		);
	const pendiente = (page: Page) => page.evaluate(() => window.__ventolaPrefill?.pendiente());

	test('applied when the screen opens, and again when one arrives while open', async ({ page }) => {
		// The hand-off lives in memory: leave it on another screen, then open the tool
		// as the assistant does, without reloading.
		await abrir(page, '/liquidacion');
		await page.getByRole('link', { name: 'Ventola' }).first().click();
		await expect(page).toHaveURL(/\/$/);
		await dejar(page, 'liquidacion', {
			sueldo: 600,
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30'
		});
		const cabecera = page.getByRole('banner');
		await cabecera.getByRole('button', { name: 'Laboral' }).click();
		await cabecera.getByRole('link', { name: 'Liquidación', exact: true }).click();
		await expect(page).toHaveURL(/\/liquidacion\/?$/);

		await expect(resultado(page).locator('[data-total]')).toHaveText('$5.351,96');
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('600');
		expect(await pendiente(page)).toBeNull();

		await dejar(page, 'liquidacion', { motivo: 'renuncia', decimosMensualizados: true });
		await expect(page.getByLabel('Motivo de salida')).toHaveValue('renuncia');
		await expect(
			page.getByRole('switch', { name: 'Décimos mensualizados (los recibo cada mes)' })
		).toHaveAttribute('aria-checked', 'true');
		// 300.00 + 1404.44: the pay and dates stayed as they were.
		await expect(resultado(page).locator('[data-total]')).toHaveText('$1.704,44');
		expect(await pendiente(page)).toBeNull();
	});

	test('a hand-off for another tool leaves the form alone and stays pending', async ({ page }) => {
		await abrir(page, '/liquidacion');
		await dejar(page, 'nomina', { sueldo: 999 });
		await escribirFecha(page, 'Fecha de ingreso', '01/01/2024');
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('0');
		expect(await pendiente(page)).toEqual({ tool: 'nomina', campos: { sueldo: 999 } });
	});
});

test.describe('guided tour', () => {
	const popover = (page: Page) => page.locator('.driver-popover.guia-vt');

	test('starts by itself 700 ms after the first guided screen, once', async ({ page }) => {
		// Time stands still until the test moves it.
		const inicio = new Date('2026-03-02T15:00:00Z');
		await page.clock.install({ time: inicio });
		await page.clock.pauseAt(inicio.getTime() + 1000);
		await page.goto('/liquidacion');
		// The flag is written first, before the tour runs.
		await expect.poll(() => page.evaluate((c) => localStorage.getItem(c), claveTour)).toBe('1');
		await page.clock.runFor(650);
		await expect(popover(page)).toHaveCount(0);
		await page.clock.runFor(100);
		await expect(popover(page)).toBeVisible();
		await expect(popover(page).locator('.driver-popover-title')).toHaveText('Guía rápida');
		await expect(popover(page).locator('.driver-popover-progress-text')).toHaveText('1 de 7');

		// The next guided screen opened (here the same one again) does not start it.
		await page.reload();
		await expect(page.getByRole('button', { name: 'Guía' })).toBeVisible();
		await page.clock.runFor(5000);
		await expect(popover(page)).toHaveCount(0);
	});

	const casos = [
		{ entorno: 'web deployment', escritorio: false, pasos: 7 },
		{ entorno: 'desktop host', escritorio: true, pasos: 6 }
	];
	for (const { entorno, escritorio, pasos } of casos) {
		test(`the button runs ${pasos} steps in the ${entorno}`, async ({ page }) => {
			await sinTourAutomatico(page);
			if (escritorio) {
				await page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));
			}
			await page.setViewportSize({ width: 1280, height: 900 });
			await abrir(page, '/liquidacion');

			for (let vuelta = 0; vuelta < 2; vuelta++) {
				// Pressing it again after the end starts from the introduction.
				await page.getByRole('button', { name: 'Guía' }).click();
				await expect(popover(page).locator('.driver-popover-title')).toHaveText('Guía rápida');
				await expect(popover(page).locator('.driver-popover-progress-text')).toHaveText(
					`1 de ${pasos}`
				);
				for (let paso = 2; paso <= pasos; paso++) {
					await popover(page).getByRole('button', { name: 'Siguiente' }).click();
					await expect(popover(page).locator('.driver-popover-progress-text')).toHaveText(
						`${paso} de ${pasos}`
					);
				}
				await expect(popover(page).locator('.driver-popover-title')).toHaveText(
					escritorio ? 'Resultado en vivo' : 'Asistente'
				);
				await expect(popover(page).getByRole('button', { name: 'Anterior' })).toBeVisible();
				await popover(page).getByRole('button', { name: 'Entendido' }).click();
				await expect(popover(page)).toHaveCount(0);
			}
		});
	}

	test('dims the page in navy and styles the popover', async ({ page }) => {
		await sinTourAutomatico(page);
		await page.setViewportSize({ width: 1280, height: 900 });
		await abrir(page, '/liquidacion');
		await page.getByRole('button', { name: 'Guía' }).click();
		await expect(popover(page)).toBeVisible();
		await popover(page).getByRole('button', { name: 'Siguiente' }).click();
		await expect(popover(page).locator('.driver-popover-title')).toHaveText('Sueldo mensual');

		const velo = page.locator('.driver-overlay path');
		await expect(velo).toHaveCSS('opacity', '0.72');
		await expect(velo).toHaveCSS('fill', 'rgb(12, 35, 64)');
		await expect(popover(page)).toHaveCSS('max-width', '320px');
		await expect(popover(page)).toHaveCSS('border-radius', '12px');
		await expect(popover(page).getByRole('button', { name: 'Siguiente' })).toHaveCSS(
			'color',
			'rgb(255, 255, 255)'
		);
		// The lit element is the pay field.
		await expect(page.locator('[data-guia="sueldo"]')).toHaveClass(/driver-active-element/);
	});
});
