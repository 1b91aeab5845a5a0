// A store that refuses writes for lack of space: the user is told, and a
// document still comes out.
import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';
import { escribirFecha } from './campos';

async function abrirConAlmacenLleno(page: Page) {
	await page.addInitScript(() => {
		localStorage.setItem('ventola:tour-visto', '1');
		Storage.prototype.setItem = () => {
			throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
		};
	});
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/liquidacion');
	await page.getByLabel('Sueldo mensual (USD)').fill('600');
	await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
	await escribirFecha(page, 'Fecha de salida', '30/06/2025');
}

const avisos = (page: Page) => page.locator('[data-sonner-toast]');

test('"Guardar" into a full store says so instead of "guardada"', async ({ page }) => {
	await abrirConAlmacenLleno(page);
	await page.getByRole('button', { name: 'Guardar' }).click();
	await expect(avisos(page)).toHaveCount(1);
	await expect(avisos(page)).toContainText('No se pudo guardar');
	await expect(avisos(page)).toContainText('El espacio de almacenamiento está lleno.');
	await expect(avisos(page)).not.toContainText('Liquidación guardada');
	expect(await page.evaluate(() => localStorage.getItem('ventola:liquidaciones'))).toBeNull();

	// The way out it names exists on this screen: a backup of everything stored.
	const respaldo = page.waitForEvent('download');
	await avisos(page).getByRole('button', { name: 'Descargar respaldo' }).click();
	expect((await respaldo).suggestedFilename()).toMatch(
		/^ventola-respaldo-\d{4}-\d{2}-\d{2}\.json$/
	);
});

test('a document action into a full store still downloads and tells about the save', async ({
	page
}) => {
	await abrirConAlmacenLleno(page);
	const descarga = page.waitForEvent('download');
	await page.getByRole('button', { name: 'Descargar PDF' }).click();
	expect((await descarga).suggestedFilename()).toBe('liquidacion-ventola.pdf');
	await expect(avisos(page)).toHaveCount(1);
	await expect(avisos(page)).toContainText('No se pudo guardar');
});

test('a save that leaves the browser store past 80 % of its room warns once, before it is full', async ({
	page
}) => {
	await page.addInitScript(() => {
		localStorage.setItem('ventola:tour-visto', '1');
		// 2.2 million characters: 4.4 MB of the 5 MB a browser gives a site.
		if (localStorage.getItem('relleno') === null) {
			localStorage.setItem('relleno', 'x'.repeat(2_200_000));
		}
	});
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/liquidacion');
	await page.getByLabel('Sueldo mensual (USD)').fill('600');
	await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
	await escribirFecha(page, 'Fecha de salida', '30/06/2025');
	const aviso = avisos(page).filter({ hasText: 'Te queda poco espacio para guardar' });
	for (const veces of [1, 2]) {
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page).filter({ hasText: 'Liquidación guardada' })).toHaveCount(veces);
		await expect(aviso).toHaveCount(1);
	}
	await expect(aviso).toContainText('Descarga un respaldo');
	await expect(aviso.getByRole('button', { name: 'Descargar respaldo' })).toBeVisible();
});
