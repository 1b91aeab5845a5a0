// Payroll, overtime and settlement exports through the real wasm module: the
// web build must agree with the native one and survive whatever a form or a
// hand-off holds.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
	calcularHorasExtra,
	calcularLiquidacion,
	calcularRol,
	detalleHoras,
	iniciarCore,
	liquidacionActa,
	pdfActa,
	pdfHorasExtra,
	pdfRol,
	periodoDeFecha,
	rolListo,
	textoActa,
	textoDinero,
	vistaActa
} from './index';

beforeAll(() => iniciarCore());
afterEach(() => vi.restoreAllMocks());

const texto = (bytes: Uint8Array | null) => new TextDecoder('latin1').decode(bytes ?? undefined);

describe('calcularRol', () => {
	it('gives the worked example as plain values', () => {
		expect(
			calcularRol({ sueldo: 482, horasExtra: 50, anticipos: 100, fondosReserva: true })
		).toEqual({
			ingresos: [
				{ concepto: 'Sueldo', valor: 482 },
				{ concepto: 'Horas extra', valor: 50 }
			],
			totalIngresos: 532,
			deducciones: [
				{ concepto: 'Aporte IESS (9.45%)', valor: 50.27 },
				{ concepto: 'Anticipos', valor: 100 }
			],
			totalDeducciones: 150.27,
			neto: 381.73,
			provisiones: [
				{ concepto: 'Décimo tercero', valor: 44.33 },
				{ concepto: 'Décimo cuarto', valor: 40.17 },
				{ concepto: 'Fondos de reserva (8.33%)', valor: 44.32 },
				{ concepto: 'Aporte patronal IESS (11.15%)', valor: 59.32 },
				{ concepto: 'Vacaciones', valor: 22.17 }
			]
		});
	});

	it.each([
		[{ sueldo: '1000' }, 905.5],
		[{ sueldo: 100, anticipos: 200 }, -109.45],
		[{ sueldo: '', anticipos: 'x' }, 0],
		[{ sueldo: [1000], otrosIngresos: { a: 1 } }, 0],
		[null, 0],
		[undefined, 0]
	])('reads %j to a net of %d', (registro, neto) => {
		expect(calcularRol(registro as object).neto).toBe(neto);
	});

	it('prints a negative net with the sign after the dollar', () => {
		expect(textoDinero(calcularRol({ sueldo: 100, anticipos: 200 }).neto)).toBe('$ -109.45');
	});

	it('takes a rates table when one is passed', () => {
		const r = calcularRol({ sueldo: 1000 }, { iessPersonal: 10, sbu: 500 });
		expect(r.deducciones).toEqual([{ concepto: 'Aporte IESS (10%)', valor: 100 }]);
		expect(r.provisiones[1]).toEqual({ concepto: 'Décimo cuarto', valor: 41.67 });
	});

	it.each([
		[{ empleado: 'Ana', sueldo: 1 }, true],
		[{ empleado: 'Ana', sueldo: 0 }, false],
		[{ empleado: '', sueldo: 482 }, false],
		[{ sueldo: 482 }, false]
	])('rolListo(%j) is %s', (registro, listo) => {
		expect(rolListo(registro)).toBe(listo);
	});

	it('names the period by the month of a date', () => {
		expect(periodoDeFecha('2026-07-08')).toBe('Julio 2026');
		expect(periodoDeFecha('2026-01-01')).toBe('Enero 2026');
		expect(periodoDeFecha('')).toBe('');
	});
});

describe('calcularHorasExtra', () => {
	it('keeps the hour value unrounded in the lines', () => {
		const r = calcularHorasExtra({
			sueldo: 482,
			suplementariasDiurnas: 10,
			suplementariasNocturnas: 4,
			extraordinarias: 8
		});
		expect(r.valorHora).toBe(2.01);
		expect(r.lineas.map((l) => l.valor)).toEqual([30.13, 16.07, 32.13]);
		expect(r.total).toBe(78.33);
	});

	it.each([
		[{ sueldo: 600, suplementariasDiurnas: 5 }, '(5h, +50%)', 18.75],
		[{ sueldo: 482, suplementariasDiurnas: '2.5' }, '(2.5h, +50%)', 7.53],
		[{ sueldo: 600, extraordinarias: 1, suplementariasDiurnas: -3 }, '(1h, +100%)', 5]
	])('%j gives one line %s of %d', (registro, detalle, valor) => {
		const r = calcularHorasExtra(registro);
		expect(r.lineas).toHaveLength(1);
		expect(detalleHoras(r.lineas[0])).toBe(detalle);
		expect(r.lineas[0].valor).toBe(valor);
	});

	it('gives no line for no hours, and an hour value all the same', () => {
		expect(calcularHorasExtra({ sueldo: 482 })).toEqual({ valorHora: 2.01, lineas: [], total: 0 });
		expect(calcularHorasExtra(null as unknown as object)).toEqual({
			valorHora: 0,
			lineas: [],
			total: 0
		});
	});
});

const acta = {
	empleador: 'Comercial Andrade',
	rucEmpleador: '1790012345001',
	trabajador: 'Rosa Quishpe',
	cedula: '1712345678',
	cargo: 'Cajera',
	ciudad: 'Quito',
	fecha: '2026-07-08',
	sueldo: 600,
	fechaIngreso: '2022-03-15',
	fechaSalida: '2025-06-30',
	motivo: 'desahucio',
	region: 'sierra_oriente',
	periodoPrueba: false,
	decimosMensualizados: false,
	fondosMensualizados: false,
	diasVacacionesGozados: 0,
	firmaEmpleador: '',
	firmaTrabajador: ''
};

describe('the settlement record', () => {
	it('shows the liquidation of the same case, never a protection line', () => {
		const conProteccion = { ...acta, proteccion: 'discapacidad' };
		const liquidacion = calcularLiquidacion({ ...acta, proteccion: 'ninguna' });
		expect(liquidacionActa(conProteccion)).toEqual(liquidacion);
		expect(vistaActa(conProteccion).liquidacion).toEqual(liquidacion);
	});

	it('previews place, period and declaration', () => {
		const v = vistaActa(acta);
		expect(v.lista).toBe(true);
		expect(v.lugarFecha).toBe('Quito, 8 de julio de 2026');
		expect(v.periodo).toBe('Periodo: 2022-03-15 a 2025-06-30 (3a 3m 15d). Motivo: desahucio.');
		expect(v.declaracion).toBe(textoActa(acta));
		expect(textoActa(acta)).toContain('mediante desahucio. En consecuencia');
	});

	it.each([
		['no worker', { trabajador: '' }, true],
		['no pay', { sueldo: 0 }, false],
		['reversed dates', { fechaIngreso: '2025-06-30', fechaSalida: '2022-03-15' }, false],
		['no exit', { fechaSalida: '' }, false]
	])('with %s it is not ready', (_caso, cambio, conLineas) => {
		const v = vistaActa({ ...acta, ...cambio });
		expect(v.lista).toBe(false);
		expect(v.liquidacion.rubros.length > 0).toBe(conLineas);
	});

	// A form's texts cross in one piece of UTF-8: every character must come
	// back as typed, and a lone surrogate as U+FFFD, as everywhere else.
	it.each([
		['accents and an emoji', 'Cañar 🎉', 'Cañar 🎉'],
		['a NUL and the byte after it', 'a\u0000\u0001b', 'a\u0000\u0001b'],
		['a lone surrogate', 'a\uD800b', 'a\uFFFDb'],
		['a surrogate pair split by the end', '\uDE00x\uD83D', '\uFFFDx\uFFFD']
	])('keeps %s in the place line', (_caso, ciudad, esperado) => {
		expect(vistaActa({ ...acta, ciudad }).lugarFecha).toBe(`${esperado}, 8 de julio de 2026`);
	});

	it('words a cause from elsewhere as the resignation it is computed as', () => {
		expect(textoActa({ ...acta, motivo: 'jubilacion' })).toContain('mediante renuncia voluntaria.');
	});
});

describe('the documents', () => {
	it.each([
		[
			'rol',
			() =>
				pdfRol(
					{ empleado: 'Ana', sueldo: 100, anticipos: 200 },
					calcularRol({ sueldo: 100, anticipos: 200 })
				)
		],
		['horas', () => pdfHorasExtra(calcularHorasExtra({ sueldo: 482, extraordinarias: 1 }), '482')],
		['acta', () => pdfActa(acta)],
		[
			'acta con firma rota',
			() => pdfActa({ ...acta, firmaEmpleador: 'data:image/png;base64,AAAA' })
		]
	])('%s is a PDF', (_nombre, generar) => {
		expect(texto(generar())).toMatch(/^%PDF-/);
	});

	it('marks a document to print in that mode only', () => {
		expect(texto(pdfActa(acta, undefined, 'imprimir'))).toContain('/OpenAction');
		expect(texto(pdfActa(acta, undefined, 'descargar'))).not.toContain('/OpenAction');
	});

	it('draws a record it cannot read as no record, and says why', () => {
		const error = vi.spyOn(console, 'error').mockImplementation(() => {});
		const roto = {
			get sueldo(): number {
				throw new Error('roto');
			}
		};
		expect(pdfActa(roto)?.length).toBe(pdfActa(null as never)?.length);
		expect(error).toHaveBeenCalled();
	});
});
