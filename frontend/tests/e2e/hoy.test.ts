// "Today" is the day on the user's own calendar: at 20:30 in Guayaquil on the
// last day of a month, UTC is already in the next month.
import { expect, test } from '@playwright/test';
import { campoFecha } from './campos';
import { abrirDocumento } from './documentos';

test.use({ timezoneId: 'America/Guayaquil' });
test.beforeEach(async ({ page }) => {
	await page.clock.setFixedTime(new Date('2026-10-31T20:30:00-05:00'));
});

test('the cash book opens on this month and files an evening sale under today', async ({
	page
}) => {
	await abrirDocumento(page, '/caja');
	await expect(page.getByLabel('Mes', { exact: true })).toHaveValue('2026-10');
	await page.getByLabel('Concepto', { exact: true }).fill('Venta de la noche');
	await page.getByLabel('Monto (USD)', { exact: true }).fill('12');
	await page.getByRole('button', { name: 'Agregar', exact: true }).click();
	await expect(page.locator('[data-movimiento]')).toHaveCount(1);
	const [movimiento] = await page.evaluate(() =>
		JSON.parse(localStorage.getItem('ventola:movimientos') ?? '[]')
	);
	expect(movimiento.fecha).toBe('2026-10-31');
});

test('a new receipt is dated today', async ({ page }) => {
	await abrirDocumento(page, '/recibo');
	await expect(campoFecha(page, 'Fecha')).toHaveText('31/10/2026');
});

test("the backup file is named with today's date", async ({ page }) => {
	await abrirDocumento(page, '/historial');
	const descarga = page.waitForEvent('download');
	await page.getByRole('button', { name: 'Descargar respaldo (.json)' }).click();
	expect((await descarga).suggestedFilename()).toBe('ventola-respaldo-2026-10-31.json');
});
