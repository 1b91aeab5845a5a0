// The "Base legal" panel under the liquidation form, with the core's own list.
import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';

const panel = (page: Page) => page.getByRole('region', { name: 'Base legal' });

test.beforeEach(async ({ page }) => {
	await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
	await page.setViewportSize({ width: 1280, height: 900 });
});

test('lists the eight references in order with a "Leer" link each', async ({ page }) => {
	await abrir(page, '/liquidacion');
	const filas = panel(page).getByRole('listitem');
	await expect(filas).toHaveCount(8);
	const textos = (await filas.allTextContents()).map((t) => t.replace(/\s+/g, ' ').trim());
	expect(textos.map((t) => t.replace(/ Leer$/, ''))).toEqual([
		'Art. 188: Indemnización por despido intempestivo',
		'Art. 185: Bonificación por desahucio (25% por año)',
		'Art. 111: Décimo tercer sueldo',
		'Art. 113: Décimo cuarto sueldo',
		'Art. 71: Vacaciones no gozadas',
		'Art. 196: Fondos de reserva (8.33%)',
		'Art. 195.3: Despido ineficaz (embarazo/lactancia, dirigente sindical): +1 año',
		'LOD Art. 51: Discapacidad o a cargo de una: +18 meses'
	]);
	const enlaces = panel(page).getByRole('link');
	await expect(enlaces).toHaveCount(8);
	for (const enlace of await enlaces.all()) {
		await expect(enlace).toHaveText('Leer');
		await expect(enlace).toHaveAttribute('target', '_blank');
		await expect(enlace).toHaveAttribute('rel', 'noopener noreferrer');
	}
	const destinos = await enlaces.evaluateAll((as) => as.map((a) => (a as HTMLAnchorElement).href));
	// Only the disability row leads elsewhere than the labour code.
	expect(new Set(destinos.slice(0, 7)).size).toBe(1);
	expect(destinos[7]).not.toBe(destinos[0]);
	await expect(
		panel(page).getByText(
			'Código del Trabajo del Ecuador (Defensoría Pública). Referencial, no es asesoría legal.'
		)
	).toBeVisible();
});

test('"Leer" opens the text in a new window that knows nothing of the program', async ({
	page,
	context
}) => {
	const pedidos: { url: string; referer?: string }[] = [];
	await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (ruta) => {
		pedidos.push({ url: ruta.request().url(), referer: ruta.request().headers()['referer'] });
		return ruta.fulfill({ contentType: 'text/html', body: '<title>Texto legal</title>' });
	});
	await abrir(page, '/liquidacion');
	const enlace = panel(page).getByRole('link').first();
	const destino = await enlace.evaluate((a) => (a as HTMLAnchorElement).href);
	const ventana = context.waitForEvent('page');
	await enlace.click();
	const externa = await ventana;
	await externa.waitForLoadState();
	expect(externa.url()).toBe(destino);
	expect(await externa.evaluate(() => window.opener)).toBeNull();
	expect(pedidos).toEqual([{ url: destino, referer: undefined }]);
	await expect(page).toHaveURL(/\/liquidacion\/?$/);
});
