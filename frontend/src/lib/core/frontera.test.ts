// Every export of the module against values its boundary cannot convert. An
// export must answer, never throw, never keep a value handle, and answer as it
// does for null in that place: that is its failure value for what it cannot read.
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { readFile } from 'node:fs/promises';
import crearModulo, { type ModuloVentola } from './generated/ventola.mjs';
import { cargarModulo } from './cargar';

type Exportacion = ((...args: unknown[]) => unknown) & { argCount: number };

let modulo: ModuloVentola;
let exportaciones: [string, Exportacion][];

const manejadores = () =>
	(modulo as unknown as { count_emval_handles(): number }).count_emval_handles();

/** Results to compare: PDF bytes carry the moment they were made, so only their size counts. */
function resumen(valor: unknown): unknown {
	if (valor instanceof Uint8Array) return { bytes: valor.length };
	return valor;
}

/** Calls, checking that it returns and that every handle it took was given back. */
function llamar(f: Exportacion, args: unknown[]): unknown {
	const antes = manejadores();
	let resultado: unknown;
	expect(() => (resultado = f(...args))).not.toThrow();
	expect(manejadores()).toBe(antes);
	return resumen(resultado);
}

// Members of their own would be read one by one by the exports that take a
// form, so the hostile objects hold nothing a form field could be.
function ciclico(): object {
	const o: Record<string, unknown> = {};
	o.yo = o;
	o.lista = [o];
	return o;
}

function conGetterQueFalla(): object {
	const o = {};
	for (const nombre of ['id', 'sueldo', 'fechaIngreso', 'texto', 'monto', 'toJSON']) {
		Object.defineProperty(o, nombre, {
			enumerable: true,
			get() {
				throw new Error('getter hostil');
			}
		});
	}
	return o;
}

function proxyQueFalla(): object {
	const falla = () => {
		throw new Error('trampa hostil');
	};
	return new Proxy({}, { get: falla, has: falla, ownKeys: falla, getOwnPropertyDescriptor: falla });
}

const inconvertibles: [string, () => unknown][] = [
	['a BigInt', () => 10n],
	['a cyclic object', ciclico],
	['an object whose getters throw', conGetterQueFalla],
	['a proxy whose every trap throws', proxyQueFalla],
	['a symbol', () => Symbol('s')],
	['an array holding a BigInt', () => [{ id: 'a', n: 1n }]]
];

// Every unreadable value is said on the console under its export's name: thousands
// of lines here, kept to be checked instead of printed.
const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
afterAll(() => {
	for (const llamada of consola.mock.calls) expect(String(llamada[0])).toMatch(/^\w+: \S/);
	consola.mockRestore();
});

beforeAll(async () => {
	modulo = await cargarModulo();
	exportaciones = Object.entries(modulo).filter(
		(e): e is [string, Exportacion] =>
			typeof e[1] === 'function' && typeof (e[1] as Partial<Exportacion>).argCount === 'number'
	);
	// Some exports keep a few handles of their own from their first call on.
	for (const [, f] of exportaciones) {
		for (const valor of [null, {}, [{}], 'x'])
			f(...Array.from({ length: f.argCount }, () => valor));
	}
});

describe('every export at the boundary', () => {
	it('finds the exports to check', () => {
		expect(exportaciones.map(([n]) => n)).toEqual(
			expect.arrayContaining(['guardarRegistro', 'importarRespaldo', 'calcularLiquidacion'])
		);
	});

	const caja = ['movimientosDelMes', 'calcularTotales', 'csvCaja', 'pdfCaja'];
	it.each(inconvertibles)('reads %s in any place as null', (_, hostil) => {
		for (const [nombre, f] of exportaciones) {
			for (let i = 0; i < f.argCount; i++) {
				const conNulo = Array.from({ length: f.argCount }, () => null as unknown);
				const conHostil = [...conNulo];
				conHostil[i] = hostil();
				// The cash book reads only the members it needs, straight from the
				// caller's records: one holding a BigInt elsewhere reads as the record
				// without it, and the month's movements are the caller's own records.
				const registro = Array.isArray(conHostil[i]) ? (conHostil[i] as unknown[])[0] : null;
				if (caja.includes(nombre) && i === 0 && registro !== null) {
					if (nombre === 'movimientosDelMes') {
						expect((f(...conHostil) as unknown[])[0]).toBe(registro);
					} else {
						const sinBigInt = [...conNulo];
						sinBigInt[0] = [{ id: 'a' }];
						expect({ nombre, r: llamar(f, conHostil) }).toEqual({
							nombre,
							r: llamar(f, sinBigInt)
						});
					}
					continue;
				}
				expect({ nombre, i, r: llamar(f, conHostil) }).toEqual({
					nombre,
					i,
					r: llamar(f, conNulo)
				});
			}
		}
	});

	it('takes too few or too many arguments as a JavaScript function would', () => {
		for (const [nombre, f] of exportaciones) {
			const sinNada = llamar(
				f,
				Array.from({ length: f.argCount }, () => undefined)
			);
			expect({ nombre, r: llamar(f, []) }).toEqual({ nombre, r: sinNada });
			const justos = Array.from({ length: f.argCount }, () => 'x');
			expect({ nombre, r: llamar(f, [...justos, 'de más', 1]) }).toEqual({
				nombre,
				r: llamar(f, justos)
			});
		}
	});

	it('keeps the character after a lone surrogate', () => {
		const casos: [string, string][] = [
			['a\uD800b', 'a\uFFFDb'],
			['a\uDC00b', 'a\uFFFDb'],
			['\uDBFF', '\uFFFD'],
			['a\uD83D\uDE00b\uD800', 'a\uD83D\uDE00b\uFFFD']
		];
		for (const [nombre, f] of exportaciones) {
			for (const [solo, reemplazado] of casos) {
				const objeto = (t: string) => ({ id: t, texto: t, [t]: t, lista: [t] });
				for (const forma of [(t: string) => t, objeto]) {
					const con = (t: string) => Array.from({ length: f.argCount }, () => forma(t));
					expect({ nombre, solo, r: llamar(f, con(solo)) }).toEqual({
						nombre,
						solo,
						r: llamar(f, con(reemplazado))
					});
				}
			}
		}
	});
});

// Callers outside the page meet the module without the copy that makes every
// text well formed first; lists of movements read their texts by their own route.
describe('the module on its own', () => {
	it('keeps the character after a lone surrogate in a list of movements', async () => {
		const solo = (await crearModulo({
			wasmBinary: await readFile(new URL('./generated/ventola.wasm', import.meta.url))
		})) as ModuloVentola;
		const movimientos = (concepto: string) => [
			{ tipo: 'ingreso', fecha: '2026-03-01', concepto, monto: 1, id: 'a' }
		];
		expect(solo.csvCaja(movimientos('a\uD800b'))).toBe(solo.csvCaja(movimientos('a\uFFFDb')));
		expect(solo.csvCaja(movimientos('a\uD800b'))).toContain('"a\uFFFDb"');
	});
});

describe('texts that reach the store keep every character', () => {
	it.each([
		['a\uD800b', 'a\uFFFDb'],
		['\\ud800', '\\ud800'],
		['ñandú \uD83D\uDE00', 'ñandú \uD83D\uDE00']
	])('a record holding %j is stored as %j', (texto, esperado) => {
		const cambio = modulo.guardarRegistro('ventola:cv', null, { id: 'a', [texto]: texto });
		expect(JSON.parse(cambio?.texto ?? 'null')).toEqual([{ id: 'a', [esperado]: esperado }]);
	});
});

describe('size limits at the boundary', () => {
	it('answers the failure value past each limit, never an empty success', () => {
		const { texto, lista, respaldo } = modulo.limitesEntrada();
		const largo = (n: number) => 'a'.repeat(n + 1);
		expect(modulo.listaComas(largo(lista))).toEqual([]);
		expect(modulo.listaComas(`a,${'b'.repeat(lista - 2)}`)).toEqual(['a', 'b'.repeat(lista - 2)]);
		expect(
			modulo.importarRespaldo(`{"ventola:cv":[],"x":"${largo(respaldo)}"}`, {}, [])
		).toBeNull();
		expect(modulo.exportarRespaldo({ 'ventola:cv': `[{"x":"${largo(texto)}"}]` })).toBeNull();
		expect(modulo.guardarRegistro('ventola:cv', null, { id: 'a', x: largo(texto) })).toBeNull();
		expect(modulo.fechaLarga(largo(texto))).toBe('');
	});
});
