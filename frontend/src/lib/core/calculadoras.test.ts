// The calculators and the sale price through the real wasm module: form values
// cross as the screens hold them, and nothing a field can hold breaks a call.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
	calcularIva,
	cuotaPrestamo,
	decimoCuartoProporcional,
	decimoTerceroProporcional,
	iniciarCore,
	precioVenta,
	repartoUtilidades
} from './index';

beforeAll(() => iniciarCore());

// What a field, a hand-written caller or a bug could pass instead of a number.
const hostiles: unknown[] = [
	undefined,
	null,
	'',
	'abc',
	NaN,
	Infinity,
	-Infinity,
	{},
	[],
	{ toString: () => '5' },
	Symbol('x'),
	() => 1,
	10n
];

describe('lenient reading at the boundary', () => {
	it('reads numerals in texts as the fields read them', () => {
		expect(decimoTerceroProporcional(' 600.00 ', '7')).toBe(350);
		expect(decimoTerceroProporcional('6e2', 7)).toBe(350);
		expect(decimoTerceroProporcional('600,00', 7)).toBe(350);
		expect(decimoTerceroProporcional('1.200', 7)).toBe(700);
		expect(decimoTerceroProporcional('seiscientos', 7)).toBe(0);
		expect(decimoCuartoProporcional(482, '7')).toBe(281.17);
		expect(calcularIva('100', '15', false)).toEqual({ base: 100, iva: 15, total: 115 });
		expect(cuotaPrestamo('1000', '16', '12')).toEqual({
			cuota: 90.73,
			totalPagar: 1088.77,
			interesTotal: 88.77
		});
		expect(precioVenta('3.33', '25', 'markup', 15)).toMatchObject({
			precio: 4.16,
			ganancia: 0.83,
			iva: 0.62,
			precioConIva: 4.78
		});
	});

	it('counts empty fields as 0 and the loan months as 1', () => {
		expect(decimoTerceroProporcional('', 12)).toBe(0);
		expect(decimoCuartoProporcional(482, 12)).toBe(482);
		expect(repartoUtilidades('')).toEqual({ total: 0, trabajadores: 0, cargas: 0 });
		expect(cuotaPrestamo(1000, 16, '').totalPagar).toBe(1013.33);
		expect(cuotaPrestamo(1000, 16, 0).totalPagar).toBe(1013.33);
		// An empty percentage sells at cost.
		expect(precioVenta(10, '', 'markup', 15)).toMatchObject({ precio: 10, ganancia: 0 });
	});

	it('takes VAT as included only for true', () => {
		expect(calcularIva(115, 15, true)).toEqual({ base: 100, iva: 15, total: 115 });
		for (const incluido of ['true', 1, 'sí', null, undefined]) {
			expect(calcularIva(115, 15, incluido)).toEqual({
				base: 115,
				iva: 17.25,
				total: 132.25
			});
		}
	});

	it('takes the margin mode only by its name; anything else is markup', () => {
		const margen = precioVenta(10, 30, 'margen', 15);
		expect(margen).toEqual({
			precio: 14.29,
			ganancia: 4.29,
			iva: 2.14,
			precioConIva: 16.43,
			markup: 42.86,
			margen: 30,
			textoMarkup: '42.86%',
			textoMargen: '30%'
		});
		for (const modo of ['MARGEN', '', null, 7]) {
			expect(precioVenta(10, 30, modo as 'margen', 15).precio).toBe(13);
		}
		expect(precioVenta(10, 150, 'margen', 15)).toMatchObject({
			precio: 10000,
			ganancia: 9990,
			textoMargen: '99.9%'
		});
	});
});

describe('shapes and hostile values', () => {
	const llamadas: [string, (v: never) => unknown][] = [
		['decimoTerceroProporcional', (v) => decimoTerceroProporcional(v, v)],
		['decimoCuartoProporcional', (v) => decimoCuartoProporcional(v, v)],
		['calcularIva', (v) => calcularIva(v, v, v)],
		['repartoUtilidades', (v) => repartoUtilidades(v)],
		['cuotaPrestamo', (v) => cuotaPrestamo(v, v, v)],
		['precioVenta', (v) => precioVenta(v, v, v, v)]
	];

	afterEach(() => {
		vi.restoreAllMocks();
	});

	it.each(llamadas)('%s answers finite figures of the usual shape', (nombre, llamar) => {
		// What the boundary cannot read is said on the console, under the export's name.
		const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
		const forma = JSON.stringify(Object.keys((llamar as (v: unknown) => unknown)(1) ?? {}));
		for (const v of hostiles) {
			const r = (llamar as (v: unknown) => unknown)(v);
			const figuras = typeof r === 'number' ? [r] : Object.values(r as object);
			expect(JSON.stringify(Object.keys(typeof r === 'number' ? {} : (r as object)))).toBe(forma);
			for (const f of figuras) {
				if (typeof f === 'number') expect(Number.isFinite(f), `${String(v)}`).toBe(true);
				else expect(f).toMatch(/^-?\d+(\.\d+)?%$/);
			}
		}
		for (const llamada of consola.mock.calls) expect(String(llamada[0])).toContain(`${nombre}: `);
	});

	it('answers 0.00, not ∞ or NaN, for figures too large for a double', () => {
		expect(cuotaPrestamo(1e308, 1e308, 1e308)).toEqual({
			cuota: 0,
			totalPagar: 0,
			interesTotal: 0
		});
		expect(precioVenta(1e308, 1e308, 'markup', 15).precioConIva).toBe(0);
	});
});
