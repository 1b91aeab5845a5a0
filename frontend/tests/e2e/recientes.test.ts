import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';

const recientes = (page: Page) =>
	page.evaluate(() => JSON.parse(localStorage.getItem('ventola:recientes') ?? 'null'));

// A screen's first-run tour would cover the controls under test.
test.beforeEach(({ page }) =>
	page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'))
);

test('seven tools opened leave the last five, newest first', async ({ page }) => {
	const rutas = ['/proforma', '/recibo', '/nomina', '/caja', '/qr', '/cv', '/precio'];
	for (const ruta of rutas) {
		await abrir(page, ruta);
	}
	expect(await recientes(page)).toEqual(['/precio', '/cv', '/qr', '/caja', '/nomina']);

	// Opening one again moves it to the front without repeating it.
	await abrir(page, '/caja/');
	expect(await recientes(page)).toEqual(['/caja', '/precio', '/cv', '/qr', '/nomina']);
});

test('screens opened from the menus are recorded; home and history are not', async ({ page }) => {
	await page.setViewportSize({ width: 1280, height: 800 });
	await abrir(page, '/');
	expect(await recientes(page)).toBeNull();

	const cabecera = page.getByRole('banner');
	await cabecera.getByRole('button', { name: 'Laboral' }).click();
	await cabecera.getByRole('link', { name: 'Nómina' }).click();
	await expect(page).toHaveURL(/\/nomina\/?$/);
	await cabecera.getByRole('button', { name: 'Negocio' }).click();
	await cabecera.getByRole('link', { name: 'Caja: ingresos y gastos' }).click();
	await expect(page).toHaveURL(/\/caja\/?$/);
	await cabecera.getByRole('link', { name: 'Historial' }).click();
	await expect(page).toHaveURL(/\/historial\/?$/);
	await cabecera.getByRole('button', { name: 'Laboral' }).click();
	await cabecera.getByRole('link', { name: 'Nómina' }).click();
	await expect(page).toHaveURL(/\/nomina\/?$/);

	expect(await recientes(page)).toEqual(['/nomina', '/caja']);
});

// Left in place, a damaged value kept "Seguir con…" off for good.
test('a damaged recents value is replaced by a fresh list and the screen still opens', async ({
	page
}) => {
	const danado = '{"no": "es una lista"';
	await page.addInitScript((valor) => {
		if (!sessionStorage.getItem('sembrado')) {
			localStorage.setItem('ventola:recientes', valor);
			sessionStorage.setItem('sembrado', '1');
		}
	}, danado);
	const errores: string[] = [];
	page.on('pageerror', (error) => errores.push(error.message));
	await abrir(page, '/validador');
	await expect(page.getByRole('heading', { level: 1 })).toHaveText('Validador de cédula y RUC');
	await expect
		.poll(() => page.evaluate(() => localStorage.getItem('ventola:recientes')))
		.toBe('["/validador"]');
	expect(errores).toEqual([]);
});
