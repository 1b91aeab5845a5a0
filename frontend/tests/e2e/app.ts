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

/**
 * Opens `ruta` and waits until the app has taken over the prerendered page: its
 * keyboard shortcut answers only once the frame is running.
 */
export async function abrir(page: Page, ruta: string) {
	await page.goto(ruta);
	await abrirPaletaConAtajo(page);
	await page.keyboard.press('Escape');
	await expect(dialogoPaleta(page)).toBeHidden();
}
