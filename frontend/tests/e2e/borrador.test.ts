// The open form survives leaving the screen and closing the window; "Limpiar"
// can be undone; a restored form still saves into its own record.
import { expect, test, type Page } from '@playwright/test';
import { dejarHandoff } from './app';
import {
	abrirLiquidacion,
	avisos,
	ejemplo,
	guardadas,
	llenar,
	sueldo,
	total,
	volverPorElMenu
} from './pantallaDocumento';

const motivo = (page: Page) => page.getByLabel('Motivo de salida');
const recuperado = (page: Page) => avisos(page).filter({ hasText: 'Borrador recuperado' });

test.describe('drafts', () => {
	const salidas = [
		{ como: 'leaving through the menus', salir: volverPorElMenu },
		{ como: 'closing the window', salir: (page: Page) => page.reload() }
	];
	for (const { como, salir } of salidas) {
		test(`a half-filled form comes back after ${como}`, async ({ page }) => {
			await abrirLiquidacion(page);
			await sueldo(page).fill('750');
			await motivo(page).selectOption({ label: 'Renuncia voluntaria' });
			await salir(page);

			await expect(recuperado(page)).toBeVisible();
			await expect(recuperado(page).getByRole('button', { name: 'Descartar' })).toBeVisible();
			await expect(sueldo(page)).toHaveValue('750');
			await expect(motivo(page)).toHaveValue('renuncia');
		});
	}

	test('"Descartar" puts the defaults back and the draft is gone', async ({ page }) => {
		await abrirLiquidacion(page);
		await sueldo(page).fill('750');
		await page.reload();
		await recuperado(page).getByRole('button', { name: 'Descartar' }).click();
		await expect(sueldo(page)).toHaveValue('0');
		await page.reload();
		await expect(sueldo(page)).toHaveValue('0');
		await expect(recuperado(page)).toHaveCount(0);
	});

	test('an untouched screen keeps no draft', async ({ page }) => {
		await abrirLiquidacion(page);
		await sueldo(page).fill('5');
		await sueldo(page).fill('0');
		await page.reload();
		await expect(sueldo(page)).toHaveValue('0');
		await expect(avisos(page)).toHaveCount(0);
	});

	test('"Guardar" drops the draft; later changes make a new one for the same record', async ({
		page
	}) => {
		await abrirLiquidacion(page);
		await llenar(page, ejemplo);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await page.reload();
		await expect(sueldo(page)).toHaveValue('0');
		await expect(recuperado(page)).toHaveCount(0);

		await llenar(page, ejemplo);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await sueldo(page).fill('700');
		await page.reload();
		await expect(recuperado(page)).toBeVisible();
		await expect(sueldo(page)).toHaveValue('700');
		await page.getByRole('button', { name: 'Guardar' }).click();
		// The second save and the restored draft's save are one record.
		const lista = await guardadas(page);
		expect(lista.map((r: { sueldo: number }) => r.sueldo)).toEqual([700, 600]);
		expect(lista[0].id).not.toBe(lista[1].id);
	});

	test('a draft kept after a silent save replaces that record when saved', async ({ page }) => {
		await abrirLiquidacion(page);
		await llenar(page, ejemplo);
		const descarga = page.waitForEvent('download');
		await page.getByRole('button', { name: 'Descargar PDF' }).click();
		await descarga;
		const [silenciosa] = await guardadas(page);

		await page.reload();
		await expect(total(page)).toHaveText('$5.351,96');
		await sueldo(page).fill('800');
		await page.getByRole('button', { name: 'Guardar' }).click();
		const lista = await guardadas(page);
		expect(lista).toHaveLength(1);
		expect(lista[0]).toMatchObject({ id: silenciosa.id, sueldo: 800 });
	});

	test('a pending hand-off wins over the draft', async ({ page }) => {
		await abrirLiquidacion(page);
		await sueldo(page).fill('750');
		await motivo(page).selectOption({ label: 'Renuncia voluntaria' });
		await page.getByRole('link', { name: 'Ventola' }).first().click();
		// Left while the screen is still open, the hand-off would be applied to it.
		await expect(page).toHaveURL(/\/$/);
		await dejarHandoff(page, 'liquidacion', ejemplo);
		const cabecera = page.getByRole('banner');
		await cabecera.getByRole('button', { name: 'Laboral' }).click();
		await cabecera.getByRole('link', { name: 'Liquidación', exact: true }).click();

		await expect(total(page)).toHaveText('$5.351,96');
		await expect(motivo(page)).toHaveValue('despido_intempestivo');
		await expect(recuperado(page)).toHaveCount(0);
	});

	test('"Limpiar" offers "Deshacer", which brings back the form and its record', async ({
		page
	}) => {
		await abrirLiquidacion(page);
		await llenar(page, ejemplo);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(sueldo(page)).toHaveValue('0');

		const limpio = avisos(page).filter({ hasText: 'Formulario limpio' });
		await limpio.getByRole('button', { name: 'Deshacer' }).click();
		await expect(limpio).toHaveCount(0);
		await expect(total(page)).toHaveText('$5.351,96');

		// Undone, the form is a draft again, still of the record saved first.
		await page.reload();
		await expect(total(page)).toHaveText('$5.351,96');
		await page.getByRole('button', { name: 'Guardar' }).click();
		expect(await guardadas(page)).toHaveLength(1);
	});
});
