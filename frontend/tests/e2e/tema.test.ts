import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';

const clases = (page: Page) => page.evaluate(() => [...document.documentElement.classList]);

test.describe('stored preference before any app script runs', () => {
	// With the app's modules blocked, only the inline start-up script can mark <html>.
	const casos = [
		{ guardado: 'dark', sistema: 'light', clase: 'dark' },
		{ guardado: 'light', sistema: 'dark', clase: 'light' },
		{ guardado: 'system', sistema: 'dark', clase: 'dark' },
		{ guardado: 'system', sistema: 'light', clase: 'light' },
		{ guardado: null, sistema: 'dark', clase: 'light' },
		{ guardado: 'oscuro', sistema: 'dark', clase: 'light' },
		{ guardado: '{"tema":"dark"}', sistema: 'dark', clase: 'light' },
		{ guardado: '', sistema: 'light', clase: 'light' }
	] as const;

	for (const { guardado, sistema, clase } of casos) {
		test(`stored ${JSON.stringify(guardado)} with a ${sistema} system gives ${clase}`, async ({
			page
		}) => {
			await page.emulateMedia({ colorScheme: sistema });
			await page.addInitScript((valor) => {
				if (valor === null) localStorage.removeItem('ventola:tema');
				else localStorage.setItem('ventola:tema', valor);
			}, guardado);
			await page.route('**/_app/**', (ruta) => ruta.abort());
			await page.goto('/nomina');
			expect(await clases(page)).toEqual([clase]);
		});
	}
});

test('the theme button toggles, persists when the page loads again and never flashes light', async ({
	page
}) => {
	await abrir(page, '/');
	const boton = page.getByRole('button', { name: 'Tema' });
	await boton.click();
	await expect(page.locator('html')).toHaveClass('dark');
	expect(await page.evaluate(() => localStorage.getItem('ventola:tema'))).toBe('dark');

	// Record the root's class at the first moment the document has one, before modules run.
	await page.addInitScript(() => {
		new MutationObserver((_, observador) => {
			const raiz = document.documentElement;
			if (raiz.className && !('claseInicial' in window)) {
				Object.assign(window, { claseInicial: raiz.className });
				observador.disconnect();
			}
		}).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'] });
	});
	await abrir(page, '/');
	expect(
		await page.evaluate(() => (window as unknown as { claseInicial: string }).claseInicial)
	).toBe('dark');
	await expect(page.locator('html')).toHaveClass('dark');

	await boton.click();
	await expect(page.locator('html')).toHaveClass('light');
	expect(await page.evaluate(() => localStorage.getItem('ventola:tema'))).toBe('light');
});

test('from "system" on a dark system the button picks light, not system again', async ({
	page
}) => {
	await page.emulateMedia({ colorScheme: 'dark' });
	await page.addInitScript(() => {
		if (!sessionStorage.getItem('sembrado')) {
			localStorage.setItem('ventola:tema', 'system');
			sessionStorage.setItem('sembrado', '1');
		}
	});
	await abrir(page, '/');
	await expect(page.locator('html')).toHaveClass('dark');
	await page.getByRole('button', { name: 'Tema' }).click();
	await expect(page.locator('html')).toHaveClass('light');
	expect(await page.evaluate(() => localStorage.getItem('ventola:tema'))).toBe('light');
});

test('a store that refuses writes still lets the theme change for the session', async ({
	page
}) => {
	await page.addInitScript(() => {
		Storage.prototype.setItem = () => {
			throw new DOMException('full', 'QuotaExceededError');
		};
	});
	const errores: string[] = [];
	page.on('pageerror', (error) => errores.push(error.message));
	await abrir(page, '/');
	await page.getByRole('button', { name: 'Tema' }).click();
	await expect(page.locator('html')).toHaveClass('dark');
	expect(errores).toEqual([]);
});
