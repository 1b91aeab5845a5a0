import { expect, test, type Page } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { dejarHandoff, handoffTomado } from './app';
import {
	abrirDocumento,
	avisos,
	descargar,
	hoy,
	imagenesPdf,
	leerAlmacen,
	llenar,
	textoPdf
} from './documentos';

const vista = (page: Page) => page.getByRole('article', { name: 'Vista previa del catálogo' });
const pendiente = 'Pon el nombre del negocio y al menos un producto con precio.';
const imagen = (nombre: string) => fileURLToPath(new URL(`imagenes/${nombre}`, import.meta.url));

async function subirLogo(page: Page, archivo: string) {
	const selector = page.waitForEvent('filechooser');
	await page.getByRole('button', { name: 'Subir logo' }).click();
	await (await selector).setFiles(imagen(archivo));
}

/** The preview's rows as their two cells. */
const filas = (page: Page) =>
	vista(page)
		.locator('tbody tr')
		.evaluateAll((trs) =>
			trs.map((tr) => [...tr.children].map((td) => td.textContent?.replace(/\s+/g, ' ').trim()))
		);

test.describe('catalogue screen', () => {
	test('a catalogue with a logo, down to the PDF, the record and the profile', async ({ page }) => {
		await abrirDocumento(page, '/catalogo');
		await expect(page.getByText(pendiente)).toBeVisible();
		for (const nombre of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar']) {
			await expect(page.getByRole('button', { name: nombre })).toBeDisabled();
		}
		await expect(page.getByLabel('Título del catálogo')).toHaveValue('Lista de precios');

		await llenar(page, {
			'Nombre del negocio': 'Panadería Luz',
			Teléfono: '099 123 4567',
			Dirección: 'Av. Amazonas N24, Quito',
			'Título del catálogo': '',
			'Nombre del producto 1': 'Pan de yuca',
			'Precio del producto 1': '2,5',
			'Descripción del producto 1': 'Docena, recién horneado'
		});
		await page.getByRole('button', { name: 'Agregar producto' }).click();
		await page.getByRole('button', { name: 'Agregar producto' }).click();
		await llenar(page, { 'Nombre del producto 2': 'Café pasado', 'Precio del producto 2': '1' });
		await page.getByLabel('Notas (opcional)').fill('Precios sujetos a cambio.\nPago en efectivo.');
		await expect(page.getByText(pendiente)).toHaveCount(0);

		await expect(vista(page).locator('[data-titulo]')).toHaveText('Lista de precios');
		await expect(vista(page)).toContainText(hoy());
		expect(await filas(page)).toEqual([
			['Pan de yuca Docena, recién horneado', '$ 2.50'],
			['Café pasado', '$ 1.00'],
			['—', '$ 0.00']
		]);
		await expect(vista(page)).toContainText('Lista de precios referencial generada con Ventola.');

		await subirLogo(page, 'logo.png');
		await expect(vista(page).getByRole('img', { name: 'Logo' })).toHaveAttribute(
			'src',
			/^data:image\/png;base64,/
		);

		const pdf = await descargar(page, 'catalogo-ventola.pdf');
		const texto = await textoPdf(pdf);
		for (const parte of [
			'LISTA DE PRECIOS',
			'Panadería Luz',
			'099 123 4567 Av. Amazonas N24, Quito',
			hoy(),
			'Producto / servicio',
			'Pan de yuca',
			'$ 2.50',
			'Docena, recién horneado',
			'Café pasado',
			'$ 1.00',
			'—',
			'$ 0.00',
			'Notas: Precios sujetos a cambio.',
			'Pago en efectivo.',
			'Generado con Ventola.'
		]) {
			expect(texto).toContain(parte);
		}
		expect(await imagenesPdf(pdf)).toEqual([{ ancho: 90, alto: 30 }]);

		// The export's save: silent, without the logo, which only the profile keeps.
		await expect(avisos(page)).toHaveCount(0);
		const [registro] = await leerAlmacen(page, 'ventola:catalogos');
		expect(Object.keys(registro)).toEqual(['titulo', 'emisor', 'items', 'notas', 'fecha', 'id']);
		expect(registro.titulo).toBe('');
		expect(registro.emisor).not.toHaveProperty('logo');
		expect(registro.emisor).toMatchObject({ nombre: 'Panadería Luz', telefono: '099 123 4567' });
		expect(registro.items).toHaveLength(3);
		const perfil = await leerAlmacen(page, 'ventola:emisor');
		expect(perfil).toMatchObject({ nombre: 'Panadería Luz', direccion: 'Av. Amazonas N24, Quito' });
		expect(perfil.logo).toMatch(/^data:image\/png;base64,/);
	});

	test('saving twice keeps one record; after clearing, a second one', async ({ page }) => {
		await abrirDocumento(page, '/catalogo');
		const listo = {
			'Nombre del negocio': 'Panadería Luz',
			'Nombre del producto 1': 'Pan',
			'Precio del producto 1': '0,25'
		};
		await llenar(page, listo);
		await subirLogo(page, 'logo.png');
		const guardar = page.getByRole('button', { name: 'Guardar' });
		await guardar.click();
		await expect(avisos(page).first()).toContainText('Catálogo guardado');
		await expect(avisos(page).first()).toContainText('Se guardó en este dispositivo.');
		await guardar.click();
		await expect.poll(async () => (await leerAlmacen(page, 'ventola:catalogos')).length).toBe(1);

		await page.getByRole('button', { name: 'Limpiar' }).click();
		// The business and its logo stay; the products and the title start again.
		await expect(page.getByLabel('Nombre del negocio')).toHaveValue('Panadería Luz');
		await expect(page.getByRole('img', { name: 'Logo del negocio' })).toBeVisible();
		await expect(page.getByLabel('Nombre del producto 1')).toHaveValue('');
		await expect(page.getByLabel('Nombre del producto 2')).toHaveCount(0);
		await expect(page.getByText(pendiente)).toBeVisible();
		await llenar(page, { 'Nombre del producto 1': 'Café', 'Precio del producto 1': '1' });
		await guardar.click();
		await expect.poll(async () => (await leerAlmacen(page, 'ventola:catalogos')).length).toBe(2);

		// Removing the last product leaves one empty box (the logo has a "Quitar" of its own).
		await page.getByRole('listitem').getByRole('button', { name: 'Quitar', exact: true }).click();
		await expect(page.getByLabel('Nombre del producto 1')).toHaveValue('');
	});

	test('a hand-off fills title, business, items and notes over the stored profile', async ({
		page
	}) => {
		await abrirDocumento(page, '/catalogo', () => {
			if (!localStorage.getItem('ventola:emisor')) {
				localStorage.setItem(
					'ventola:emisor',
					JSON.stringify({ nombre: 'Perfil', telefono: '022', direccion: 'Quito', logo: '' })
				);
			}
		});
		await expect(page.getByLabel('Nombre del negocio')).toHaveValue('Perfil');
		await dejarHandoff(page, 'catalogo', {
			titulo: 'Menú',
			emisor: { nombre: 'Heladería Sol', email: 'sol@x.ec' },
			items: [{ nombre: 'Helado', precio: '1.5' }, { descripcion: 'Sin nombre' }],
			notas: 'Solo efectivo'
		});
		await handoffTomado(page);
		await expect(page.getByLabel('Título del catálogo')).toHaveValue('Menú');
		await expect(page.getByLabel('Nombre del negocio')).toHaveValue('Heladería Sol');
		await expect(page.getByLabel('Teléfono')).toHaveValue('022');
		await expect(vista(page)).toContainText('sol@x.ec');
		expect(await filas(page)).toEqual([
			['Helado', '$ 1.50'],
			['— Sin nombre', '$ 0.00']
		]);
		await expect(page.getByLabel('Notas (opcional)')).toHaveValue('Solo efectivo');
	});
});
