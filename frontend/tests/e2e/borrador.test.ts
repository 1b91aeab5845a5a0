// The open form survives leaving the screen and closing the window; "Limpiar"
// can be undone; a restored form still saves into its own record.
import { expect, test, type Page } from '@playwright/test';
import { dejarHandoff } from './app';
import {
	abrirLiquidacion,
	claveLista,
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

	test('"Guardar" drops the draft; later changes are a draft that saves as a new record', async ({
		page
	}) => {
		await abrirLiquidacion(page);
		await llenar(page, ejemplo);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect.poll(async () => (await guardadas(page)).length).toBe(1);
		await page.reload();
		await expect(sueldo(page)).toHaveValue('0');
		await expect(recuperado(page)).toHaveCount(0);

		await llenar(page, ejemplo);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect.poll(async () => (await guardadas(page)).length).toBe(2);
		await sueldo(page).fill('700');
		await page.reload();
		await expect(recuperado(page)).toBeVisible();
		await expect(sueldo(page)).toHaveValue('700');
		await page.getByRole('button', { name: 'Guardar' }).click();
		// The saved records stay as they were: the restored work is a third one.
		await expect.poll(async () => (await guardadas(page)).length).toBe(3);
		const lista = await guardadas(page);
		expect(lista.map((r: { sueldo: number }) => r.sueldo)).toEqual([700, 600, 600]);
		expect(new Set(lista.map((r: { id: string }) => r.id)).size).toBe(3);
	});

	test('a silent save drops the draft: the next visit starts from the defaults', async ({
		page
	}) => {
		await abrirLiquidacion(page);
		await llenar(page, ejemplo);
		const descarga = page.waitForEvent('download');
		await page.getByRole('button', { name: 'Descargar PDF' }).click();
		await descarga;
		await expect.poll(async () => (await guardadas(page)).length).toBe(1);

		await page.reload();
		await expect(sueldo(page)).toHaveValue('0');
		await expect(avisos(page)).toHaveCount(0);
	});

	test('a record opened to edit stays that record in its draft, and the notice names it', async ({
		page
	}) => {
		await abrirLiquidacion(page);
		await llenar(page, ejemplo);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect.poll(async () => (await guardadas(page)).length).toBe(1);
		const [guardada] = await guardadas(page);

		await page.evaluate(
			([clave, r]) => void window.__ventolaAbrirRegistro!('/liquidacion', clave, r as never),
			[claveLista, guardada] as const
		);
		await expect(avisos(page).filter({ hasText: 'Registro abierto' })).toBeVisible();
		await sueldo(page).fill('800');
		await page.reload();
		const sigues = avisos(page).filter({ hasText: 'Sigues editando Sueldo $600,00' });
		await expect(sigues).toBeVisible();
		await expect(sigues.getByRole('button', { name: 'Descartar' })).toBeVisible();
		await expect(sueldo(page)).toHaveValue('800');
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect.poll(async () => (await guardadas(page))[0]?.sueldo).toBe(800);
		const lista = await guardadas(page);
		expect(lista).toHaveLength(1);
		expect(lista[0].id).toBe(guardada.id);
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

		// Undone, the form shows the saved record again and saves into it.
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page).filter({ hasText: 'Liquidación guardada' })).toHaveCount(2);
		expect(await guardadas(page)).toHaveLength(1);
		// Nothing unsaved is left for a draft.
		await page.reload();
		await expect(sueldo(page)).toHaveValue('0');
		await expect(recuperado(page)).toHaveCount(0);
	});
});
