import { expect, type Page } from '@playwright/test';

export const dialogoPaleta = (page: Page) =>
	page.getByRole('dialog', { name: 'Buscar herramienta' });

/** Ctrl+K with the focus outside any field; retried while the app is still starting. */
export async function abrirPaletaConAtajo(page: Page) {
	await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
	await expect(async () => {
		await page.keyboard.press('Control+k');
		await expect(dialogoPaleta(page)).toBeVisible({ timeout: 300 });
	}).toPass();
}

/** Waits until the app has taken over the prerendered page: the frame marks it once it runs. */
export async function appLista(page: Page) {
	await expect(page.locator('html[data-listo]')).toBeAttached();
}

/** Opens `ruta` once the app runs there. */
export async function abrir(page: Page, ruta: string) {
	await page.goto(ruta);
	await appLista(page);
}

/**
 * Leaves a hand-off as the assistant does. The hook arrives with the app's
 * code, which may still be loading after a reload; a hand-off left before it
 * would be lost.
 */
export async function dejarHandoff(page: Page, tool: string, campos: Record<string, unknown>) {
	await page.waitForFunction(() => window.__ventolaPrefill !== undefined);
	await page.evaluate(([t, c]) => window.__ventolaPrefill!.dejar(t, c), [tool, campos] as const);
}

/** Waits until the open screen took the pending hand-off. */
export async function handoffTomado(page: Page) {
	await expect.poll(() => page.evaluate(() => window.__ventolaPrefill?.pendiente())).toBeNull();
}
