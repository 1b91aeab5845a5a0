// A generator that fails delivers nothing and says so; the record is saved anyway.
import { expect, test, type Page } from '@playwright/test';
import { abrirLiquidacion, avisos, ejemplo, guardadas, llenar } from './pantallaDocumento';

type Falla = 'nulo' | 'vacio' | 'excepcion';
const fallar = (page: Page, como: Falla | null) =>
	page.evaluate((c) => window.__ventolaDocumentos?.fallar(c), como);

const casos: { falla: Falla; razon: RegExp }[] = [
	{ falla: 'nulo', razon: /Ocurrió un error al armar el documento/ },
	{ falla: 'excepcion', razon: /Ocurrió un error al armar el documento/ },
	{ falla: 'vacio', razon: /El documento salió vacío/ }
];

for (const { falla, razon } of casos) {
	test(`a generator giving ${falla}: no file, no window, a notice`, async ({ page, context }) => {
		await abrirLiquidacion(page);
		await llenar(page, ejemplo);
		await fallar(page, falla);
		let entregas = 0;
		page.on('download', () => entregas++);
		context.on('page', () => entregas++);

		for (const [boton, n] of [
			['Descargar PDF', 1],
			['Compartir', 2],
			['Imprimir', 3]
		] as const) {
			await page.getByRole('button', { name: boton }).click();
			await expect(avisos(page)).toHaveCount(n);
		}
		for (const aviso of await avisos(page).all()) {
			await expect(aviso).toContainText('No se pudo generar el PDF');
			await expect(aviso).toContainText(razon);
		}
		expect(await guardadas(page)).toHaveLength(1);

		// The next document that works is delivered as usual.
		await fallar(page, null);
		const descarga = page.waitForEvent('download');
		await page.getByRole('button', { name: 'Descargar PDF' }).click();
		expect((await descarga).suggestedFilename()).toBe('liquidacion-ventola.pdf');
		expect(entregas).toBe(1);
	});
}
