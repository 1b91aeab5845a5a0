// Two tabs of the web deployment on one store: a record changed in one tab is
// never saved over from the other unasked.
import { expect, test, type Page } from '@playwright/test';
import { abrir, dejarHandoff, handoffTomado } from './app';

const clave = 'ventola:recibos';
const recibos = (page: Page) =>
	page.evaluate((c) => JSON.parse(localStorage.getItem(c) ?? '[]'), clave);
const avisoAjeno = (page: Page) =>
	page.locator('[data-sonner-toast]').filter({ hasText: 'Este documento cambió en otra pestaña' });
const monto = (page: Page) => page.getByLabel('Monto (USD)', { exact: true });

async function abrirRecibo(page: Page) {
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/recibo');
}

test('a receipt changed in another tab is told, kept, and can be loaded', async ({ context }) => {
	await context.addInitScript(() => {
		localStorage.setItem('ventola:tour-visto', '1');
		Object.assign(window, { __VENTOLA_PRUEBAS__: true });
	});
	const a = await context.newPage();
	await abrirRecibo(a);
	await dejarHandoff(a, 'recibo', {
		emisor: 'Lucía Mora',
		recibiDe: 'Pedro Vera',
		monto: 100,
		concepto: 'Arriendo'
	});
	await handoffTomado(a);
	await a.getByRole('button', { name: 'Guardar', exact: true }).click();
	await expect.poll(async () => (await recibos(a)).length).toBe(1);
	const [guardado] = await recibos(a);

	// Tab B opens the same receipt and saves 300.
	const b = await context.newPage();
	await abrirRecibo(b);
	await b.waitForFunction(() => window.__ventolaAbrirRegistro !== undefined);
	await b.evaluate(([c, r]) => void window.__ventolaAbrirRegistro!('/recibo', c, r as never), [
		clave,
		guardado
	] as const);
	await expect(monto(b)).toHaveValue('100');
	await monto(b).fill('300');
	await b.getByRole('button', { name: 'Guardar', exact: true }).click();
	await expect.poll(async () => (await recibos(b))[0]?.monto).toBe(300);

	// Tab A hears of it, and neither its download nor its save writes 100 back.
	await a.bringToFront();
	await expect(avisoAjeno(a)).toHaveCount(1);
	const descarga = a.waitForEvent('download');
	await a.getByRole('button', { name: 'Descargar PDF' }).first().click();
	await descarga;
	await expect(avisoAjeno(a)).toHaveCount(2);
	await a.getByRole('button', { name: 'Guardar', exact: true }).click();
	await expect(avisoAjeno(a)).toHaveCount(3);
	await expect(a.locator('[data-sonner-toast]').filter({ hasText: 'Recibo guardado' })).toHaveCount(
		0
	);
	expect(await recibos(a)).toEqual([{ ...guardado, monto: 300 }]);

	await avisoAjeno(a).first().getByRole('button', { name: 'Cargar' }).click();
	await expect(monto(a)).toHaveValue('300');
	await monto(a).fill('350');
	await a.getByRole('button', { name: 'Guardar', exact: true }).click();
	await expect.poll(async () => (await recibos(a))[0]?.monto).toBe(350);
	expect(await recibos(a)).toHaveLength(1);
});
