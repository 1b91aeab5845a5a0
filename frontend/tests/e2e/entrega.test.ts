// Delivery of a document from a real screen (the liquidation report): its three
// buttons hand the core's PDF to `entregar` in each delivery mode.
import { expect, test, type BrowserContext, type Download, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import { abrir } from './app';
import { escribirFecha } from './campos';

const archivo = 'liquidacion-ventola.pdf';

async function abrirLiquidacion(page: Page) {
	// The first-run tour would cover the form.
	await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
	await abrir(page, '/liquidacion');
	await page.getByLabel('Sueldo mensual (USD)').fill('600');
	await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
	await escribirFecha(page, 'Fecha de salida', '30/06/2025');
}

/** Every download of the context, in the order they started, from any window. */
function descargas(context: BrowserContext): Download[] {
	const vistas: Download[] = [];
	const escuchar = (p: Page) => p.on('download', (d) => vistas.push(d));
	context.pages().forEach(escuchar);
	context.on('page', escuchar);
	return vistas;
}

/**
 * Downloads that the actions before it caused: a known download started now
 * arrives after any of theirs, so once it is in, the list is complete.
 */
async function antesDeUnaDescarga(page: Page, vistas: Download[]): Promise<Download[]> {
	const centinela = page.waitForEvent('download');
	await page.getByRole('button', { name: 'Descargar PDF' }).click();
	const ultima = await centinela;
	return vistas.slice(0, vistas.indexOf(ultima));
}

async function bytes(descarga: Download): Promise<string> {
	return (await readFile(await descarga.path())).toString('latin1');
}

test.describe('delivery', () => {
	test.beforeEach(async ({ page }) => {
		await page.setViewportSize({ width: 1280, height: 900 });
	});

	test('"Descargar PDF" downloads the document under its file name', async ({ page }) => {
		await abrirLiquidacion(page);
		const descarga = page.waitForEvent('download');
		await page.getByRole('button', { name: 'Descargar PDF' }).click();
		expect((await descarga).suggestedFilename()).toBe(archivo);
		const pdf = await bytes(await descarga);
		expect(pdf.startsWith('%PDF-')).toBe(true);
		expect(pdf).not.toContain('/OpenAction');
	});

	test('"Compartir" without file sharing downloads the same file', async ({ page, context }) => {
		await abrirLiquidacion(page);
		expect(await page.evaluate(() => typeof navigator.share)).toBe('undefined');
		const vistas = descargas(context);
		const descarga = page.waitForEvent('download');
		await page.getByRole('button', { name: 'Compartir' }).click();
		expect((await descarga).suggestedFilename()).toBe(archivo);
		expect((await bytes(await descarga)).startsWith('%PDF-')).toBe(true);
		expect(await antesDeUnaDescarga(page, vistas)).toHaveLength(1);
	});

	test(
		'"Imprimir" opens the document, marked to print, in a new window and saves nothing',
		{
			tag: '@visor-pdf'
		},
		async ({ page, context }) => {
			await abrirLiquidacion(page);
			const vistas = descargas(context);
			const ventana = context.waitForEvent('page');
			await page.getByRole('button', { name: 'Imprimir' }).click();
			const impresion = await ventana;
			expect(impresion.url()).toMatch(/^blob:http:\/\/127\.0\.0\.1:\d+\//);
			const [tipo, texto] = await page.evaluate(async (url) => {
				const respuesta = await fetch(url);
				return [respuesta.headers.get('content-type'), await respuesta.text()];
			}, impresion.url());
			expect(tipo).toBe('application/pdf');
			expect(texto).toMatch(/\/OpenAction\s*<<\s*\/S\s*\/JavaScript/);
			expect(await antesDeUnaDescarga(page, vistas)).toEqual([]);
		}
	);
});

test.describe('delivery where the system shares files', () => {
	// Web Share as a browser with a share sheet offers it; `respuesta` is what
	// the sheet does with the file.
	const casos = [
		{ caso: 'the user shares', puede: true, respuesta: 'compartir', descargas: 0 },
		{ caso: 'the user cancels', puede: true, respuesta: 'AbortError', descargas: 0 },
		{ caso: 'the share fails', puede: true, respuesta: 'NotAllowedError', descargas: 0 },
		{ caso: 'PDF files cannot be shared', puede: false, respuesta: 'compartir', descargas: 1 }
	];

	for (const { caso, puede, respuesta, descargas: esperadas } of casos) {
		test(`${caso}: ${esperadas ? 'a download instead' : 'no download'}`, async ({
			page,
			context
		}) => {
			await page.addInitScript(
				({ puede, respuesta }) => {
					const compartidos: unknown[] = [];
					Object.assign(window, { __compartidos: compartidos });
					Object.assign(navigator, {
						canShare: (datos: { files?: File[] }) =>
							puede && (datos.files ?? []).every((f) => f.type === 'application/pdf'),
						share: async (datos: { files?: File[]; title?: string; text?: string }) => {
							compartidos.push({
								archivos: (datos.files ?? []).map((f) => [f.name, f.type, f.size]),
								otros: Object.keys(datos).filter((k) => k !== 'files')
							});
							if (respuesta !== 'compartir') throw new DOMException('no', respuesta);
						}
					});
				},
				{ puede, respuesta }
			);
			await abrirLiquidacion(page);
			const vistas = descargas(context);
			await page.getByRole('button', { name: 'Compartir' }).click();
			const compartidos = () =>
				page.evaluate(() => (window as unknown as { __compartidos: unknown[] }).__compartidos);
			if (puede) {
				await expect.poll(compartidos).toHaveLength(1);
				expect(await compartidos()).toEqual([
					{ archivos: [[archivo, 'application/pdf', expect.any(Number)]], otros: [] }
				]);
			}
			const antes = await antesDeUnaDescarga(page, vistas);
			expect(antes.map((d) => d.suggestedFilename())).toEqual(esperadas ? [archivo] : []);
			if (!puede) expect(await compartidos()).toEqual([]);
		});
	}
});
