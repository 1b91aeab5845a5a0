// The history through the real wasm module: a record read back from its
// stored list makes the same document as its tool's own export, and the
// sections, "Deshacer" and the restore summary cross the boundary whole.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
	calcularHorasExtra,
	calcularLiquidacion,
	calcularRol,
	cargarLista,
	exportarRespaldo,
	guardarRegistro,
	iniciarCore,
	pdfActa,
	pdfCarta,
	pdfCatalogo,
	pdfCobro,
	pdfContrato,
	pdfHistorial,
	pdfHojaDeVida,
	pdfHorasExtra,
	pdfLiquidacion,
	pdfPagare,
	pdfProforma,
	pdfRecibo,
	pdfRol,
	reponerRegistro,
	resumenRespaldo,
	seccionesHistorial
} from './index';

beforeAll(() => iniciarCore());
afterEach(() => {
	vi.restoreAllMocks();
});

// A 1 × 1 PNG, as the signature pad would hand it over.
const firma =
	'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8/5+hHgAHggJ/PchI7wAAAABJRU5ErkJggg==';

type Registro = Record<string, unknown>;
// Records cross as the screens hold them; the tools' own types are narrower.
type Cualquiera = never;

/** Each kind with a record as its tool saves it and the tool's own call for it. */
const tipos: [string, Registro, (r: Registro) => Uint8Array | null][] = [
	[
		'ventola:proformas',
		{
			id: 'p1',
			fecha: '2026-03-01',
			numero: 'P-0001',
			notas: 'Válida 15 días',
			emisor: { nombre: 'Sol', ruc: '0999999999001', direccion: 'Quito', telefono: '099' },
			cliente: { nombre: 'Ana', identificacion: '0102030405' },
			items: [
				{ descripcion: 'Silla', cantidad: '2', precio: 45.5 },
				{ descripcion: '', cantidad: '', precio: '' }
			],
			conIva: true,
			firma
		},
		(r) => pdfProforma(r as Cualquiera, undefined, 'descargar')
	],
	[
		'ventola:recibos',
		{
			id: 'r1',
			emisor: 'Ferretería Luz',
			recibiDe: 'Ana',
			monto: '1234.56',
			concepto: 'Abono',
			fecha: '2026-07-08',
			firma
		},
		(r) => pdfRecibo(r as Cualquiera, 'descargar')
	],
	[
		'ventola:nominas',
		{
			id: 'n1',
			empresa: 'Sol',
			empleado: 'Rosa',
			cargo: 'Cajera',
			periodo: 'Julio 2026',
			sueldo: '820.5',
			horasExtra: 30,
			otrosIngresos: '',
			anticipos: 50,
			otrosDescuentos: 0,
			fondosReserva: true
		},
		(r) => pdfRol(r as Cualquiera, calcularRol(r as Cualquiera), 'descargar')
	],
	[
		'ventola:liquidaciones',
		{
			id: 'l1',
			sueldo: 600,
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30',
			motivo: 'despido',
			region: 'costa',
			proteccion: 'ninguna',
			periodoPrueba: false,
			decimosMensualizados: false,
			fondosMensualizados: false,
			diasVacacionesGozados: '3'
		},
		(r) => pdfLiquidacion(calcularLiquidacion(r as Cualquiera), r as Cualquiera, 'descargar')
	],
	[
		'ventola:horas',
		{
			id: 'h1',
			sueldo: '720',
			suplementariasDiurnas: 8,
			suplementariasNocturnas: '2',
			extraordinarias: 4
		},
		(r) => pdfHorasExtra(calcularHorasExtra(r as Cualquiera), r.sueldo as Cualquiera, 'descargar')
	],
	[
		'ventola:cartas',
		{
			id: 'c1',
			tipo: 'desahucio',
			trabajador: 'Juan',
			cedula: '0102030405',
			cargo: 'Chofer',
			empresa: 'ACME',
			representante: 'Luis',
			ciudad: 'Quito',
			fecha: '2026-05-04',
			ultimoDia: '2026-05-19',
			motivo: 'Estudios',
			agradecimiento: false,
			firma
		},
		(r) => pdfCarta(r as Cualquiera, 'descargar')
	],
	[
		'ventola:cv',
		{
			id: 'v1',
			plantilla: 'moderna',
			nombre: 'Eva',
			profesion: 'Contadora',
			email: 'eva@x.ec',
			perfil: 'Ordenada.\nPuntual.',
			experiencia: [
				{ cargo: 'Asistente', empresa: 'Sol', periodo: '2020-2024', descripcion: 'Cuentas' }
			],
			habilidades: [{ categoria: 'Oficina', items: 'Excel, Word' }],
			idiomas: ['Español', 'Inglés']
		},
		(r) => pdfHojaDeVida(r as Cualquiera, r.plantilla as Cualquiera, 'descargar')
	],
	[
		'ventola:contratos',
		{
			id: 'k1',
			tipo: 'servicios',
			parteA: { nombre: 'Sol', id: '0999999999001' },
			parteB: { nombre: 'Eva', id: '0102030405' },
			ciudad: 'Quito',
			fecha: '2026-02-01',
			extra: { objeto: 'Contabilidad', honorarios: '300', duracion: '6 meses' },
			firmaA: firma,
			firmaB: ''
		},
		(r) => pdfContrato(r as Cualquiera, 'descargar')
	],
	[
		'ventola:finiquitos',
		{
			id: 'f1',
			empleador: 'Sol',
			rucEmpleador: '0999999999001',
			trabajador: 'Pedro',
			cedula: '0102030405',
			cargo: 'Bodeguero',
			ciudad: 'Quito',
			fecha: '2026-03-01',
			sueldo: 700,
			fechaIngreso: '2023-01-02',
			fechaSalida: '2026-02-28',
			motivo: 'renuncia',
			firmaEmpleador: firma,
			firmaTrabajador: ''
		},
		(r) => pdfActa(r as Cualquiera, undefined, 'descargar')
	],
	[
		'ventola:cobros',
		{
			id: 'b1',
			acreedor: 'Sol',
			deudor: 'Tienda',
			monto: 75,
			concepto: 'Factura 12',
			fechaVencimiento: '2026-01-31',
			ciudad: 'Quito',
			fecha: '2026-02-10',
			tono: 'firme',
			firma
		},
		(r) => pdfCobro(r as Cualquiera, 'descargar')
	],
	[
		'ventola:pagares',
		{
			id: 'g1',
			numero: 'PG-0003',
			deudor: 'Carla',
			cedulaDeudor: '0102030405',
			acreedor: 'Sol',
			monto: 1500,
			fechaEmision: '2026-01-10',
			fechaVencimiento: '',
			ciudad: 'Quito',
			lugarPago: 'Quito',
			interes: '12',
			firma
		},
		(r) => pdfPagare(r as Cualquiera, 'descargar')
	],
	[
		'ventola:catalogos',
		{
			id: 't1',
			titulo: 'Verano',
			emisor: { nombre: 'Sol', ruc: '', direccion: '', telefono: '099', email: 'a@b.ec' },
			items: [
				{ nombre: 'Gorra', descripcion: 'Roja', precio: '8.5' },
				{ nombre: 'Toalla', descripcion: '', precio: 12 }
			],
			notas: 'Precios con IVA',
			fecha: '2026-01-15'
		},
		(r) => pdfCatalogo(r as Cualquiera, 'descargar')
	]
];

/** The record as the history gets it: saved, then read back from its list. */
function guardado(clave: string, registro: Registro): Registro {
	const cambio = guardarRegistro(clave, null, registro);
	return cargarLista(cambio?.texto ?? null)[0];
}

describe('a document made again from the history', () => {
	it.each(tipos)('%s: the same bytes as its tool makes', (clave, registro, propio) => {
		// The document carries the moment it was made: both calls see the same one.
		vi.spyOn(Date, 'now').mockReturnValue(Date.UTC(2026, 6, 8, 15, 30));
		const leido = guardado(clave, registro);
		const bytes = pdfHistorial(clave, leido);
		expect(bytes).toBeInstanceOf(Uint8Array);
		expect(bytes?.length).toBeGreaterThan(500);
		expect(bytes).toEqual(propio(leido));
	});

	it('follows a later rates table where the tool uses one', () => {
		vi.spyOn(Date, 'now').mockReturnValue(Date.UTC(2026, 6, 8, 15, 30));
		const [, proforma] = tipos[0];
		const [, rol] = tipos[2];
		expect(pdfHistorial('ventola:proformas', proforma, { iva: 16 })).toEqual(
			pdfProforma(proforma as Cualquiera, 16, 'descargar')
		);
		expect(pdfHistorial('ventola:proformas', proforma, { iva: 16 })).not.toEqual(
			pdfHistorial('ventola:proformas', proforma)
		);
		const tabla = { sbu: 500, iessPersonal: 10 };
		expect(pdfHistorial('ventola:nominas', rol, tabla)).toEqual(
			pdfRol(rol as Cualquiera, calcularRol(rol as Cualquiera, tabla), 'descargar')
		);
	});

	it.each([
		['a list the history does not show', 'ventola:movimientos', { id: 'm', monto: 5 }],
		['the issuer profile', 'ventola:emisor', { nombre: 'Sol' }],
		['an unknown key', 'recibos', { recibiDe: 'Ana' }],
		['a list instead of a record', 'ventola:recibos', [{ recibiDe: 'Ana' }]],
		['a text instead of a record', 'ventola:recibos', 'Ana' as unknown as object]
	])('gives null, never an empty file, for %s', (_, clave, registro) => {
		expect(pdfHistorial(clave, registro)).toBeNull();
	});
});

describe('the sections as the screen gets them', () => {
	it('carries ids, positions, lines, amounts and the pay lines', () => {
		const almacen = {
			'ventola:horas': JSON.stringify([{ id: 'h', sueldo: '480', suplementariasDiurnas: 10 }]),
			'ventola:recibos': JSON.stringify([
				{ id: 'r2', recibiDe: '', fecha: '2026-01-06', concepto: '', monto: 0 },
				{ recibiDe: 'Luis', fecha: '2026-01-05', concepto: 'Arriendo', monto: '250.5' }
			]),
			'ventola:cartas': '{no es json',
			'ventola:movimientos': JSON.stringify([{ id: 'm', monto: 5 }]),
			'ventola:tour-visto': '1'
		};
		expect(seccionesHistorial(almacen)).toEqual([
			{
				clave: 'ventola:recibos',
				titulo: 'Recibos',
				ruta: '/recibo',
				archivo: 'recibo-ventola.pdf',
				entradas: [
					{
						id: 'r2',
						indice: 0,
						primera: 'Sin nombre',
						segunda: '2026-01-06, sin concepto',
						monto: 0,
						dinero: null
					},
					{
						id: '',
						indice: 1,
						primera: 'Luis',
						segunda: '2026-01-05, Arriendo',
						monto: 250.5,
						dinero: null
					}
				]
			},
			{
				clave: 'ventola:horas',
				titulo: 'Horas extra',
				ruta: '/horas-extra',
				archivo: 'horas-extra-ventola.pdf',
				// An hour of 480 / 240 = 2; 10 h at +50%: 30.
				entradas: [
					{
						id: 'h',
						indice: 0,
						primera: 'Horas extra',
						segunda: 'Sueldo',
						monto: 30,
						dinero: { linea: 'segunda', valor: 480 }
					}
				]
			}
		]);
	});

	it('takes a partial rates table over the one in force', () => {
		const almacen = {
			'ventola:proformas': JSON.stringify([
				{ items: [{ cantidad: 1, precio: 100 }], conIva: true }
			]),
			'ventola:cv': JSON.stringify([{ nombre: 'Eva' }])
		};
		const montos = (tabla?: object) =>
			seccionesHistorial(almacen, tabla).map((s) => s.entradas[0].monto);
		expect(montos()).toEqual([115, null]);
		expect(montos({ iva: 12 })).toEqual([112, null]);
		expect(montos({ sbu: 1 })).toEqual([115, null]);
	});
});

describe('"Deshacer" and the restore summary', () => {
	it('puts a deleted record back where it was', () => {
		const lista = JSON.stringify([{ id: 'a' }, { id: 'c' }]);
		const cambio = reponerRegistro('ventola:cobros', lista, { id: 'b', monto: 5 }, 1);
		expect(cambio).toEqual({
			texto: '[{"id":"a"},{"id":"b","monto":5},{"id":"c"}]',
			rescate: null
		});
		expect(reponerRegistro('ventola:cobros', cambio?.texto ?? null, { id: 'b' }, 1)?.texto).toBe(
			cambio?.texto
		);
		expect(reponerRegistro('ventola:emisor', null, { id: 'b' }, 0)).toBeNull();
	});

	it('counts what a backup would replace, and refuses what import refuses', () => {
		const almacen = {
			'ventola:emisor': JSON.stringify({ nombre: 'Sol' }),
			'ventola:proformas': JSON.stringify([{ id: 'a' }, { id: 'b' }])
		};
		const respaldo = exportarRespaldo({
			'ventola:proformas': JSON.stringify([{ id: 'x' }]),
			'ventola:movimientos': JSON.stringify([{ id: 'm1' }, { id: 'm2' }, { id: 'm3' }])
		});
		expect(resumenRespaldo(respaldo ?? '', almacen)).toEqual([
			{ clave: 'ventola:proformas', titulo: 'Proformas', ahora: 2, enArchivo: 1, idsNuevos: 0 },
			{
				clave: 'ventola:movimientos',
				titulo: 'Movimientos de caja',
				ahora: 0,
				enArchivo: 3,
				idsNuevos: 0
			}
		]);
		expect(resumenRespaldo('{"ventola:emisor":{"nombre":"Luna"}}', almacen)).toEqual([
			{
				clave: 'ventola:emisor',
				titulo: 'Datos de tu negocio',
				ahora: 1,
				enArchivo: 1,
				idsNuevos: 0
			}
		]);
		expect(resumenRespaldo('[]', almacen)).toEqual([]);
		for (const invalido of ['', '42', '{"data":', '{"ventola:cv":{}}'])
			expect(resumenRespaldo(invalido, almacen)).toBeNull();
	});
});
