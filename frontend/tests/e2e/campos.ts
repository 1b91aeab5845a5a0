import type { Locator, Page } from '@playwright/test';

/** A date field: one group of day, month and year, named by its label. */
export const campoFecha = (page: Page | Locator, etiqueta: string) =>
	page.getByRole('group', { name: etiqueta, exact: true });

/** Types a date into the field as a person does, "dd/mm/aaaa", from the day on. */
export async function escribirFecha(page: Page, etiqueta: string, fecha: string) {
	await campoFecha(page, etiqueta).locator('[data-segment="day"]').click();
	await page.keyboard.type(fecha);
}
