// Every document screen: a document made yesterday is never overwritten by
// today's work, today's work is dated today on the user's own calendar, and
// the issuer block comes from the profile as it is now.
import { expect, test, type Page } from '@playwright/test';
import { abrir, dejarHandoff, handoffTomado } from './app';

test.describe.configure({ timeout: 60_000 });
// 20:30 in Guayaquil: the UTC date is already tomorrow's.
test.use({ timezoneId: 'America/Guayaquil' });
const ayer = new Date('2026-10-30T20:30:00-05:00');
const hoy = new Date('2026-10-31T20:30:00-05:00');
const fechaDeHoy = '2026-10-31';

const perfilAntes = { nombre: 'Ferretería Díaz', ruc: '1790012345001', telefono: '0991111111' };
// Changed on another screen between the two visits, logo included.
const perfilAhora = {
	...perfilAntes,
	nombre: 'Ferretería Díaz e Hijos',
	telefono: '0992222222',
	logo: 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=='
};

type Registro = Record<string, unknown>;

interface Caso {
	ruta: string;
	tool: string;
	clave: string;
	/** Two different documents, as the assistant would hand them over. */
	a: Registro;
	b: Registro;
	/** What the second record holds that comes from today and from the profile. */
	hoyYPerfil: (registro: Registro) => unknown;
	esperado: unknown;
}

const casos: Caso[] = [
	{
		ruta: '/proforma',
		tool: 'proforma',
		clave: 'ventola:proformas',
		a: {
			cliente: { nombre: 'Constructora Andes' },
			items: [{ descripcion: 'Cemento', cantidad: 1, precio: 8 }]
		},
		b: {
			cliente: { nombre: 'Pedro Vera' },
			items: [{ descripcion: 'Varilla', cantidad: 2, precio: 12 }]
		},
		hoyYPerfil: (r) => [r.fecha, (r.emisor as Registro).nombre, (r.emisor as Registro).telefono],
		esperado: [fechaDeHoy, perfilAhora.nombre, perfilAhora.telefono]
	},
	{
		ruta: '/recibo',
		tool: 'recibo',
		clave: 'ventola:recibos',
		a: { recibiDe: 'Pedro Vera', monto: 45.5, concepto: 'Arriendo de octubre' },
		b: { recibiDe: 'Ana Mora', monto: 20, concepto: 'Abono' },
		hoyYPerfil: (r) => [r.fecha, r.emisor],
		esperado: [fechaDeHoy, perfilAhora.nombre]
	},
	{
		ruta: '/nomina',
		tool: 'nomina',
		clave: 'ventola:nominas',
		a: { empleado: 'Luis Toapanta', sueldo: 482 },
		b: { empleado: 'Rosa Quishpe', sueldo: 600 },
		hoyYPerfil: (r) => [r.periodo, r.empresa],
		esperado: ['Octubre 2026', perfilAhora.nombre]
	},
	{
		ruta: '/liquidacion',
		tool: 'liquidacion',
		clave: 'ventola:liquidaciones',
		a: { sueldo: 600, fechaIngreso: '2022-03-15', fechaSalida: '2025-06-30' },
		b: { sueldo: 750, fechaIngreso: '2023-01-02', fechaSalida: '2026-10-15' },
		hoyYPerfil: (r) => r.sueldo,
		esperado: 750
	},
	{
		ruta: '/carta',
		tool: 'carta',
		clave: 'ventola:cartas',
		a: { trabajador: 'Ana Pérez', empresa: 'Panadería Luz', cargo: 'Cajera' },
		b: { trabajador: 'Mario Celi', empresa: 'Panadería Luz', cargo: 'Panadero' },
		hoyYPerfil: (r) => r.fecha,
		esperado: fechaDeHoy
	},
	{
		ruta: '/cv',
		tool: 'cv',
		clave: 'ventola:cv',
		a: { nombre: 'Ana Pérez', profesion: 'Contadora' },
		b: { nombre: 'Mario Celi', profesion: 'Diseñador' },
		hoyYPerfil: (r) => r.nombre,
		esperado: 'Mario Celi'
	},
	{
		ruta: '/contrato',
		tool: 'contrato',
		clave: 'ventola:contratos',
		a: {
			tipo: 'servicios',
			parteA: { nombre: 'Panadería Luz', id: '1790012345001' },
			parteB: { nombre: 'Mario Celi', id: '1712345678' },
			ciudad: 'Cuenca',
			extra: { objeto: 'Diseño de la web', honorarios: 800, plazo: '6 meses' }
		},
		b: {
			tipo: 'servicios',
			parteA: { nombre: 'Panadería Luz', id: '1790012345001' },
			parteB: { nombre: 'Ana Pérez', id: '1712345678' },
			ciudad: 'Cuenca',
			extra: { objeto: 'Contabilidad', honorarios: 300, plazo: '1 año' }
		},
		hoyYPerfil: (r) => r.fecha,
		esperado: fechaDeHoy
	},
	{
		ruta: '/finiquito',
		tool: 'finiquito',
		clave: 'ventola:finiquitos',
		a: {
			trabajador: 'Rosa Quishpe',
			sueldo: 600,
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30',
			ciudad: 'Cuenca'
		},
		b: {
			trabajador: 'Luis Toapanta',
			sueldo: 482,
			fechaIngreso: '2024-01-02',
			fechaSalida: '2026-10-15',
			ciudad: 'Cuenca'
		},
		hoyYPerfil: (r) => [r.fecha, r.empleador],
		esperado: [fechaDeHoy, perfilAhora.nombre]
	},
	{
		ruta: '/cobro',
		tool: 'cobro',
		clave: 'ventola:cobros',
		a: { deudor: 'Pedro Vera', monto: 120, concepto: 'Factura 001-002', ciudad: 'Quito' },
		b: { deudor: 'Ana Mora', monto: 80, concepto: 'Factura 001-009', ciudad: 'Quito' },
		hoyYPerfil: (r) => [r.fecha, r.acreedor],
		esperado: [fechaDeHoy, perfilAhora.nombre]
	},
	{
		ruta: '/pagare',
		tool: 'pagare',
		clave: 'ventola:pagares',
		a: {
			deudor: 'Mario Celi',
			cedulaDeudor: '1712345678',
			monto: 1500,
			fechaVencimiento: '2027-01-01',
			ciudad: 'Loja'
		},
		b: {
			deudor: 'Ana Mora',
			cedulaDeudor: '1712345678',
			monto: 300,
			fechaVencimiento: '2027-03-01',
			ciudad: 'Loja'
		},
		hoyYPerfil: (r) => [r.fechaEmision, r.acreedor],
		esperado: [fechaDeHoy, perfilAhora.nombre]
	},
	{
		ruta: '/catalogo',
		tool: 'catalogo',
		clave: 'ventola:catalogos',
		a: { titulo: 'Pan del día', items: [{ nombre: 'Pan de yuca', descripcion: '', precio: 0.25 }] },
		b: { titulo: 'Pan de la tarde', items: [{ nombre: 'Empanada', descripcion: '', precio: 1 }] },
		hoyYPerfil: (r) => [r.fecha, (r.emisor as Registro).nombre, (r.emisor as Registro).telefono],
		esperado: [fechaDeHoy, perfilAhora.nombre, perfilAhora.telefono]
	}
];

const lista = (page: Page, clave: string): Promise<Registro[]> =>
	page.evaluate((c) => JSON.parse(localStorage.getItem(c) ?? '[]'), clave);
const perfil = (page: Page): Promise<Registro> =>
	page.evaluate(() => JSON.parse(localStorage.getItem('ventola:emisor') ?? 'null'));
const avisos = (page: Page) => page.locator('[data-sonner-toast]');

async function llenar(page: Page, tool: string, campos: Registro) {
	await dejarHandoff(page, tool, campos);
	await handoffTomado(page);
}

test.describe("yesterday's document and today's work", () => {
	for (const caso of casos) {
		test(`${caso.ruta}: download, leave, come back the next day, save another: two records`, async ({
			page
		}) => {
			await page.clock.setFixedTime(ayer);
			await page.addInitScript((perfil) => {
				if (sessionStorage.getItem('preparado')) return;
				sessionStorage.setItem('preparado', '1');
				localStorage.setItem('ventola:tour-visto', '1');
				localStorage.setItem('ventola:emisor', JSON.stringify(perfil));
			}, perfilAntes);
			await page.addInitScript(() => Object.assign(window, { __VENTOLA_PRUEBAS__: true }));
			await page.setViewportSize({ width: 1280, height: 900 });
			await abrir(page, caso.ruta);

			await llenar(page, caso.tool, caso.a);
			const descarga = page.waitForEvent('download');
			await page.getByRole('button', { name: 'Descargar PDF' }).first().click();
			await descarga;
			await expect.poll(async () => (await lista(page, caso.clave)).length).toBe(1);
			const [primero] = await lista(page, caso.clave);

			// The profile changes elsewhere; the window is closed and opened the next evening.
			await page.evaluate(
				(p) => localStorage.setItem('ventola:emisor', JSON.stringify(p)),
				perfilAhora
			);
			await page.clock.setFixedTime(hoy);
			await abrir(page, caso.ruta);
			await expect(
				avisos(page).filter({ hasText: /Borrador recuperado|Sigues editando/ })
			).toHaveCount(0);

			await llenar(page, caso.tool, caso.b);
			await page.getByRole('button', { name: 'Guardar', exact: true }).click();
			await expect.poll(async () => (await lista(page, caso.clave)).length).toBe(2);
			const [segundo, anterior] = await lista(page, caso.clave);
			expect(anterior).toEqual(primero);
			expect(segundo.id).not.toBe(primero.id);
			expect(caso.hoyYPerfil(segundo)).toEqual(caso.esperado);
			// No draft or record wrote an older issuer block back.
			expect(await perfil(page)).toEqual(perfilAhora);
		});
	}
});
