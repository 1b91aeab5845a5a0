import { expect, test, type Page } from '@playwright/test';
import { abrirPaletaConAtajo, dialogoPaleta } from './app';
import { desenchufar, servirFeriadosNager } from './mock-network/feriados';
import { abrirSitio, type Sitio } from './mock-network/sitio';

test.use({ serviceWorkers: 'allow' });

let sitio: Sitio;
test.beforeEach(async () => {
	sitio = await abrirSitio();
});
test.afterEach(async () => {
	await sitio.cerrar();
});

/** Counts the documents the tab has loaded, across reloads. */
const contarCargas = (page: Page) =>
	page.addInitScript(() => {
		sessionStorage.setItem('cargas', String(Number(sessionStorage.getItem('cargas') ?? 0) + 1));
	});
const cargas = (page: Page) => page.evaluate(() => Number(sessionStorage.getItem('cargas')));

/** Waits until the offline worker controls the page, its copy of the build complete. */
async function esperarTrabajador(page: Page) {
	await page.evaluate(async () => {
		await navigator.serviceWorker.ready;
		if (!navigator.serviceWorker.controller) {
			await new Promise((listo) =>
				navigator.serviceWorker.addEventListener('controllerchange', listo, { once: true })
			);
		}
	});
}

async function pantallaLista(page: Page, titulo: string) {
	await expect(page.getByRole('heading', { level: 1 })).toHaveText(titulo);
	// The app itself runs (modules and the wasm core from the copy), not only the document.
	await abrirPaletaConAtajo(page);
	await page.keyboard.press('Escape');
	await expect(dialogoPaleta(page)).toBeHidden();
}

/** The main heading of a route's prerendered document, read straight from the site. */
async function tituloPrerenderizado(page: Page, ruta: string) {
	const html = await (await page.request.get(`${sitio.url}${ruta}`)).text();
	return /<h1[^>]*>([\s\S]*?)<\/h1>/
		.exec(html)?.[1]
		.replace(/<[^>]+>/g, '')
		.replace(/\s+/g, ' ')
		.trim();
}

test('the web build works offline after the first visit', async ({ page, context }) => {
	const rutas = ['/caja/', '/nomina', '/historial', '/proforma'];
	const titulos = new Map<string, string | undefined>();
	for (const ruta of rutas) titulos.set(ruta, await tituloPrerenderizado(page, ruta));
	titulos.set('/no/existe', 'Página no encontrada');
	expect(new Set(titulos.values()).size).toBe(rutas.length + 1);

	await contarCargas(page);
	await page.goto(`${sitio.url}/`);
	await esperarTrabajador(page);
	// Taking over the first visit is no new version: no reload.
	expect(await cargas(page)).toBe(1);

	await sitio.cerrar();
	await context.setOffline(true);

	await page.reload();
	await pantallaLista(page, 'Cuadra tu negocio sin complicarte.');
	await expect(
		page.getByRole('region', { name: 'Todo en un solo lugar' }).getByRole('link')
	).toHaveCount(19);

	// Any page navigation is answered from the copy, and the router picks the screen.
	for (const [ruta, titulo] of titulos) {
		await page.goto(`${sitio.url}${ruta}`);
		await expect(page.getByRole('heading', { level: 1 })).toHaveText(titulo!);
	}
	await page.goto(`${sitio.url}/`);
	await page.getByRole('link', { name: /^Proformas/ }).click();
	await pantallaLista(page, titulos.get('/proforma')!);
});

test('a new version takes over and reloads the page once', async ({ page }) => {
	await contarCargas(page);
	await page.goto(`${sitio.url}/`);
	await esperarTrabajador(page);
	const primero = await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL);

	sitio.publicarVersion();
	const recarga = page.waitForEvent('load');
	await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
	await recarga;
	await pantallaLista(page, 'Cuadra tu negocio sin complicarte.');
	expect(await cargas(page)).toBe(2);
	expect(await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL)).toBe(primero);

	// Checking again with nothing new published changes nothing.
	await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
	await pantallaLista(page, 'Cuadra tu negocio sin complicarte.');
	expect(await cargas(page)).toBe(2);
});

test('the desktop host shows the home screen with the network unplugged', async ({
	page,
	context
}) => {
	await page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));
	const intentos = await desenchufar(context);
	const fallo = page.waitForEvent('requestfailed', (r) => r.url().includes('PublicHolidays'));
	await page.goto(`${sitio.url}/`);
	await pantallaLista(page, 'Cuadra tu negocio sin complicarte.');
	await fallo;
	await page.evaluate(
		() => new Promise((listo) => requestAnimationFrame(() => requestAnimationFrame(listo)))
	);
	await expect(page.getByRole('complementary', { name: 'Próximo feriado' })).toHaveCount(0);
	await expect(
		page.getByRole('region', { name: 'Todo en un solo lugar' }).getByRole('link')
	).toHaveCount(19);
	expect(intentos).toEqual([
		`https://date.nager.at/api/v3/PublicHolidays/${new Date().getFullYear()}/EC`
	]);
	// Inside the desktop host no worker is registered.
	expect(await page.evaluate(() => navigator.serviceWorker.getRegistrations())).toEqual([]);
});

test('the stubbed service is what the desktop strip uses when online', async ({
	page,
	context
}) => {
	// The same page and the same stub machinery as above, with the service answering:
	// the test above failing for the right reason rests on this one passing.
	await page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));
	const anio = new Date().getFullYear();
	await servirFeriadosNager(context, {
		[anio + 1]: [{ date: `${anio + 1}-01-01`, nombre: 'Año Nuevo' }]
	});
	await page.goto(`${sitio.url}/`);
	await expect(page.getByRole('complementary', { name: 'Próximo feriado' })).toContainText(
		'Año Nuevo, 1 de enero'
	);
});
