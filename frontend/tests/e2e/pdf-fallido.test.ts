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

		for (const boton of ['Descargar PDF', 'Compartir', 'Imprimir']) {
			await page.getByRole('button', { name: boton }).click();
			// Read and closed before the next action: a notice lasts 5 s, and on a
			// loaded machine the first could go before the second came.
			const aviso = avisos(page);
			await expect(aviso).toHaveCount(1);
			await expect(aviso).toContainText('No se pudo generar el PDF');
			await expect(aviso).toContainText(razon);
			await aviso.getByRole('button', { name: 'Cerrar aviso' }).click();
			await expect(aviso).toHaveCount(0);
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
