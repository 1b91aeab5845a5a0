// What the proforma and receipt tests share: opening a screen with the tests'
// hooks, leaving a hand-off as the assistant would, and reading a PDF back.
import { expect, type Download, type Page } from '@playwright/test';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { abrir, dejarHandoff, handoffTomado } from './app';

const ejecutar = promisify(execFile);

/** Opens `ruta` with the tests' hooks, without the first-run tour, at 1280 × 900. */
export async function abrirDocumento(page: Page, ruta: string, antes?: () => void) {
	await page.addInitScript(() => {
		localStorage.setItem('ventola:tour-visto', '1');
		Object.assign(window, { __VENTOLA_PRUEBAS__: true });
	});
	if (antes) await page.addInitScript(antes);
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, ruta);
}

/**
 * Leaves a hand-off on the home screen, as the assistant would, then opens the
 * tool through the menus. The tool's screen is visited first so that the
 * hand-off's module is loaded, as it is wherever the assistant runs.
 */
export async function abrirConHandoff(
	page: Page,
	ruta: string,
	menu: string,
	campos: Record<string, unknown>,
	antes?: () => void
) {
	const tool = ruta.slice(1);
	await abrirDocumento(page, ruta, antes);
	await page.getByRole('link', { name: 'Ventola' }).first().click();
	await expect(page).toHaveURL(/\/$/);
	await dejarHandoff(page, tool, campos);
	const cabecera = page.getByRole('banner');
	await cabecera.getByRole('button', { name: 'Documentos' }).click();
	await cabecera.getByRole('link', { name: menu, exact: true }).click();
	await expect(page).toHaveURL(new RegExp(`${ruta}/?$`));
	await handoffTomado(page);
}

/** Clicks `boton` and returns the downloaded file's path, checking its name. */
export async function descargar(page: Page, nombre: string): Promise<string> {
	const descarga: Promise<Download> = page.waitForEvent('download');
	await page.getByRole('button', { name: 'Descargar PDF' }).first().click();
	const archivo = await descarga;
	expect(archivo.suggestedFilename()).toBe(nombre);
	return archivo.path();
}

/** The PDF's text with every run of white space as one space. */
export async function textoPdf(ruta: string): Promise<string> {
	const { stdout } = await ejecutar('pdftotext', [ruta, '-']);
	return stdout.replace(/\s+/g, ' ').trim();
}

/** The images the PDF places on its pages (soft masks not counted), as `pdfimages -list` sees them. */
export async function imagenesPdf(ruta: string): Promise<{ ancho: number; alto: number }[]> {
	const { stdout } = await ejecutar('pdfimages', ['-list', ruta]);
	return stdout
		.split('\n')
		.slice(2)
		.map((linea) => linea.trim().split(/\s+/))
		.filter((c) => c.length > 4 && c[2] === 'image')
		.map((c) => ({ ancho: Number(c[3]), alto: Number(c[4]) }));
}

/** Today as the screens date a new document: the local calendar day. */
export const hoy = () => {
	const ahora = new Date();
	return new Date(ahora.getTime() - ahora.getTimezoneOffset() * 60_000).toISOString().slice(0, 10);
};

/** Fills each field, found by its exact label, with its value. */
export async function llenar(page: Page, datos: Record<string, string>) {
	for (const [etiqueta, valor] of Object.entries(datos)) {
		await page.getByLabel(etiqueta, { exact: true }).fill(valor);
	}
}

export const avisos = (page: Page) => page.locator('[data-sonner-toast]');

export const leerAlmacen = (page: Page, clave: string) =>
	page.evaluate((c) => JSON.parse(localStorage.getItem(c) ?? 'null'), clave);
