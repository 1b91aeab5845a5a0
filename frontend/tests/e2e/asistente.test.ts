// The assistant on the web, against a stubbed chat service.
import { expect, test, type Page, type Route } from '@playwright/test';
import { abrir } from './app';

const perfil = { nombre: 'Comercial Andrade', ruc: '', direccion: '', telefono: '', email: '' };
const accionRecibo = { tool: 'recibo', campos: { recibiDe: 'Juan', monto: 50 } };

type Respuesta = { estado?: number; cuerpo?: unknown } | 'sin-conexion';

/** Answers /api/chat with the given replies in turn and keeps the bodies it was sent. */
async function servicio(page: Page, respuestas: Respuesta[]) {
	const pedidos: unknown[] = [];
	await page.route('**/api/chat', async (route: Route) => {
		pedidos.push(route.request().postDataJSON());
		const r = respuestas.shift() ?? {};
		if (r === 'sin-conexion') return route.abort('internetdisconnected');
		await route.fulfill({ status: r.estado ?? 200, json: r.cuerpo ?? {} });
	});
	return pedidos;
}

async function preparar(page: Page, opciones: { perfil?: object; escritorio?: boolean } = {}) {
	await page.addInitScript((o) => {
		localStorage.setItem('ventola:tour-visto', '1');
		if (o.perfil) localStorage.setItem('ventola:emisor', JSON.stringify(o.perfil));
		if (o.escritorio) Object.assign(window, { __VENTOLA_ESCRITORIO__: true });
	}, opciones);
	await page.setViewportSize({ width: 1280, height: 900 });
}

const panel = (page: Page) => page.getByRole('dialog', { name: 'Asistente' });
const campo = (page: Page) => panel(page).getByPlaceholder('Escribe tu caso…');

async function escribir(page: Page, texto: string) {
	await campo(page).fill(texto);
	await campo(page).press('Enter');
}

test.describe('assistant', () => {
	test('a reply naming a tool opens it filled, issuer included, and the hand-off is used up', async ({
		page
	}) => {
		const pedidos = await servicio(page, [{ cuerpo: { content: 'Listo', action: accionRecibo } }]);
		await preparar(page, { perfil });
		await abrir(page, '/');
		await page.getByRole('button', { name: 'Abrir asistente' }).click();
		await expect(panel(page)).toContainText('Lo que escribas se envía a Cerebras.');
		await escribir(page, 'Recibo de 50 dólares para Juan');

		await expect(page).toHaveURL(/\/recibo\/?$/);
		await expect(page.getByLabel('Recibí de')).toHaveValue('Juan');
		await expect(page.getByLabel('Monto (USD)')).toHaveValue('50');
		await expect(page.getByLabel('Emisor (tú)')).toHaveValue('Comercial Andrade');
		await expect(panel(page).getByText('Listo', { exact: true })).toBeVisible();
		expect(pedidos).toEqual([
			{ messages: [{ role: 'user', content: 'Recibo de 50 dólares para Juan' }] }
		]);
	});

	test('on the named tool already, the open form is filled at once', async ({ page }) => {
		await servicio(page, [{ cuerpo: { content: 'Listo', action: accionRecibo } }]);
		await preparar(page);
		await abrir(page, '/recibo');
		await page.getByLabel('Por concepto de').fill('Abono');
		await page.getByRole('button', { name: 'Abrir asistente' }).click();
		await escribir(page, 'Pon a Juan y 50');
		await expect(page.getByLabel('Recibí de')).toHaveValue('Juan');
		await expect(page.getByLabel('Por concepto de')).toHaveValue('Abono');
		await expect(page).toHaveURL(/\/recibo\/?$/);
	});

	test('failures and odd replies become messages; the conversation goes on and survives', async ({
		page
	}) => {
		const pedidos = await servicio(page, [
			'sin-conexion',
			{ estado: 429, cuerpo: { error: 'Demasiadas solicitudes' } },
			{ cuerpo: {} },
			{ cuerpo: { content: 'Eso no lo hago aquí', action: { tool: 'caja', campos: { a: 1 } } } }
		]);
		await preparar(page);
		await abrir(page, '/');
		await page.getByRole('button', { name: 'Abrir asistente' }).click();
		const burbujas = panel(page).getByRole('log').locator('p.rounded-2xl');

		await escribir(page, 'Uno');
		await expect(burbujas.last()).toHaveText(
			'No pude responder ahora. Revisa tu conexión e intenta de nuevo en unos segundos.'
		);
		await escribir(page, 'Dos');
		await expect(burbujas.last()).toHaveText('Demasiadas solicitudes');
		await escribir(page, 'Tres');
		await expect(burbujas.last()).toHaveText('Sin respuesta.');
		await escribir(page, 'Cuatro');
		await expect(burbujas.last()).toHaveText('Eso no lo hago aquí');
		await expect(page).toHaveURL(/\/$/);
		expect((pedidos[3] as { messages: unknown[] }).messages).toHaveLength(7);

		// Closing the panel and moving to another screen keep the conversation.
		await panel(page).getByRole('button', { name: 'Cerrar' }).click();
		await expect(panel(page)).toBeHidden();
		await page.getByRole('banner').getByRole('link', { name: 'Historial' }).click();
		await expect(page).toHaveURL(/\/historial\/?$/);
		await page.getByRole('button', { name: 'Abrir asistente' }).click();
		await expect(burbujas).toHaveCount(8);
	});

	test('waits for one reply before the next; blanks are not sent', async ({ page }) => {
		let soltar: () => void = () => {};
		const retenida = new Promise<void>((r) => (soltar = r));
		let pedidos = 0;
		await page.route('**/api/chat', async (route) => {
			pedidos++;
			await retenida;
			await route.fulfill({ json: { content: 'Hecho' } });
		});
		await preparar(page);
		await abrir(page, '/');
		await page.getByRole('button', { name: 'Abrir asistente' }).click();
		const enviar = panel(page).getByRole('button', { name: 'Enviar' });

		await campo(page).fill('   ');
		await expect(enviar).toBeDisabled();
		await campo(page).fill('Hola');
		await enviar.click();
		await expect(panel(page).getByText('Pensando…')).toBeVisible();
		await expect(campo(page)).toBeDisabled();
		await expect(enviar).toBeDisabled();
		soltar();
		await expect(panel(page).getByText('Hecho')).toBeVisible();
		await expect(panel(page).getByText('Pensando…')).toBeHidden();
		await expect(campo(page)).toBeEnabled();
		expect(pedidos).toBe(1);
	});

	test('the desktop has no assistant and asks no chat service', async ({ page }) => {
		let pedidos = 0;
		await page.route('**/api/chat', (route) => {
			pedidos++;
			return route.fulfill({ json: {} });
		});
		await preparar(page, { escritorio: true });
		await abrir(page, '/recibo');
		await expect(page.getByRole('heading', { name: 'Crear recibo' })).toBeVisible();
		await expect(page.getByRole('button', { name: 'Abrir asistente' })).toHaveCount(0);
		await expect(panel(page)).toHaveCount(0);
		expect(pedidos).toBe(0);
	});
});
