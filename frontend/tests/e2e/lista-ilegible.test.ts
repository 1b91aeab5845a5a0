// A saved list the program cannot read (cut short by a crash, edited by hand):
// saving keeps it aside instead of wiping it, says so once, and hands it over.
import { readFile } from 'node:fs/promises';
import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';
import { escribirFecha } from './campos';

const clave = 'ventola:liquidaciones';
const truncada = '[{"id":"viejo-1","sueldo":500},{"id":"viejo-2","sueldo":700}';

const avisos = (page: Page) => page.locator('[data-sonner-toast]');
const leer = (page: Page, k: string) => page.evaluate((k) => localStorage.getItem(k), k);

test.beforeEach(async ({ page }) => {
	await page.addInitScript(
		([clave, truncada]) => {
			localStorage.setItem('ventola:tour-visto', '1');
			if (localStorage.getItem(clave) === null) localStorage.setItem(clave, truncada);
		},
		[clave, truncada]
	);
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/liquidacion');
	await page.getByLabel('Sueldo mensual (USD)').fill('600');
	await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
	await escribirFecha(page, 'Fecha de salida', '30/06/2025');
});

test('saving over an unreadable list keeps it aside and offers it as a file', async ({ page }) => {
	await page.getByRole('button', { name: 'Guardar' }).click();
	const rescate = avisos(page).filter({ hasText: 'Guardamos aparte datos que no se podían leer' });
	await expect(rescate).toHaveCount(1);
	await expect(avisos(page).filter({ hasText: 'Liquidación guardada' })).toHaveCount(1);

	const guardadas = JSON.parse((await leer(page, clave)) ?? 'null');
	expect(guardadas).toHaveLength(1);
	expect(guardadas[0]).toMatchObject({ sueldo: 600 });
	expect(JSON.parse((await leer(page, 'ventola:rescate')) ?? 'null')).toEqual([
		{ clave, texto: truncada }
	]);

	const descarga = page.waitForEvent('download');
	await rescate.getByRole('button', { name: 'Descargar' }).click();
	const archivo = await descarga;
	expect(archivo.suggestedFilename()).toMatch(/^ventola-rescate-\d{4}-\d{2}-\d{2}\.json$/);
	const contenido = JSON.parse(await readFile((await archivo.path()) ?? '', 'utf8'));
	expect(contenido).toEqual([{ clave, texto: truncada }]);
});

test('the user is told once: the next save finds a readable list', async ({ page }) => {
	await page.getByRole('button', { name: 'Guardar' }).click();
	await expect(avisos(page).filter({ hasText: 'Guardamos aparte' })).toHaveCount(1);
	await page.getByLabel('Sueldo mensual (USD)').fill('700');
	await page.getByRole('button', { name: 'Guardar' }).click();
	await expect(avisos(page).filter({ hasText: 'Liquidación guardada' })).toHaveCount(2);
	await expect(avisos(page).filter({ hasText: 'Guardamos aparte' })).toHaveCount(1);
	expect(JSON.parse((await leer(page, 'ventola:rescate')) ?? 'null')).toHaveLength(1);
});
