import { expect, test, type Page } from '@playwright/test';
import { abrirDocumento, avisos, llenar } from './documentos';

const mensaje = (page: Page) => page.locator('[data-mensaje]');

const cobroVacio =
	'Hola …, le escribo de …. Le recuerdo amablemente que tiene un saldo pendiente de $… por …. ' +
	'¿Lo podemos coordinar? Muchas gracias.';

test.describe('WhatsApp templates screen', () => {
	test('templates switch, fields stay, and the message copies to the clipboard', async ({
		page,
		context
	}) => {
		await context.grantPermissions(['clipboard-read', 'clipboard-write']);
		await abrirDocumento(page, '/whatsapp', () => {
			localStorage.setItem('ventola:emisor', JSON.stringify({ nombre: 'Panadería Luz' }));
		});
		await expect(page.getByRole('button', { name: 'Cobro' })).toHaveAttribute(
			'aria-pressed',
			'true'
		);
		await expect(page.getByLabel('Tu negocio')).toHaveValue('Panadería Luz');
		await page.getByLabel('Tu negocio').fill('');
		await expect(mensaje(page)).toHaveText(cobroVacio);

		await llenar(page, {
			'Nombre del cliente': '   ',
			'Tu negocio': 'Panadería Luz',
			'Monto (USD)': ' 25.50 ',
			'Concepto / detalle': 'la factura 12'
		});
		await expect(mensaje(page)).toHaveText(
			'Hola …, le escribo de Panadería Luz. Le recuerdo amablemente que tiene un saldo ' +
				'pendiente de $25.50 por la factura 12. ¿Lo podemos coordinar? Muchas gracias.'
		);

		await page.getByRole('button', { name: 'Proforma enviada' }).click();
		await expect(page.getByLabel('Concepto / detalle')).toHaveCount(0);
		await llenar(page, { 'Nombre del cliente': 'Ana', 'Enlace (opcional)': 'https://x.ec/p' });
		const proforma =
			'Hola Ana, gracias por su interés. Le envío la proforma de Panadería Luz por un total de ' +
			'$25.50. Cualquier duda quedo a sus órdenes.\nhttps://x.ec/p';
		await expect(mensaje(page)).toHaveText(proforma);
		// The concept typed for the first template comes back with it.
		await page.getByRole('button', { name: 'Datos de pago' }).click();
		await expect(page.getByLabel('Concepto / detalle')).toHaveValue('la factura 12');
		await page.getByRole('button', { name: 'Proforma enviada' }).click();

		await page.getByRole('button', { name: 'Copiar mensaje' }).click();
		await expect(avisos(page)).toContainText('Mensaje copiado');
		expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(proforma);
		// The profile keeps its name.
		const perfil = await page.evaluate(() => localStorage.getItem('ventola:emisor'));
		expect(JSON.parse(perfil ?? '{}')).toEqual({ nombre: 'Panadería Luz' });
	});

	test('a refused clipboard says so and leaves the message as it was', async ({ page }) => {
		await abrirDocumento(page, '/whatsapp', () => {
			Object.defineProperty(navigator, 'clipboard', {
				value: {
					writeText: () => Promise.reject(new DOMException('Denegado', 'NotAllowedError'))
				}
			});
		});
		await page.getByRole('button', { name: 'Copiar mensaje' }).click();
		await expect(avisos(page)).toContainText('No se pudo copiar');
		await expect(avisos(page)).toContainText('Selecciona y copia a mano.');
		await expect(mensaje(page)).toHaveText(cobroVacio);
	});

	test('"Abrir en WhatsApp" opens the click-to-chat link, with and without a number', async ({
		page,
		context
	}) => {
		await context.route('https://wa.me/**', (ruta) =>
			ruta.fulfill({ contentType: 'text/html', body: '<title>WhatsApp</title>' })
		);
		await abrirDocumento(page, '/whatsapp');
		await page.getByRole('button', { name: 'Recordatorio de cita' }).click();
		await llenar(page, { 'Nombre del cliente': 'Ana', 'Tu negocio': 'Spa & Relax' });
		const texto = await mensaje(page).textContent();
		expect(texto).toContain('Spa & Relax para el ….');

		const abrirChat = async () => {
			const ventana = page.waitForEvent('popup');
			await page.getByRole('link', { name: 'Abrir en WhatsApp' }).click();
			const popup = await ventana;
			await popup.waitForLoadState();
			const url = popup.url();
			await popup.close();
			return url;
		};
		expect(await abrirChat()).toBe(`https://wa.me/?text=${encodeURIComponent(texto ?? '')}`);
		expect(await abrirChat()).toContain('%20%26%20Relax');

		await page.getByLabel('WhatsApp del cliente (opcional)').fill('099 123 4567');
		expect(await abrirChat()).toBe(
			`https://wa.me/593991234567?text=${encodeURIComponent(texto ?? '')}`
		);
	});
});
