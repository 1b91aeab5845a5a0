import { expect, test } from '@playwright/test';
import { metadatos } from '../../src/lib/frame/metadatos';

// Which texts each screen has is the table's business (and the cross-table tests');
// here every row must reach its prerendered document, and nothing else.
test.describe('prerendered metadata', () => {
	test.beforeEach(async ({ page }) => {
		// Only what the prerendered document carries, with no script adding to it.
		await page.route('**/_app/**', (ruta) => ruta.abort());
	});

	for (const [ruta, datos] of Object.entries(metadatos)) {
		test(ruta, async ({ page }) => {
			const respuesta = await page.goto(ruta);
			expect(respuesta?.status()).toBe(200);
			const meta = (selector: string) =>
				page.$$eval(selector, (nodos) => nodos.map((n) => n.getAttribute('content')));
			const una = (texto: string | undefined) => (texto ? [texto] : []);
			expect(await page.title()).toBe('Ventola');
			expect(await page.getAttribute('html', 'lang')).toBe('es');
			expect(await meta('meta[name="description"]')).toEqual([datos.descripcion]);
			expect(await meta('meta[property="og:title"]')).toEqual(una(datos.ogTitulo));
			expect(await meta('meta[property="og:description"]')).toEqual(una(datos.ogDescripcion));
			expect(await meta('meta[property="og:type"]')).toEqual(una(datos.ogTipo));
			expect(await page.getAttribute('link[rel="icon"]', 'href')).toBe('/favicon.svg');
		});
	}
});

test('the fallback documents start the app without prerendered content', async ({ request }) => {
	const [doscientos, cuatrocientos] = await Promise.all([
		request.get('/200.html').then((r) => r.text()),
		request.get('/404.html').then((r) => r.text())
	]);
	expect(cuatrocientos).toBe(doscientos);
	expect(doscientos).not.toContain('<header');
	expect(doscientos).toContain('/_app/immutable/');
});

test('the web-app manifest names the app and its icons', async ({ request }) => {
	const manifiesto = await (await request.get('/manifest.webmanifest')).json();
	expect(manifiesto).toMatchObject({
		name: 'Ventola, el kit de tu micronegocio',
		short_name: 'Ventola',
		start_url: '/',
		scope: '/',
		display: 'standalone',
		background_color: '#fbfaf6',
		theme_color: '#0c2340',
		lang: 'es'
	});
	const iconos = manifiesto.icons.map((i: { src: string; purpose: string }) => [i.src, i.purpose]);
	expect(iconos).toEqual([
		['/favicon.svg', 'any'],
		['/maskable.svg', 'maskable']
	]);
	for (const [src] of iconos) expect((await request.get(src)).ok()).toBe(true);
});
