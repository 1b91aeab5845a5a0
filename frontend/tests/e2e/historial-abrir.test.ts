// A saved record opened from the history comes back whole in its tool:
// "Guardar" there replaces it, "Limpiar" then "Guardar" adds a copy, and an
// unsaved draft of that tool is not thrown away without asking.
import { expect, test, type Page } from '@playwright/test';
import { abrir, dejarHandoff, handoffTomado } from './app';

// Each test walks several screens on a machine that may be busy.
test.describe.configure({ timeout: 60_000 });

const firma =
	'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==';

interface Caso {
	clave: string;
	ruta: string;
	/** The screen's hand-off identifier. */
	tool: string;
	/** A stored record as the tool itself saves it. */
	registro: Record<string, unknown>;
	/** The field edited on the screen, by its label, and the member it fills. */
	etiqueta: string;
	miembro: string;
	valor: string;
	/** What the member holds once saved (a number field stores a number). */
	guardado?: unknown;
}

const casos: Caso[] = [
	{
		clave: 'ventola:proformas',
		ruta: '/proforma',
		tool: 'proforma',
		registro: {
			id: 'p-1',
			fecha: '2025-11-03',
			numero: 'P-0007',
			notas: 'Entrega en 3 días',
			emisor: {
				nombre: 'Ferretería Díaz',
				ruc: '1790012345001',
				direccion: 'Av. Amazonas',
				telefono: '0991234567',
				email: 'ventas@diaz.ec'
			},
			cliente: { nombre: 'Constructora Andes', identificacion: '1712345678', direccion: '' },
			items: [
				{ descripcion: 'Cemento', cantidad: 10, precio: 8.5 },
				{ descripcion: 'Varilla', cantidad: '3', precio: 12 }
			],
			conIva: false,
			firma
		},
		etiqueta: 'N° de proforma',
		miembro: 'numero',
		valor: 'P-0099'
	},
	{
		clave: 'ventola:recibos',
		ruta: '/recibo',
		tool: 'recibo',
		registro: {
			emisor: 'Lucía Mora',
			recibiDe: 'Pedro Vera',
			monto: 45.5,
			concepto: 'Arriendo de octubre',
			fecha: '2025-10-01',
			firma,
			id: 'r-1'
		},
		etiqueta: 'Recibí de',
		miembro: 'recibiDe',
		valor: 'Pedro Vera Ruiz'
	},
	{
		clave: 'ventola:nominas',
		ruta: '/nomina',
		tool: 'nomina',
		registro: {
			empresa: 'Comercial Andrade',
			empleado: 'Luis Toapanta',
			cargo: 'Bodeguero',
			periodo: 'Marzo 2025',
			sueldo: 482,
			horasExtra: 50,
			otrosIngresos: 20,
			anticipos: 100,
			otrosDescuentos: 0,
			fondosReserva: true,
			id: 'n-1'
		},
		etiqueta: 'Empleado',
		miembro: 'empleado',
		valor: 'Luis Toapanta Chicaiza'
	},
	{
		clave: 'ventola:liquidaciones',
		ruta: '/liquidacion',
		tool: 'liquidacion',
		registro: {
			sueldo: 600,
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30',
			motivo: 'renuncia',
			region: 'costa_galapagos',
			proteccion: 'ninguna',
			periodoPrueba: false,
			decimosMensualizados: true,
			fondosMensualizados: false,
			diasVacacionesGozados: 4,
			id: 'l-1'
		},
		etiqueta: 'Sueldo mensual (USD)',
		miembro: 'sueldo',
		valor: '650',
		guardado: 650
	},
	{
		clave: 'ventola:horas',
		ruta: '/horas-extra',
		tool: 'horasExtra',
		registro: {
			sueldo: 500,
			suplementariasDiurnas: 5,
			suplementariasNocturnas: 2,
			extraordinarias: 1,
			id: 'h-1'
		},
		etiqueta: 'Sueldo mensual (USD)',
		miembro: 'sueldo',
		valor: '520',
		guardado: 520
	},
	{
		clave: 'ventola:cartas',
		ruta: '/carta',
		tool: 'carta',
		registro: {
			tipo: 'desahucio',
			trabajador: 'Ana Pérez',
			cedula: '1712345678',
			cargo: 'Cajera',
			empresa: 'Panadería Luz',
			representante: 'Jorge Luz',
			ciudad: 'Quito',
			fecha: '2025-09-01',
			ultimoDia: '2025-09-30',
			motivo: 'Cambio de ciudad',
			agradecimiento: false,
			firma,
			id: 'c-1'
		},
		etiqueta: 'Tu nombre',
		miembro: 'trabajador',
		valor: 'Ana Pérez Loor'
	},
	{
		clave: 'ventola:cv',
		ruta: '/cv',
		tool: 'cv',
		registro: {
			plantilla: 'moderna',
			nombre: 'Ana Pérez',
			profesion: 'Contadora',
			telefono: '0991234567',
			email: 'ana@correo.ec',
			ciudad: 'Quito',
			web: '',
			perfil: 'Contadora con 5 años de experiencia.',
			experiencia: [
				{ cargo: 'Asistente', empresa: 'Estudio Mora', periodo: '2020-2025', descripcion: 'Libros' }
			],
			educacion: [{ titulo: 'CPA', institucion: 'PUCE', periodo: '2015-2020' }],
			habilidades: [{ categoria: 'Software', items: 'Excel, SAP' }],
			idiomas: ['Español nativo', 'Inglés B1'],
			proyectos: [{ nombre: '', enlace: '', descripcion: '' }],
			certificaciones: [{ nombre: '', entidad: '', anio: '' }],
			publicaciones: ['Guía del RISE'],
			id: 'v-1'
		},
		etiqueta: 'Nombre completo',
		miembro: 'nombre',
		valor: 'Ana Pérez Loor'
	},
	{
		clave: 'ventola:contratos',
		ruta: '/contrato',
		tool: 'contrato',
		registro: {
			tipo: 'servicios',
			parteA: { nombre: 'Panadería Luz', id: '1790012345001' },
			parteB: { nombre: 'Mario Celi', id: '1712345678' },
			ciudad: 'Cuenca',
			fecha: '2025-08-01',
			extra: { objeto: 'Diseño de la web', honorarios: 800, plazo: '6 meses' },
			firmaA: firma,
			firmaB: '',
			id: 'k-1'
		},
		etiqueta: 'Ciudad',
		miembro: 'ciudad',
		valor: 'Loja'
	},
	{
		clave: 'ventola:finiquitos',
		ruta: '/finiquito',
		tool: 'finiquito',
		registro: {
			empleador: 'Ferretería Andina',
			rucEmpleador: '1790012345001',
			trabajador: 'Rosa Quishpe',
			cedula: '1712345678',
			cargo: 'Cajera',
			ciudad: 'Cuenca',
			fecha: '2025-07-08',
			sueldo: 600,
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30',
			motivo: 'desahucio',
			region: 'costa_galapagos',
			periodoPrueba: false,
			decimosMensualizados: true,
			fondosMensualizados: true,
			diasVacacionesGozados: 10,
			firmaEmpleador: firma,
			firmaTrabajador: firma,
			id: 'f-1'
		},
		etiqueta: 'Sueldo mensual (USD)',
		miembro: 'sueldo',
		valor: '640',
		guardado: 640
	},
	{
		clave: 'ventola:cobros',
		ruta: '/cobro',
		tool: 'cobro',
		registro: {
			acreedor: 'Lucía Mora',
			deudor: 'Pedro Vera',
			monto: 120,
			concepto: 'Factura 001-002',
			fechaVencimiento: '2025-10-15',
			ciudad: 'Quito',
			fecha: '2025-11-01',
			tono: 'firme',
			firma,
			id: 'b-1'
		},
		etiqueta: 'Cliente (deudor)',
		miembro: 'deudor',
		valor: 'Pedro Vera Ruiz'
	},
	{
		clave: 'ventola:pagares',
		ruta: '/pagare',
		tool: 'pagare',
		registro: {
			numero: '0003',
			deudor: 'Mario Celi',
			cedulaDeudor: '1712345678',
			acreedor: 'Lucía Mora',
			monto: 1500,
			fechaEmision: '2025-05-01',
			fechaVencimiento: '2025-12-01',
			ciudad: 'Loja',
			lugarPago: 'Loja',
			interes: 8,
			firma,
			id: 'g-1'
		},
		etiqueta: 'Deudor (quien paga)',
		miembro: 'deudor',
		valor: 'Mario Celi Ortega'
	},
	{
		clave: 'ventola:catalogos',
		ruta: '/catalogo',
		tool: 'catalogo',
		registro: {
			titulo: 'Pan del día',
			emisor: {
				nombre: 'Panadería Luz',
				ruc: '',
				direccion: 'Calle Sucre',
				telefono: '072345678',
				email: ''
			},
			items: [
				{ nombre: 'Pan de yuca', descripcion: 'Caliente', precio: 0.25 },
				{ nombre: 'Empanada', descripcion: '', precio: 1 }
			],
			notas: 'Pedidos por WhatsApp',
			fecha: '2025-11-20',
			id: 't-1'
		},
		etiqueta: 'Título del catálogo',
		miembro: 'titulo',
		valor: 'Pan de la tarde'
	}
];

/** Another record in the same list, which no step may touch. */
const otro = { id: 'otro', marca: 'intacto' };

const lista = (page: Page, clave: string) =>
	page.evaluate((c) => JSON.parse(localStorage.getItem(c) ?? '[]'), clave);

const avisos = (page: Page) => page.locator('[data-sonner-toast]');

async function preparar(page: Page, almacen: Record<string, string>) {
	await page.addInitScript((valores) => {
		// Only the first load of the test starts from these values.
		if (sessionStorage.getItem('preparado')) return;
		sessionStorage.setItem('preparado', '1');
		localStorage.setItem('ventola:tour-visto', '1');
		for (const [clave, valor] of Object.entries(valores)) localStorage.setItem(clave, valor);
	}, almacen);
	await page.addInitScript(() => Object.assign(window, { __VENTOLA_PRUEBAS__: true }));
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/');
}

/** "Abrir" as the history does it. */
async function abrirRegistro(page: Page, caso: Caso, registro = caso.registro) {
	await page.waitForFunction(() => window.__ventolaAbrirRegistro !== undefined);
	// Not awaited: a question about a draft keeps the call open.
	await page.evaluate(
		([ruta, clave, r]) => {
			void window.__ventolaAbrirRegistro!(ruta as string, clave as string, r as object as never);
		},
		[caso.ruta, caso.clave, registro] as const
	);
}

const campo = (page: Page, caso: Caso) =>
	page.locator('input, textarea').and(page.getByLabel(caso.etiqueta, { exact: true }));

test.describe('opening a saved record', () => {
	for (const caso of casos) {
		test(`${caso.clave}: saving edits the record, "Limpiar" then saving adds one`, async ({
			page
		}) => {
			const { clave, ruta, registro, miembro, valor } = caso;
			await preparar(page, { [clave]: JSON.stringify([registro, otro]) });
			await abrirRegistro(page, caso);
			await expect(page).toHaveURL(new RegExp(`${ruta}/?$`), { timeout: 15_000 });
			await expect(avisos(page).filter({ hasText: 'Registro abierto' })).toBeVisible();
			const antes = registro[miembro];
			await expect(campo(page, caso)).toHaveValue(String(antes));

			await campo(page, caso).fill(valor);
			await page.getByRole('button', { name: 'Guardar', exact: true }).click();
			const editado = { ...registro, [miembro]: caso.guardado ?? valor };
			// Every member the record held comes back from the screen as it was.
			await expect.poll(() => lista(page, clave)).toEqual([editado, otro]);

			await page.getByRole('button', { name: 'Limpiar' }).first().click();
			await expect(campo(page, caso)).not.toHaveValue(valor);
			// The cleared form filled again as the assistant would, so it can be saved.
			if (caso.tool !== 'horasExtra') {
				// eslint-disable-next-line @typescript-eslint/no-unused-vars
				const { id, ...campos } = registro;
				await dejarHandoff(page, caso.tool, campos);
				await handoffTomado(page);
			}
			await campo(page, caso).fill(valor);
			if (caso.tool === 'horasExtra')
				await page.getByLabel('Suplementarias diurnas, +50% (horas)').fill('5');
			await page.getByRole('button', { name: 'Guardar', exact: true }).click();
			await expect.poll(async () => (await lista(page, clave)).length).toBe(3);
			const [copia, ...resto] = await lista(page, clave);
			expect(resto).toEqual([editado, otro]);
			expect(copia.id).not.toBe(registro.id);
			expect(copia[miembro]).toEqual(caso.guardado ?? valor);
		});
	}
});

test.describe('a record from an old backup or an altered store', () => {
	const proforma = casos[0];
	const nomina = casos[2];
	const raros = [
		{
			caso: proforma,
			registro: {
				id: 'p-viejo',
				emisor: { nombre: 'Ferretería Díaz', logo: 7 },
				items: [{ descripcion: 'Cemento', cantidad: null, precio: 8 }, 'basura'],
				cliente: null,
				conIva: 'sí',
				firma: 42
			},
			// Missing members take the screen's defaults; a bad kind never reaches the form.
			espera: {
				cliente: { nombre: '', identificacion: '', direccion: '' },
				items: [{ descripcion: 'Cemento', cantidad: 1, precio: 8 }],
				conIva: true,
				firma: ''
			}
		},
		{
			caso: nomina,
			registro: {
				id: 'n-viejo',
				empresa: 5,
				empleado: 'Luis Toapanta',
				sueldo: '482',
				horasExtra: { horas: 3 },
				fondosReserva: 'sí',
				bono: 30
			},
			// A member the form does not know travels on with the record, as a hand-off's would.
			espera: {
				empresa: '',
				empleado: 'Luis Toapanta',
				sueldo: '482',
				horasExtra: 0,
				fondosReserva: false,
				bono: 30
			}
		}
	];
	for (const { caso, registro, espera } of raros) {
		test(`${caso.clave}: opens with defaults and saves a readable record in its place`, async ({
			page
		}) => {
			await preparar(page, { [caso.clave]: JSON.stringify([registro]) });
			await abrirRegistro(page, caso, registro);
			await expect(page).toHaveURL(new RegExp(`${caso.ruta}/?$`), { timeout: 15_000 });
			await expect(avisos(page).filter({ hasText: 'Registro abierto' })).toBeVisible();
			await page.getByRole('button', { name: 'Guardar', exact: true }).click();
			await expect
				.poll(() => lista(page, caso.clave))
				.toEqual([expect.objectContaining({ ...espera, id: registro.id })]);
		});
	}

	test('a record without an id is not opened', async ({ page }) => {
		const { id, ...sinId } = proforma.registro;
		await preparar(page, { [proforma.clave]: JSON.stringify([sinId]) });
		await abrirRegistro(page, proforma, sinId);
		await expect(avisos(page).filter({ hasText: 'No se pudo abrir' })).toBeVisible();
		await expect(page).toHaveURL(/\/$/);
		expect(id).toBe('p-1');
	});

	test('a list key and a route that do not go together open nothing', async ({ page }) => {
		await preparar(page, {});
		await abrirRegistro(page, { ...proforma, ruta: '/recibo' });
		await expect(avisos(page).filter({ hasText: 'No se pudo abrir' })).toBeVisible();
		await expect(page).toHaveURL(/\/$/);
	});
});

test.describe('a pending draft of the tool', () => {
	const proforma = casos[0];
	const pregunta = (page: Page) =>
		page.getByRole('dialog', { name: 'Tienes un borrador sin guardar' });
	const cliente = (page: Page) => page.getByLabel('Nombre', { exact: true });

	/** Unsaved work on the proforma screen, left by leaving it. */
	async function dejarBorrador(page: Page) {
		await abrir(page, '/proforma');
		await cliente(page).fill('Cliente a medias');
		await expect
			.poll(() => page.evaluate(() => localStorage.getItem('ventola:borrador:proforma')))
			.toContain('Cliente a medias');
		await abrir(page, '/');
	}

	test('is kept when the user says so, and replaced only when asked to', async ({ page }) => {
		await preparar(page, { [proforma.clave]: JSON.stringify([proforma.registro]) });
		await dejarBorrador(page);

		await abrirRegistro(page, proforma);
		await expect(pregunta(page)).toBeVisible();
		await pregunta(page).getByRole('button', { name: 'Conservar borrador' }).click();
		await expect(pregunta(page)).toBeHidden();
		await expect(page).toHaveURL(/\/$/);
		await page.goto('/proforma');
		await expect(avisos(page).filter({ hasText: 'Borrador recuperado' })).toBeVisible();
		await expect(cliente(page)).toHaveValue('Cliente a medias');

		await abrir(page, '/');
		await abrirRegistro(page, proforma);
		await pregunta(page).getByRole('button', { name: 'Abrir de todos modos' }).click();
		await expect(page).toHaveURL(/\/proforma\/?$/, { timeout: 15_000 });
		await expect(cliente(page)).toHaveValue('Constructora Andes');
		// The draft the user chose to drop is gone; the record as saved is no draft.
		await expect
			.poll(() => page.evaluate(() => localStorage.getItem('ventola:borrador:proforma')))
			.toBeNull();
		await page.goto('/proforma');
		await expect(cliente(page)).toHaveValue('');
		await expect(avisos(page).filter({ hasText: 'Borrador recuperado' })).toHaveCount(0);
	});

	test('that only repeats its saved record asks nothing', async ({ page }) => {
		const { clave, registro } = proforma;
		await preparar(page, { [clave]: JSON.stringify([registro]) });
		await abrirRegistro(page, proforma);
		await expect(page).toHaveURL(/\/proforma\/?$/, { timeout: 15_000 });
		await expect(cliente(page)).toHaveValue('Constructora Andes');
		await abrir(page, '/');
		expect(await page.evaluate(() => localStorage.getItem('ventola:borrador:proforma'))).toBeNull();

		await abrirRegistro(page, proforma);
		await expect(page).toHaveURL(/\/proforma\/?$/, { timeout: 15_000 });
		await expect(pregunta(page)).toHaveCount(0);
		expect(await lista(page, clave)).toEqual([registro]);
	});
});

test.describe('through the history screen', () => {
	const proforma = casos[0];
	const entrada = (page: Page) =>
		page
			.getByRole('region', { name: 'Proformas', exact: true })
			.getByRole('listitem')
			.filter({ hasText: 'Constructora Andes' });

	test('"Abrir", edit, "Guardar": the history lists the one record, changed', async ({ page }) => {
		const { clave, registro } = proforma;
		await preparar(page, { [clave]: JSON.stringify([registro]) });
		await abrir(page, '/historial');
		await entrada(page).getByRole('button', { name: 'Abrir' }).click();
		await expect(page).toHaveURL(/\/proforma\/?$/, { timeout: 15_000 });
		await expect(campo(page, proforma)).toHaveValue('P-0007');
		await campo(page, proforma).fill('P-0099');
		await page.getByRole('button', { name: 'Guardar', exact: true }).click();
		await expect.poll(() => lista(page, clave)).toEqual([{ ...registro, numero: 'P-0099' }]);

		await page.getByRole('link', { name: 'Historial' }).first().click();
		await expect(entrada(page)).toHaveCount(1);
		await expect(entrada(page)).toContainText('P-0099');
	});

	test('with unsaved work in the tool, "Abrir" asks first', async ({ page }) => {
		const { clave, registro } = proforma;
		await preparar(page, {
			[clave]: JSON.stringify([registro]),
			'ventola:borrador:proforma': JSON.stringify({ form: { notas: 'sin guardar' }, id: '' })
		});
		await abrir(page, '/historial');
		await entrada(page).getByRole('button', { name: 'Abrir' }).click();
		const pregunta = page.getByRole('dialog', { name: 'Tienes un borrador sin guardar' });
		await expect(pregunta).toContainText('la proforma');
		await pregunta.getByRole('button', { name: 'Conservar borrador' }).click();
		await expect(page).toHaveURL(/\/historial\/?$/);
		expect(await page.evaluate(() => localStorage.getItem('ventola:borrador:proforma'))).toContain(
			'sin guardar'
		);
	});
});
