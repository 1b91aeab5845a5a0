// The liquidation exports through the real wasm module: the web build must
// agree with the native one and survive whatever a form or a hand-off holds.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
	aplicarPrefill,
	calcularLiquidacion,
	camposLiquidacion,
	estadoLiquidacion,
	herramientasPrefill,
	iniciarCore,
	opcionesLiquidacion,
	pdfLiquidacion,
	textoTiempoServicio,
	type EntradaLiquidacion
} from './index';

beforeAll(() => iniciarCore());

const ejemplo: EntradaLiquidacion = {
	sueldo: 600,
	fechaIngreso: '2022-03-15',
	fechaSalida: '2025-06-30',
	motivo: 'despido_intempestivo',
	region: 'sierra_oriente',
	proteccion: 'ninguna',
	periodoPrueba: false,
	decimosMensualizados: false,
	fondosMensualizados: false,
	diasVacacionesGozados: 0
};

function texto(bytes: Uint8Array | null): string {
	if (!bytes) throw new Error('no PDF');
	return new TextDecoder('latin1').decode(bytes);
}

afterEach(() => {
	vi.restoreAllMocks();
});

describe('calcularLiquidacion', () => {
	it('gives the worked example as plain values', () => {
		expect(calcularLiquidacion(ejemplo)).toEqual({
			rubros: [
				{ concepto: 'Décimo tercero proporcional', valor: 351.67 },
				{ concepto: 'Décimo cuarto proporcional', valor: 445.85 },
				{ concepto: 'Vacaciones no gozadas', valor: 300 },
				{ concepto: 'Fondos de reserva', valor: 1404.44 },
				{ concepto: 'Indemnización por despido (Art. 188)', valor: 2400 },
				{ concepto: 'Bonificación por desahucio (Art. 185)', valor: 450 }
			],
			total: 5351.96,
			tiempo: { anios: 3, meses: 3, dias: 15, totalDias: 1203 },
			notas: [
				expect.stringContaining('4 remuneraciones (1 por año, tope 25)'),
				expect.stringMatching(/^Plazo: /)
			]
		});
		expect(calcularLiquidacion({ ...ejemplo, region: 'costa_galapagos' }).total).toBe(5068.12);
	});

	it.each([
		['pay and days as text', { sueldo: '600', diasVacacionesGozados: '0' }, 5351.96],
		// 500 × 333/360 = 462.50 and 600 × 0.10 × 28.1 = 1686.00 replace 445.85 and 1404.44.
		['a rates table passed in', { tabla: { sbu: 500, fondosReserva: 10 } }, 5650.17],
		['a rates table without the reserve fund', { tabla: { sbu: 482 } }, 5351.96]
	])('reads %s', (_caso, cambio, total) => {
		const { tabla, ...campos } = cambio as Record<string, unknown> & { tabla?: object };
		expect(calcularLiquidacion({ ...ejemplo, ...campos }, tabla).total).toBe(total);
	});

	it.each([
		['nothing', undefined],
		['null', null],
		['a text', 'despido'],
		['a list', [600, '2022-03-15']],
		[
			'fields of the wrong kind',
			{ sueldo: {}, fechaIngreso: 5, motivo: null, periodoPrueba: 'si' }
		],
		['reversed dates', { ...ejemplo, fechaIngreso: '2025-06-30', fechaSalida: '2022-03-15' }],
		['a huge pay', { ...ejemplo, sueldo: 1e308 }]
	])('answers %s with a result', (_caso, entrada) => {
		const r = calcularLiquidacion(entrada as Partial<EntradaLiquidacion>);
		expect(r.notas.at(-1)).toMatch(/^Plazo: /);
		expect(Array.isArray(r.rubros)).toBe(true);
		expect(typeof r.tiempo.totalDias).toBe('number');
	});
});

describe('vacation days already taken', () => {
	// 15 days at $20 a day are owed; a negative count must not add days on top.
	it.each([
		[0, 300],
		[-30, 300],
		['-30', 300],
		[5, 200],
		[30, 0]
	])('%j days taken leave %d dollars of vacation', (dias, vacaciones) => {
		const r = calcularLiquidacion({
			...ejemplo,
			diasVacacionesGozados: dias
		});
		expect(r.rubros.find((x) => x.concepto === 'Vacaciones no gozadas')?.valor).toBe(vacaciones);
		expect(r.total).toBe(5351.96 - 300 + vacaciones);
	});
});

describe('length of service and the form members', () => {
	it.each([
		[{ anios: 3, meses: 3, dias: 15, totalDias: 1203 }, '(3a 3m 15d)'],
		[{ anios: 0, meses: 0, dias: 0, totalDias: 0 }, '(0a 0m 0d)'],
		[{}, '(0a 0m 0d)'],
		[null, '(0a 0m 0d)']
	])('textoTiempoServicio(%j) is %s', (tiempo, esperado) => {
		expect(textoTiempoServicio(tiempo as never)).toBe(esperado);
	});

	it('prints the worked example as the screen does', () => {
		expect(textoTiempoServicio(calcularLiquidacion(ejemplo).tiempo)).toBe('(3a 3m 15d)');
	});

	it('declares the members the screens send, in form order', () => {
		expect(camposLiquidacion()).toEqual(Object.keys(ejemplo));
	});
});

describe('estadoLiquidacion', () => {
	it.each([
		[{}, 'incompleta'],
		[{ ...ejemplo, sueldo: '' }, 'incompleta'],
		[{ ...ejemplo, fechaSalida: '' }, 'incompleta'],
		[{ ...ejemplo, fechaSalida: 'mañana' }, 'incompleta'],
		[{ ...ejemplo, fechaSalida: ejemplo.fechaIngreso }, 'salidaNoPosterior'],
		[{ ...ejemplo, sueldo: 0, fechaSalida: '2020-01-01' }, 'salidaNoPosterior'],
		[ejemplo, 'completa']
	])('%j is %s', (entrada, estado) => {
		expect(estadoLiquidacion(entrada as Partial<EntradaLiquidacion>)).toBe(estado);
	});
});

describe('opcionesLiquidacion', () => {
	it('offers the causes in screen order with every label', () => {
		const { motivos, regiones, protecciones } = opcionesLiquidacion();
		expect(motivos.map((m) => m.etiqueta)).toEqual([
			'Despido intempestivo',
			'Desahucio (renuncia con aviso)',
			'Renuncia voluntaria',
			'Mutuo acuerdo'
		]);
		expect(motivos[1]).toEqual({
			valor: 'desahucio',
			etiqueta: 'Desahucio (renuncia con aviso)',
			finiquito: 'Desahucio',
			pdf: 'Desahucio',
			frase: 'desahucio'
		});
		expect(regiones.map((r) => r.valor)).toEqual(['sierra_oriente', 'costa_galapagos']);
		expect(protecciones.map((p) => p.valor)).toEqual([
			'ninguna',
			'embarazo_lactancia',
			'dirigente_sindical',
			'discapacidad'
		]);
	});
});

describe('pdfLiquidacion', () => {
	it.each([
		['descargar', false],
		['compartir', false],
		['imprimir', true]
	] as const)('makes the report in mode %s', (modo, imprime) => {
		const bytes = pdfLiquidacion(calcularLiquidacion(ejemplo), ejemplo, modo);
		const pdf = texto(bytes);
		expect(pdf.startsWith('%PDF-')).toBe(true);
		expect(pdf.trimEnd().endsWith('%%EOF')).toBe(true);
		expect(pdf.includes('/OpenAction')).toBe(imprime);
		expect(pdf).toMatch(/\/CreationDate \(D:\d{14}/);
	});

	it('still answers with bytes for a result of the wrong shape', () => {
		const bytes = pdfLiquidacion({ rubros: 'x' } as never, null as never);
		expect(texto(bytes).startsWith('%PDF-')).toBe(true);
	});

	it('answers null, never an empty file, when the report cannot be made, and says why', () => {
		const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
		// JSON cannot hold a BigInt: the result cannot even be read.
		const ilegible = { ...calcularLiquidacion(ejemplo), total: 10n } as never;
		expect(pdfLiquidacion(ilegible, ejemplo)).toBeNull();
		expect(consola.mock.calls.flat().join(' ')).toContain('pdfLiquidacion');
		// And the module still works afterwards.
		expect(texto(pdfLiquidacion(calcularLiquidacion(ejemplo), ejemplo)).startsWith('%PDF-')).toBe(
			true
		);
	});
});

describe('prefill rules', () => {
	it('lists the eleven tools with their routes', () => {
		const tools = herramientasPrefill();
		expect(tools).toHaveLength(11);
		expect(tools.find((h) => h.tool === 'liquidacion')).toEqual({
			tool: 'liquidacion',
			ruta: '/liquidacion',
			modo: 'fusion',
			campos: Object.keys(ejemplo)
		});
	});

	it.each([
		[
			'for this tool',
			{ tool: 'liquidacion', campos: { sueldo: 700, extra: 'x' } },
			{ ...ejemplo, sueldo: 700, extra: 'x' }
		],
		['for another tool', { tool: 'nomina', campos: { sueldo: 700 } }, null],
		['without campos', { tool: 'liquidacion' }, null],
		['empty', null, null]
	])('applies a hand-off %s', (_caso, prefill, esperado) => {
		expect(aplicarPrefill('liquidacion', ejemplo, prefill)).toEqual(esperado);
	});
});
