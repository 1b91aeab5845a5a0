import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';

const casos = [
	{ entorno: 'web deployment', marcador: false, descargas: 1 },
	{ entorno: 'desktop host', marcador: true, descargas: 0 }
];

async function preparar(page: Page, marcador: boolean) {
	// A tool screen's first-run tour would cover the header and its menu.
	await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
	if (marcador) {
		await page.addInitScript(() => {
			Object.assign(window, { __VENTOLA_ESCRITORIO__: true });
		});
	}
}

for (const { entorno, marcador, descargas } of casos) {
	test.describe(`in the ${entorno}`, () => {
		test(`the header has ${descargas} download link(s)`, async ({ page }) => {
			await preparar(page, marcador);
			await page.setViewportSize({ width: 1280, height: 800 });
			await abrir(page, '/');
			const enlaces = page.getByRole('banner').getByRole('link', { name: 'Descargar' });
			await expect(enlaces).toHaveCount(descargas);
			if (descargas) await expect(enlaces).toHaveAttribute('href', '/#descargar');
		});

		test(`the mobile menu has ${descargas} download link(s)`, async ({ page }) => {
			await preparar(page, marcador);
			await page.setViewportSize({ width: 390, height: 800 });
			await abrir(page, '/caja');
			await page.getByRole('button', { name: 'Menú' }).click();
			const menu = page.getByRole('navigation', { name: 'Menú de herramientas' });
			await expect(menu.getByRole('link', { name: 'Historial' })).toBeVisible();
			await expect(menu.getByRole('link', { name: 'Descargar app' })).toHaveCount(descargas);
		});
	});
}

test('the desktop marker hides the download link before the app starts', async ({ page }) => {
	await preparar(page, true);
	await page.setViewportSize({ width: 1280, height: 800 });
	await page.route('**/_app/immutable/{entry,chunks,nodes}/**', (ruta) => ruta.abort());
	await page.goto('/');
	// The prerendered page still holds the link, but it must never be shown.
	await expect(page.getByRole('banner').getByRole('link', { name: 'Descargar' })).toBeHidden();
	await expect(page.getByRole('banner').getByRole('link', { name: 'Historial' })).toBeVisible();
});
