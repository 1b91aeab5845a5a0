// The liquidation screen as the document screen the tests of drafts, full
// lists and failed documents drive.
import { expect, type Page } from '@playwright/test';
import { abrir, dejarHandoff, handoffTomado } from './app';

export const claveLista = 'ventola:liquidaciones';

/** Opens /liquidacion with the tests' hooks and without the first-run tour. */
export async function abrirLiquidacion(page: Page, antes?: () => void) {
	await page.addInitScript(() => {
		localStorage.setItem('ventola:tour-visto', '1');
		Object.assign(window, { __VENTOLA_PRUEBAS__: true });
	});
	if (antes) await page.addInitScript(antes);
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/liquidacion');
}

/** Fills the form while it is open, the way a hand-off does: no typing into date widgets. */
export async function llenar(page: Page, campos: Record<string, unknown>) {
	await dejarHandoff(page, 'liquidacion', campos);
	await handoffTomado(page);
}

export const ejemplo = { sueldo: 600, fechaIngreso: '2022-03-15', fechaSalida: '2025-06-30' };

export const guardadas = (page: Page) =>
	page.evaluate((clave) => JSON.parse(localStorage.getItem(clave) ?? '[]'), claveLista);

export const avisos = (page: Page) => page.locator('[data-sonner-toast]');
export const total = (page: Page) =>
	page.getByRole('region', { name: /^Liquidación referencial/ }).locator('[data-total]');
export const sueldo = (page: Page) => page.getByLabel('Sueldo mensual (USD)');

/** Back to the screen through the menus, without reloading. */
export async function volverPorElMenu(page: Page) {
	await page.getByRole('link', { name: 'Ventola' }).first().click();
	await expect(page).toHaveURL(/\/$/);
	const cabecera = page.getByRole('banner');
	await cabecera.getByRole('button', { name: 'Laboral' }).click();
	await cabecera.getByRole('link', { name: 'Liquidación', exact: true }).click();
	await expect(page).toHaveURL(/\/liquidacion\/?$/);
}
