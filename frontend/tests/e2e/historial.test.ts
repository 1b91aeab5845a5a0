// The history screen over records saved by the tools themselves: every kind
// listed with its lines, each PDF made again byte for byte, delete and undo,
// and the backup taken out and brought back.
import { expect, test, type Download, type Locator, type Page } from '@playwright/test';
import { readFile, writeFile } from 'node:fs/promises';
import { abrir } from './app';
import { escribirFecha } from './campos';
import { avisos, leerAlmacen, llenar, textoPdf } from './documentos';

// A fixed clock: the tools date their documents and stamp their PDFs with it, so
// the tool's own PDF and the history's can be compared byte for byte.
const instante = new Date('2026-07-08T15:00:00Z');
const hoy = '2026-07-08';

async function preparar(
	page: Page,
	{ escritorio = false, almacen = {} as Record<string, unknown> } = {}
) {
	await page.clock.setFixedTime(instante);
	await page.addInitScript(
		([escritorio, almacen]) => {
			// Only on the first load: a reload must see what the test left in the store.
			if (sessionStorage.getItem('preparado')) return;
			sessionStorage.setItem('preparado', '1');
			localStorage.setItem('ventola:tour-visto', '1');
			for (const [clave, valor] of Object.entries(almacen)) {
				localStorage.setItem(clave, JSON.stringify(valor));
			}
			if (escritorio) Object.assign(window, { __VENTOLA_ESCRITORIO__: true });
		},
		[escritorio, almacen] as const
	);
	await page.setViewportSize({ width: 1280, height: 900 });
}

const seccion = (page: Page, titulo: string) =>
	page.getByRole('region', { name: titulo, exact: true });
const entradas = (page: Page, titulo: string) => seccion(page, titulo).getByRole('listitem');

/** What an entry shows: its two lines and the amount, each as read. */
async function lineas(entrada: Locator) {
	const p = entrada.locator('p');
	const monto = entrada.locator('span.tabular-nums');
	return {
		primera: (await p.nth(0).textContent())?.trim(),
		segunda: (await p.nth(1).textContent())?.trim(),
		monto: (await monto.count()) ? (await monto.textContent())?.trim() : null
	};
}

async function bajar(page: Page, boton: Locator): Promise<Download> {
	const descarga = page.waitForEvent('download');
	await boton.click();
	return descarga;
}

/** A money text of the PDFs ("$ 1,234.50") as the screens write it ("$1.234,50"). */
function aPantalla(texto: string): string {
	const valor = Number(texto.replace(/[^\d.-]/g, ''));
	return new Intl.NumberFormat('es-EC', { style: 'currency', currency: 'USD' }).format(valor);
}

interface Tipo {
	ruta: string;
	clave: string;
	seccion: string;
	archivo: string;
	guardado: string;
	/** Fills the tool's form; returns the amount the tool itself shows, when it has one. */
	llenar: (page: Page) => Promise<string | void>;
	primera: string | RegExp;
	segunda: string | RegExp;
	/** The amount on the right; true: the one the tool showed. */
	monto: string | true | null;
	/** A text the PDF made again must carry. */
	enPdf: string;
}

const tipos: Tipo[] = [
	{
		ruta: '/proforma',
		clave: 'ventola:proformas',
		seccion: 'Proformas',
		archivo: 'proforma-ventola.pdf',
		guardado: 'Proforma guardada',
		llenar: async (page) => {
			await llenar(page, {
				'Nombre o razón social': 'Ferretería Díaz',
				Nombre: 'Ana Torres',
				'Descripción del ítem 1': 'Martillo',
				'Precio del ítem 1': '10'
			});
		},
		primera: 'Ana Torres',
		segunda: /^P-0001, 2026-07-08, 1 ítem/,
		monto: '$11,50',
		enPdf: 'Martillo'
	},
	{
		ruta: '/recibo',
		clave: 'ventola:recibos',
		seccion: 'Recibos',
		archivo: 'recibo-ventola.pdf',
		guardado: 'Recibo guardado',
		llenar: (page) =>
			llenar(page, {
				'Emisor (tú)': 'Taller Díaz',
				'Recibí de': 'Juan Pérez',
				'Monto (USD)': '1250,50',
				'Por concepto de': 'Arreglo de pantalla'
			}),
		primera: 'Juan Pérez',
		segunda: `${hoy}, Arreglo de pantalla`,
		monto: '$1.250,50',
		enPdf: 'Arreglo de pantalla'
	},
	{
		ruta: '/nomina',
		clave: 'ventola:nominas',
		seccion: 'Roles de pago',
		archivo: 'rol-de-pagos-ventola.pdf',
		guardado: 'Rol guardado',
		llenar: async (page) => {
			await llenar(page, { Empresa: 'Comercial Andrade', Periodo: 'Marzo 2026', Cargo: 'Cajera' });
			await page.getByRole('textbox', { name: 'Empleado' }).fill('Ana Loor');
			await page.getByLabel('Sueldo (USD)').fill('600');
			const neto = page.locator('[data-neto]').first();
			await expect(neto).toHaveText(/\d/);
			return aPantalla((await neto.textContent()) ?? '');
		},
		primera: 'Ana Loor',
		segunda: 'Marzo 2026, Cajera',
		monto: true,
		enPdf: 'Ana Loor'
	},
	{
		ruta: '/liquidacion',
		clave: 'ventola:liquidaciones',
		seccion: 'Liquidaciones',
		archivo: 'liquidacion-ventola.pdf',
		guardado: 'Liquidación guardada',
		llenar: async (page) => {
			await page.getByLabel('Sueldo mensual (USD)').fill('600');
			await page.getByLabel('Motivo de salida').selectOption({ label: 'Despido intempestivo' });
			await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
			await escribirFecha(page, 'Fecha de salida', '30/06/2025');
			const total = page
				.getByRole('region', { name: /^Liquidación referencial/ })
				.locator('[data-total]');
			await expect(total).toHaveText(/\d/);
			return (await total.textContent())?.trim();
		},
		primera: 'Sueldo $600,00',
		segunda: '2022-03-15 a 2025-06-30',
		monto: true,
		enPdf: 'Despido intempestivo'
	},
	{
		ruta: '/horas-extra',
		clave: 'ventola:horas',
		seccion: 'Horas extra',
		archivo: 'horas-extra-ventola.pdf',
		guardado: 'guardad',
		llenar: async (page) => {
			await llenar(page, {
				'Sueldo mensual (USD)': '482',
				'Suplementarias diurnas, +50% (horas)': '10',
				'Suplementarias nocturnas, +100% (horas)': '4',
				'Extraordinarias, fin de semana o feriado, +100% (horas)': '8'
			});
		},
		primera: 'Horas extra',
		segunda: 'Sueldo $482,00',
		monto: '$78,33',
		enPdf: 'Total a pagar $ 78.33'
	},
	{
		ruta: '/carta',
		clave: 'ventola:cartas',
		seccion: 'Cartas',
		archivo: 'carta-ventola.pdf',
		guardado: 'Carta guardada',
		llenar: (page) =>
			llenar(page, {
				'Tu nombre': 'María Pérez',
				Cédula: '1712345678',
				Cargo: 'Cajera',
				Empresa: 'Comercial Andes',
				'Dirigida a (representante)': 'Juan Vela',
				Ciudad: 'Quito'
			}),
		primera: 'RENUNCIA VOLUNTARIA',
		segunda: 'María Pérez, Comercial Andes',
		monto: null,
		enPdf: 'Comercial Andes'
	},
	{
		ruta: '/cv',
		clave: 'ventola:cv',
		seccion: 'Hojas de vida',
		archivo: 'hoja-de-vida-ventola.pdf',
		guardado: 'Hoja de vida guardada',
		llenar: (page) =>
			llenar(page, { 'Nombre completo': 'Ana Pérez', 'Profesión o título': 'Contadora' }),
		primera: 'Ana Pérez',
		segunda: /^Contadora, plantilla \S+/,
		monto: null,
		enPdf: 'Contadora'
	},
	{
		ruta: '/contrato',
		clave: 'ventola:contratos',
		seccion: 'Contratos',
		archivo: 'contrato-ventola.pdf',
		guardado: 'Contrato guardado',
		llenar: async (page) => {
			await page.getByRole('button', { name: 'Arriendo', exact: true }).click();
			await llenar(page, {
				'Arrendador (nombre)': 'Rosa Vera',
				'Arrendatario (nombre)': 'Pablo Ruiz',
				'Canon mensual (USD)': '400',
				Ciudad: 'Cuenca'
			});
		},
		primera: 'Arriendo',
		segunda: 'Rosa Vera y Pablo Ruiz',
		monto: null,
		enPdf: 'CONTRATO DE ARRENDAMIENTO'
	},
	{
		ruta: '/finiquito',
		clave: 'ventola:finiquitos',
		seccion: 'Actas de finiquito',
		archivo: 'acta-finiquito-ventola.pdf',
		guardado: 'guardad',
		llenar: async (page) => {
			await page.getByRole('textbox', { name: 'Trabajador' }).fill('Rosa Quishpe');
			await page.getByLabel('Sueldo mensual (USD)').fill('600');
			await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
			await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		},
		primera: 'Rosa Quishpe',
		segunda: '2025-06-30',
		monto: null,
		enPdf: 'Rosa Quishpe'
	},
	{
		ruta: '/cobro',
		clave: 'ventola:cobros',
		seccion: 'Cartas de cobro',
		archivo: 'carta-cobro-ventola.pdf',
		guardado: 'guardad',
		llenar: async (page) => {
			await llenar(page, {
				'Quién cobra (tú)': 'Ferretería Luz',
				'Cliente (deudor)': 'Ana Torres',
				'Monto adeudado (USD)': '150',
				'Por concepto de': 'Factura 001',
				Ciudad: 'Loja'
			});
			await escribirFecha(page, 'Vencimiento', '30062026');
		},
		primera: 'Ana Torres',
		segunda: 'Factura 001',
		monto: '$150,00',
		enPdf: 'Factura 001'
	},
	{
		ruta: '/pagare',
		clave: 'ventola:pagares',
		seccion: 'Pagarés',
		archivo: 'pagare-ventola.pdf',
		guardado: 'Pagaré guardado',
		llenar: async (page) => {
			await llenar(page, {
				'Deudor (quien paga)': 'Juan Pérez',
				'Cédula del deudor': '0102030405',
				'A la orden de (acreedor)': 'Ferretería Luz',
				'Monto (USD)': '1500',
				Ciudad: 'Cuenca'
			});
			await escribirFecha(page, 'Fecha de vencimiento', '31/12/2026');
		},
		primera: 'Juan Pérez',
		segunda: 'PG-0001, vence 2026-12-31',
		monto: '$1.500,00',
		enPdf: 'Juan Pérez'
	},
	{
		ruta: '/catalogo',
		clave: 'ventola:catalogos',
		seccion: 'Catálogos',
		archivo: 'catalogo-ventola.pdf',
		guardado: 'Catálogo guardado',
		llenar: (page) =>
			llenar(page, {
				'Nombre del negocio': 'Panadería Luz',
				'Título del catálogo': 'Lista de julio',
				'Nombre del producto 1': 'Pan',
				'Precio del producto 1': '0,25'
			}),
		primera: 'Lista de julio',
		segunda: /^Panadería Luz, 1 producto/,
		monto: null,
		enPdf: 'LISTA DE JULIO'
	}
];

test.describe('history screen', () => {
	test.setTimeout(240_000);

	test('every kind saved by its tool: listed in order, each PDF made again byte for byte', async ({
		page
	}) => {
		await preparar(page);
		const propios = new Map<string, Buffer>();
		const montos = new Map<string, string | undefined>();
		for (const tipo of tipos) {
			await abrir(page, tipo.ruta);
			const mostrado = await tipo.llenar(page);
			if (mostrado) montos.set(tipo.clave, mostrado);
			await page.getByRole('button', { name: 'Guardar' }).click();
			await expect(avisos(page).filter({ hasText: tipo.guardado }).first()).toBeVisible();
			await expect.poll(async () => (await leerAlmacen(page, tipo.clave))?.length).toBe(1);
			const propio = await bajar(page, page.getByRole('button', { name: 'Descargar PDF' }).first());
			expect(propio.suggestedFilename()).toBe(tipo.archivo);
			propios.set(tipo.clave, await readFile(await propio.path()));
		}

		await abrir(page, '/historial');
		const titulos = await page.locator('section[data-seccion] h2').allTextContents();
		expect(titulos.map((t) => t.trim())).toEqual(tipos.map((t) => t.seccion));
		await expect(page.getByText('Aún no has guardado nada.')).toHaveCount(0);

		for (const tipo of tipos) {
			await test.step(tipo.seccion, async () => {
				await expect(entradas(page, tipo.seccion)).toHaveCount(1);
				const entrada = entradas(page, tipo.seccion).first();
				const vistas = await lineas(entrada);
				expect(vistas.primera).toMatch(tipo.primera);
				expect(vistas.segunda).toMatch(tipo.segunda);
				const monto = tipo.monto === true ? montos.get(tipo.clave) : tipo.monto;
				expect(vistas.monto ?? null).toBe(monto);

				const descarga = await bajar(page, entrada.getByRole('button', { name: 'Descargar' }));
				expect(descarga.suggestedFilename()).toBe(tipo.archivo);
				const bytes = await readFile(await descarga.path());
				expect(bytes.subarray(0, 5).toString()).toBe('%PDF-');
				expect(await textoPdf(await descarga.path())).toContain(tipo.enPdf);
				// The same record and rates: the very document the tool gave.
				expect(bytes.equals(propios.get(tipo.clave)!)).toBe(true);
			});
		}
		await expect(avisos(page).filter({ hasText: 'No se pudo' })).toHaveCount(0);
	});
});

// Records stored as the tools store them: an id and the members the lines read.
const recibo = (id: string, recibiDe: string, monto: number) => ({
	id,
	emisor: 'Taller Díaz',
	recibiDe,
	monto,
	fecha: '2026-07-01',
	concepto: 'Arreglo',
	firma: ''
});
const pagare = (id: string, deudor: string) => ({
	id,
	numero: 'PG-0001',
	deudor,
	cedulaDeudor: '',
	acreedor: 'Ferretería Luz',
	monto: 1500,
	fechaEmision: '2026-07-01',
	fechaVencimiento: '',
	ciudad: 'Cuenca',
	lugarPago: '',
	interes: 0,
	firma: ''
});
const recibos = [recibo('r1', 'Ana', 10), recibo('r2', 'Beto', 20), recibo('r3', 'Carla', 30)];
const movimiento = {
	id: 'm1',
	tipo: 'ingreso',
	concepto: 'Venta',
	monto: 5,
	fecha: '2026-07-01'
};

const nombresEn = async (page: Page, titulo: string) =>
	(await entradas(page, titulo).locator('p:first-child').allTextContents()).map((t) => t.trim());

test('the history opens without fetching code: it was fetched while the home screen was idle', async ({
	page
}) => {
	await preparar(page);
	await abrir(page, '/');
	// Past the longest the app waits for an idle moment; a fetch still on its way
	// when the link is clicked is not asked for again.
	await page.waitForTimeout(2500);
	const pedidos: string[] = [];
	page.on('request', (r) => pedidos.push(r.url()));
	await page.getByRole('banner').getByRole('link', { name: 'Historial' }).click();
	await expect(page.getByText('Aún no has guardado nada.')).toBeVisible();
	await expect(page).toHaveURL(/\/historial\/?$/);
	expect(pedidos.filter((u) => u.includes('/_app/'))).toEqual([]);
});

test.describe('history: delete and undo', () => {
	test('delete is immediate; "Deshacer" puts the record back where it was, whole', async ({
		page
	}) => {
		await preparar(page, { almacen: { 'ventola:recibos': recibos } });
		await abrir(page, '/historial');
		expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Beto', 'Carla']);

		await entradas(page, 'Recibos').nth(1).getByRole('button', { name: 'Eliminar' }).click();
		expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Carla']);
		expect((await leerAlmacen(page, 'ventola:recibos')).map((r: { id: string }) => r.id)).toEqual([
			'r1',
			'r3'
		]);
		await avisos(page).getByRole('button', { name: 'Deshacer' }).click();
		expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Beto', 'Carla']);
		expect(await leerAlmacen(page, 'ventola:recibos')).toEqual(recibos);
	});

	test('the last entry of a section takes the section; the last of all, the empty state', async ({
		page
	}) => {
		await preparar(page, {
			almacen: {
				'ventola:recibos': [recibos[0]],
				'ventola:pagares': [pagare('p1', 'Juan Pérez')],
				'ventola:movimientos': [movimiento]
			}
		});
		await abrir(page, '/historial');
		await expect(entradas(page, 'Pagarés').first()).toContainText('vence —');

		await entradas(page, 'Recibos').first().getByRole('button', { name: 'Eliminar' }).click();
		await expect(seccion(page, 'Recibos')).toHaveCount(0);
		await expect(seccion(page, 'Pagarés')).toBeVisible();

		await entradas(page, 'Pagarés').first().getByRole('button', { name: 'Eliminar' }).click();
		await expect(seccion(page, 'Pagarés')).toHaveCount(0);
		// Cash movements are not listed here: the empty state shows with them stored.
		await expect(page.getByText('Aún no has guardado nada.')).toBeVisible();
		await expect(page.getByRole('link', { name: 'Crear proforma' })).toHaveAttribute(
			'href',
			'/proforma'
		);
		await expect(page.getByRole('link', { name: 'Crear recibo' })).toHaveAttribute(
			'href',
			'/recibo'
		);
		expect(await leerAlmacen(page, 'ventola:movimientos')).toEqual([movimiento]);
	});

	test('"Abrir" takes the entry to its tool, filled with that record', async ({ page }) => {
		await preparar(page, { almacen: { 'ventola:recibos': recibos } });
		await abrir(page, '/historial');
		await entradas(page, 'Recibos').nth(1).getByRole('button', { name: 'Abrir' }).click();
		await expect(page).toHaveURL(/\/recibo\/?$/);
		await expect(page.getByLabel('Recibí de', { exact: true })).toHaveValue('Beto');
	});

	test('a record without an id can be downloaded but not deleted or opened', async ({ page }) => {
		const sinId = { ...recibo('', 'Sin Id', 5) };
		await preparar(page, { almacen: { 'ventola:recibos': [sinId, recibos[1]] } });
		await abrir(page, '/historial');
		const entrada = entradas(page, 'Recibos').first();
		await expect(entrada.getByRole('button', { name: 'Eliminar' })).toBeDisabled();
		await expect(entrada.getByRole('button', { name: 'Abrir' })).toBeDisabled();
		const descarga = await bajar(page, entrada.getByRole('button', { name: 'Descargar' }));
		expect(await textoPdf(await descarga.path())).toContain('Sin Id');
		expect(await nombresEn(page, 'Recibos')).toEqual(['Sin Id', 'Beto']);
	});
});

test.describe('history: backup', () => {
	const elegirArchivo = async (page: Page, ruta: string) => {
		const selector = page.waitForEvent('filechooser');
		await page.getByRole('button', { name: 'Restaurar respaldo' }).click();
		await (await selector).setFiles(ruta);
	};
	const dialogo = (page: Page) => page.getByRole('dialog', { name: '¿Restaurar este respaldo?' });

	test('downloaded, store cleared, restored after confirming: every entry back', async ({
		page
	}, info) => {
		const almacen = {
			'ventola:recibos': recibos,
			'ventola:pagares': [pagare('p1', 'Juan Pérez')],
			'ventola:movimientos': [movimiento]
		};
		await preparar(page, { almacen });
		await abrir(page, '/historial');

		for (const boton of ['Descargar respaldo (.json)', 'Descargar respaldo ahora']) {
			const descarga = await bajar(page, page.getByRole('button', { name: boton }));
			expect(descarga.suggestedFilename()).toBe(`ventola-respaldo-${hoy}.json`);
			const respaldo = JSON.parse(await readFile(await descarga.path(), 'utf8'));
			expect(respaldo).toEqual({ app: 'ventola', data: almacen });
		}
		await expect(avisos(page)).toHaveCount(0);
		const descarga = await bajar(
			page,
			page.getByRole('button', { name: 'Descargar respaldo ahora' })
		);
		const ruta = info.outputPath('respaldo.json');
		await descarga.saveAs(ruta);

		await page.evaluate(() => {
			for (const clave of ['ventola:recibos', 'ventola:pagares', 'ventola:movimientos']) {
				localStorage.removeItem(clave);
			}
		});
		// Opened again as at first: the prerendered page already shows the empty
		// state and the restore button, before the button does anything.
		await abrir(page, '/historial');
		await expect(page.getByText('Aún no has guardado nada.')).toBeVisible();
		// One list changed since: the dialog counts it now and in the file.
		await page.evaluate(() =>
			localStorage.setItem('ventola:recibos', JSON.stringify([{ id: 'x', recibiDe: 'Nuevo' }]))
		);

		await elegirArchivo(page, ruta);
		await expect(dialogo(page)).toBeVisible();
		const filas = await dialogo(page)
			.locator('tbody tr')
			.evaluateAll((trs) =>
				trs.map((tr) => [...tr.children].map((c) => c.textContent?.trim()).join(' | '))
			);
		expect(filas).toEqual([
			expect.stringMatching(/^Recibos \| 1 \| 3$/),
			expect.stringMatching(/ \| 0 \| 1$/),
			expect.stringMatching(/ \| 0 \| 1$/)
		]);
		await dialogo(page).getByRole('button', { name: 'Cancelar' }).click();
		await expect(dialogo(page)).toHaveCount(0);
		expect(await leerAlmacen(page, 'ventola:recibos')).toEqual([{ id: 'x', recibiDe: 'Nuevo' }]);
		await expect(avisos(page)).toHaveCount(0);

		// The same file again: the chooser was cleared, so it counts as a new pick.
		await elegirArchivo(page, ruta);
		await dialogo(page).getByRole('button', { name: 'Restaurar' }).click();
		await expect(avisos(page).filter({ hasText: 'Datos restaurados' })).toBeVisible();
		expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Beto', 'Carla']);
		await expect(entradas(page, 'Pagarés')).toHaveCount(1);
		for (const [clave, valor] of Object.entries(almacen)) {
			expect(await leerAlmacen(page, clave)).toEqual(valor);
		}

		// And once more, after a delete: the file restores twice in a row.
		await entradas(page, 'Recibos').first().getByRole('button', { name: 'Eliminar' }).click();
		expect(await nombresEn(page, 'Recibos')).toEqual(['Beto', 'Carla']);
		await elegirArchivo(page, ruta);
		await dialogo(page).getByRole('button', { name: 'Restaurar' }).click();
		expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Beto', 'Carla']);
	});

	const invalidos = [
		{ nombre: 'not JSON', texto: '{"app": "ventola", "data": ' },
		{ nombre: 'a number', texto: '42' },
		{ nombre: 'a text', texto: '"ventola"' }
	];
	for (const { nombre, texto } of invalidos) {
		test(`a file that is ${nombre}: "Archivo inválido", nothing changes`, async ({
			page
		}, info) => {
			await preparar(page, { almacen: { 'ventola:recibos': recibos } });
			await abrir(page, '/historial');
			const antes = await page.evaluate(() => JSON.stringify(localStorage));
			const ruta = info.outputPath('malo.json');
			await writeFile(ruta, texto);
			await elegirArchivo(page, ruta);
			await expect(avisos(page).filter({ hasText: 'Archivo inválido' })).toBeVisible();
			await expect(dialogo(page)).toHaveCount(0);
			expect(await page.evaluate(() => JSON.stringify(localStorage))).toBe(antes);
			expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Beto', 'Carla']);
		});
	}

	test('records that share an id get fresh ones: "Eliminar" takes one, the question says so', async ({
		page
	}, info) => {
		await preparar(page, { almacen: { 'ventola:recibos': [recibo('x', 'Previo', 1)] } });
		await abrir(page, '/historial');
		const ruta = info.outputPath('repetidos.json');
		const enArchivo = [recibo('a', 'Ana', 1), recibo('a', 'Beto', 2), recibo('a', 'Carla', 3)];
		await writeFile(
			ruta,
			JSON.stringify({ app: 'ventola', data: { 'ventola:recibos': enArchivo } })
		);
		await elegirArchivo(page, ruta);
		await expect(
			dialogo(page).getByText(
				'2 registros del archivo repiten el id de otro de su lista y se guardarán con un id nuevo.'
			)
		).toBeVisible();
		await dialogo(page).getByRole('button', { name: 'Restaurar' }).click();
		await expect(avisos(page).filter({ hasText: 'Datos restaurados' })).toBeVisible();

		const guardados = (await leerAlmacen(page, 'ventola:recibos')) as { id: string }[];
		const ids = guardados.map((r) => r.id);
		expect(ids[0]).toBe('a');
		expect(new Set(ids).size).toBe(3);
		// Each keeps its members in order, only the id changed.
		expect(guardados.map((r) => ({ ...r, id: 'a' }))).toEqual(enArchivo);

		await entradas(page, 'Recibos')
			.filter({ hasText: 'Beto' })
			.getByRole('button', { name: 'Eliminar' })
			.click();
		expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Carla']);
	});

	test('a full store refuses the restore: an error, never "Datos restaurados"', async ({
		page
	}, info) => {
		await preparar(page, { almacen: { 'ventola:recibos': recibos } });
		await abrir(page, '/historial');
		const ruta = info.outputPath('grande.json');
		await writeFile(
			ruta,
			JSON.stringify({ app: 'ventola', data: { 'ventola:recibos': [recibo('g', 'Grande', 1)] } })
		);
		await page.evaluate(() => {
			const original = Storage.prototype.setItem;
			Storage.prototype.setItem = function (clave: string, valor: string) {
				if (clave === 'ventola:recibos') {
					throw new DOMException('lleno', 'QuotaExceededError');
				}
				return original.call(this, clave, valor);
			};
		});
		await elegirArchivo(page, ruta);
		await dialogo(page).getByRole('button', { name: 'Restaurar' }).click();
		await expect(avisos(page).filter({ hasText: 'No se pudo restaurar' })).toBeVisible();
		await expect(avisos(page).filter({ hasText: 'Datos restaurados' })).toHaveCount(0);
		expect(await leerAlmacen(page, 'ventola:recibos')).toEqual(recibos);
		expect(await nombresEn(page, 'Recibos')).toEqual(['Ana', 'Beto', 'Carla']);
	});
});

test.describe('history: the backup warning', () => {
	const casos = [
		{
			entorno: 'web',
			escritorio: false,
			texto:
				'Todo se guarda solo en este navegador. Si limpias el navegador, usas modo incógnito o cambias de equipo, lo perderás. Descarga tu archivo de respaldo (.json) cada cierto tiempo y, cuando quieras seguir aquí o en otro dispositivo, súbelo en "Restaurar".'
		},
		{
			entorno: 'desktop',
			escritorio: true,
			texto:
				'Todo se guarda solo en este equipo. Si desinstalas la app, borras sus datos o cambias de computadora, lo perderás. Descarga tu archivo de respaldo (.json) cada cierto tiempo y, cuando quieras seguir aquí o en otro equipo, súbelo en "Restaurar".'
		}
	];
	for (const { entorno, escritorio, texto } of casos) {
		test(`${entorno} wording`, async ({ page }) => {
			await preparar(page, { escritorio });
			await abrir(page, '/historial');
			const aviso = page.getByRole('note', {
				name: 'Guarda tu respaldo para no perder tu trabajo'
			});
			await expect(aviso).toBeVisible();
			await expect(aviso.getByText(texto, { exact: true })).toBeVisible();
			await expect(aviso.getByRole('button', { name: 'Descargar respaldo ahora' })).toBeVisible();
			await expect(page.getByText('Tus documentos guardados en este dispositivo.')).toBeVisible();
		});
	}
});
