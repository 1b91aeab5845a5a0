// The store adapter over a Storage double, with the real core module for the rules.
import fc from 'fast-check';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { cargarLista, iniciarCore, limitesEntrada } from '$lib/core';
import { avisar } from '$lib/frame/avisos';
import {
	borrarDeLista,
	exportarAlmacen,
	guardarEnLista,
	guardarPerfilEmisor,
	importarAlmacen,
	leerLista,
	leerPerfilEmisor,
	listas,
	conservarIguales,
	registrosDescartados,
	reponerEnLista
} from './registros';
import {
	AlmacenBloqueado,
	AlmacenEnMemoria,
	AlmacenLimitado,
	desinstalar,
	instalar
} from './almacenPrueba';
import { leerRescatados } from './rescate';

vi.mock('$lib/frame/avisos', () => ({ avisar: vi.fn() }));

beforeAll(() => iniciarCore());
afterEach(desinstalar);
afterEach(() => vi.mocked(avisar).mockClear());

let memoria: AlmacenEnMemoria;
beforeEach(() => {
	memoria = new AlmacenEnMemoria();
	instalar(memoria);
});

const ids = (clave: (typeof listas)[keyof typeof listas]) =>
	leerLista<{ id: string }>(clave).map((r) => r.id);

describe('record lists', () => {
	it('reads an empty list from a missing, corrupt or wrongly shaped value', () => {
		expect(leerLista(listas.recibos)).toEqual([]);
		for (const almacenado of ['{no es json', '{"id":"a"}', '"texto"', '']) {
			memoria.setItem(listas.recibos, almacenado);
			expect(leerLista(listas.recibos)).toEqual([]);
		}
	});

	it('saves newest first and replaces a record with the same id', () => {
		expect(guardarEnLista(listas.recibos, { id: 'a', monto: 1 })).toBe('hecho');
		expect(guardarEnLista(listas.recibos, { id: 'b', monto: 2 })).toBe('hecho');
		expect(guardarEnLista(listas.recibos, { id: 'a', monto: 3 })).toBe('hecho');
		expect(leerLista(listas.recibos)).toEqual([
			{ id: 'a', monto: 3 },
			{ id: 'b', monto: 2 }
		]);
		expect(memoria.getItem(listas.recibos)).toBe('[{"id":"a","monto":3},{"id":"b","monto":2}]');
	});

	it('reads the store on every call, so another writer is seen at once', () => {
		guardarEnLista(listas.horas, { id: 'a' });
		memoria.setItem(listas.horas, '[{"id":"z"}]');
		guardarEnLista(listas.horas, { id: 'b' });
		expect(ids(listas.horas)).toEqual(['b', 'z']);
	});

	const topes = [
		{ clave: listas.proformas, tope: 100 },
		{ clave: listas.movimientos, tope: 1000 }
	];
	it.each(topes)('$clave keeps the newest $tope records', ({ clave, tope }) => {
		const lleno = Array.from({ length: tope }, (_, i) => ({ id: `r${tope - 1 - i}` }));
		memoria.setItem(clave, JSON.stringify(lleno));
		guardarEnLista(clave, { id: 'nuevo' });
		const guardados = ids(clave);
		expect(guardados).toHaveLength(tope);
		expect(guardados[0]).toBe('nuevo');
		expect(guardados.at(-1)).toBe('r1'); // r0, the oldest, is gone
	});

	// A list written from here is read back with JSON.parse, not through the core.
	it('reads its own writes back exactly as the core reads the same text', () => {
		const clave = fc.constantFrom<string>('1', '01', 'id', 'monto', '__proto__', '\ud800', 'é');
		const hostil = fc.oneof(
			fc.jsonValue({ maxDepth: 2 }),
			fc.constantFrom(1e21, 0.1 + 0.2, -0, 2 ** 64, -1e-7, 'a\u0000"\\\ud800', '\u2028')
		);
		const registro = fc
			.dictionary(clave, hostil, { maxKeys: 4 })
			.chain((miembros) => fc.string({ maxLength: 3 }).map((id) => ({ ...miembros, id })));
		const parse = vi.spyOn(JSON, 'parse');
		fc.assert(
			fc.property(fc.array(registro, { minLength: 1, maxLength: 5 }), (registros) => {
				memoria.clear();
				for (const r of registros) guardarEnLista(listas.cartas, r);
				borrarDeLista(listas.cartas, registros[0].id);
				const almacenado = memoria.getItem(listas.cartas);
				parse.mockClear();
				expect(leerLista(listas.cartas)).toEqual(cargarLista(almacenado));
				expect(parse).toHaveBeenCalledWith(almacenado);
			}),
			{ numRuns: 150 }
		);
		parse.mockRestore();
	});

	it('deletes by id; an unknown or empty id leaves the list as it was', () => {
		guardarEnLista(listas.cartas, { id: 'a' });
		guardarEnLista(listas.cartas, { id: 'b' });
		const antes = memoria.getItem(listas.cartas);
		expect(borrarDeLista(listas.cartas, 'nadie')).toBe('hecho');
		expect(memoria.getItem(listas.cartas)).toBe(antes);
		expect(borrarDeLista(listas.cartas, '')).toBe('hecho');
		expect(memoria.getItem(listas.cartas)).toBe(antes);
		expect(borrarDeLista(listas.cartas, 'a')).toBe('hecho');
		expect(ids(listas.cartas)).toEqual(['b']);
	});
});

describe('registrosDescartados: what a save would push out of a full list', () => {
	/** `n` records, newest first: r{n-1} … r0. */
	const guardados = (n: number) => Array.from({ length: n }, (_, i) => ({ id: `r${n - 1 - i}` }));
	const casos = [
		{ caso: 'a list with room', clave: listas.proformas, n: 99, id: 'nuevo', fuera: [] },
		{ caso: 'a full list', clave: listas.proformas, n: 100, id: 'nuevo', fuera: ['r0'] },
		{ caso: 'a full cash book', clave: listas.movimientos, n: 1000, id: 'nuevo', fuera: ['r0'] },
		{ caso: 'room in the cash book', clave: listas.movimientos, n: 999, id: 'nuevo', fuera: [] },
		{
			caso: 'replacing a record of a full list',
			clave: listas.recibos,
			n: 100,
			id: 'r50',
			fuera: []
		},
		{ caso: 'replacing the oldest', clave: listas.recibos, n: 100, id: 'r0', fuera: [] },
		{ caso: 'a record without id', clave: listas.recibos, n: 100, id: '', fuera: ['r0'] },
		{
			caso: 'a restored list over the cap',
			clave: listas.cv,
			n: 103,
			id: 'nuevo',
			fuera: ['r0', 'r1', 'r2', 'r3']
		},
		{
			caso: 'replacing in a list over the cap',
			clave: listas.cv,
			n: 103,
			id: 'r90',
			fuera: ['r0', 'r1', 'r2']
		}
	];

	it.each(casos)('$caso: $fuera', ({ clave, n, id, fuera }) => {
		memoria.setItem(clave, JSON.stringify(guardados(n)));
		const antes = memoria.volcado();
		const descartados = registrosDescartados<{ id: string }>(clave, { id });
		expect(descartados.map((r) => r.id)).toEqual(fuera);
		expect(memoria.volcado()).toEqual(antes);

		// It predicts exactly what the save then does.
		guardarEnLista(clave, { id });
		const quedan = new Set(ids(clave));
		const perdidos = guardados(n)
			.filter((r) => !quedan.has(r.id))
			.map((r) => r.id);
		expect(perdidos.reverse()).toEqual(fuera);
	});

	it('follows saves made from here up to the cap and past it, the list read between them', () => {
		memoria.setItem(listas.proformas, JSON.stringify(guardados(98)));
		for (const [id, fuera] of [
			['a', []],
			['b', []],
			['c', ['r0']],
			['d', ['r1']]
		] as const) {
			leerLista(listas.proformas);
			expect(
				registrosDescartados<{ id: string }>(listas.proformas, { id }).map((r) => r.id)
			).toEqual(fuera);
			guardarEnLista(listas.proformas, { id });
		}
		expect(ids(listas.proformas)).toHaveLength(100);
		// Another writer's full list is not taken for the one of 99 written and read here.
		memoria.setItem(listas.proformas, JSON.stringify(guardados(98)));
		guardarEnLista(listas.proformas, { id: 'x' });
		leerLista(listas.proformas);
		memoria.setItem(listas.proformas, JSON.stringify(guardados(100)));
		expect(
			registrosDescartados<{ id: string }>(listas.proformas, { id: 'e' }).map((r) => r.id)
		).toEqual(['r0']);
	});

	it('a missing or unreadable list has nothing to push out', () => {
		expect(registrosDescartados(listas.pagares, { id: 'a' })).toEqual([]);
		memoria.setItem(listas.pagares, '{roto');
		expect(registrosDescartados(listas.pagares, { id: 'a' })).toEqual([]);
		// Plain JSON to the browser, past the core's nesting limit: kept aside on save, nothing dropped.
		memoria.setItem(listas.pagares, `[{"id":"x","a":${'['.repeat(2000)}${']'.repeat(2000)}}]`);
		expect(registrosDescartados(listas.pagares, { id: 'a' })).toEqual([]);
	});
});

describe('when the store refuses', () => {
	it('a full store reports "lleno" and keeps the stored list whole', () => {
		const limitado = new AlmacenLimitado(80);
		instalar(limitado);
		expect(guardarEnLista(listas.cv, { id: 'a', nombre: 'Ana' })).toBe('hecho');
		const antes = limitado.volcado();
		expect(guardarEnLista(listas.cv, { id: 'b', nombre: 'x'.repeat(80) })).toBe('lleno');
		expect(limitado.volcado()).toEqual(antes);
		expect(guardarPerfilEmisor({ nombre: 'x'.repeat(80) })).toBe('lleno');
	});

	it('a blocked store reads empty and reports "no-disponible"', () => {
		instalar(new AlmacenBloqueado());
		expect(leerLista(listas.cv)).toEqual([]);
		expect(leerPerfilEmisor()).toBeNull();
		expect(guardarEnLista(listas.cv, { id: 'a' })).toBe('no-disponible');
		expect(borrarDeLista(listas.cv, 'a')).toBe('no-disponible');
	});
});

describe('issuer profile', () => {
	it('is null until saved, then reads back; a damaged value reads as null', () => {
		expect(leerPerfilEmisor()).toBeNull();
		expect(guardarPerfilEmisor({ nombre: 'Tienda Ana', ruc: '0999999999001' })).toBe('hecho');
		expect(leerPerfilEmisor()).toEqual({ nombre: 'Tienda Ana', ruc: '0999999999001' });
		memoria.setItem('ventola:emisor', '[1,2]');
		expect(leerPerfilEmisor()).toBeNull();
	});
});

describe('backup', () => {
	// Stored texts as JavaScript wrote them, including number text and member order.
	const almacenado = {
		'ventola:emisor': '{"nombre":"Tienda Ana","logo":"","ruc":"0999999999001"}',
		'ventola:liquidaciones':
			'[{"id":"b","sueldo":600,"total":1234.5,"x":1e-7},{"id":"a","z":1,"a":2}]',
		'ventola:movimientos': '[{"id":"1","monto":0.1}]',
		'ventola:recientes': '["/caja"]',
		'ventola:tema': 'dark'
	};

	it('exports an empty store as app "ventola" with an empty data object', () => {
		expect(exportarAlmacen()).toBe('{\n  "app": "ventola",\n  "data": {}\n}');
	});

	it('round-trips every backup key byte for byte into an empty store, and nothing else', () => {
		for (const [clave, texto] of Object.entries(almacenado)) memoria.setItem(clave, texto);
		const archivo = exportarAlmacen() ?? '';
		expect(JSON.parse(archivo).app).toBe('ventola');

		const otro = new AlmacenEnMemoria();
		instalar(otro);
		expect(importarAlmacen(archivo)).toBe('hecho');
		// The recents list and the colour preference stay out of the file.
		const respaldables = Object.fromEntries(
			Object.entries(almacenado).filter(
				([clave]) => !['ventola:recientes', 'ventola:tema'].includes(clave)
			)
		);
		expect(otro.volcado()).toEqual(respaldables);
	});

	const invalidos = ['no es json', '42', '"ventola"', 'null', 'true', '{"data":{"ventola:cv":{}}}'];
	it.each(invalidos)('refuses %j and changes nothing', (texto) => {
		memoria.setItem('ventola:cv', '[{"id":"a"}]');
		const antes = memoria.volcado();
		expect(importarAlmacen(texto)).toBe('invalido');
		expect(memoria.volcado()).toEqual(antes);
	});

	it('a bare object replaces only its keys; "[]" and a null data change nothing else', () => {
		memoria.setItem('ventola:cv', '[{"id":"viejo"}]');
		memoria.setItem('ventola:recibos', '[{"id":"r"}]');
		expect(importarAlmacen('{"ventola:cv":[{"id":"nuevo"}]}')).toBe('hecho');
		expect(importarAlmacen('[]')).toBe('hecho');
		expect(importarAlmacen('{"app":"ventola","data":null,"ventola:horas":[]}')).toBe('hecho');
		expect(memoria.volcado()).toEqual({
			'ventola:cv': '[{"id":"nuevo"}]',
			'ventola:recibos': '[{"id":"r"}]',
			'ventola:horas': '[]'
		});
	});

	it('a file too big for the store writes none of its keys', () => {
		const limitado = new AlmacenLimitado(200);
		instalar(limitado);
		limitado.setItem('ventola:cv', '[{"id":"viejo"}]');
		const antes = limitado.volcado();
		const archivo = JSON.stringify({
			app: 'ventola',
			data: { 'ventola:cv': [{ id: 'nuevo' }], 'ventola:catalogos': [{ id: 'x'.repeat(300) }] }
		});
		expect(importarAlmacen(archivo)).toBe('lleno');
		expect(limitado.volcado()).toEqual(antes);
	});

	it('refuses a file past the size limit before reading it', () => {
		memoria.setItem('ventola:cv', '[{"id":"a"}]');
		const antes = memoria.volcado();
		const relleno = 'x'.repeat(limitesEntrada().respaldo);
		expect(importarAlmacen(`{"ventola:cv":[],"relleno":"${relleno}"}`)).toBe('demasiado-grande');
		expect(memoria.volcado()).toEqual(antes);
	});
});

// What a store can hold after a crash, an edit by hand or an import from an
// older program. Each was wiped by the next save or delete before.
const ilegibles = [
	['truncated JSON', '[{"id":"viejo-1","sueldo":500},{"id":"viejo-2","sueldo":700}'],
	['an object, not a list', '{"id":"viejo-1","sueldo":500}'],
	['nesting past the limit', `${'['.repeat(300)}${']'.repeat(300)}`],
	['a lone-surrogate escape', '[{"id":"viejo-1","nombre":"\\ud800"}]'],
	['a number too large for a double', '[{"id":"viejo-1","sueldo":1e400}]']
];

describe('a list the core cannot read is never written over', () => {
	it.each(ilegibles)('saving over %s keeps it aside and says so once', (_, viejo) => {
		memoria.setItem(listas.liquidaciones, viejo);
		expect(guardarEnLista(listas.liquidaciones, { id: 'nuevo', sueldo: 600 })).toBe('hecho');
		expect(leerLista(listas.liquidaciones)).toEqual([{ id: 'nuevo', sueldo: 600 }]);
		expect(leerRescatados()).toEqual([{ clave: listas.liquidaciones, texto: viejo }]);
		expect(avisar).toHaveBeenCalledTimes(1);
		expect(vi.mocked(avisar).mock.calls[0][0]).toMatchObject({
			color: 'warning',
			acciones: [{ etiqueta: 'Descargar' }]
		});

		// The next save finds a readable list: nothing more to keep, nothing more to say.
		expect(guardarEnLista(listas.liquidaciones, { id: 'otro' })).toBe('hecho');
		expect(ids(listas.liquidaciones)).toEqual(['otro', 'nuevo']);
		expect(leerRescatados()).toHaveLength(1);
		expect(avisar).toHaveBeenCalledTimes(1);
	});

	it.each(ilegibles)('deleting from %s leaves it as it was', (_, viejo) => {
		memoria.setItem(listas.liquidaciones, viejo);
		expect(borrarDeLista(listas.liquidaciones, 'viejo-1')).toBe('hecho');
		expect(memoria.volcado()).toEqual({ [listas.liquidaciones]: viejo });
	});

	it('entries that are not records are kept aside, the records stay in the list', () => {
		memoria.setItem(listas.cv, '[{"id":"a"},42,"texto",null]');
		expect(leerLista(listas.cv)).toEqual([{ id: 'a' }]);
		expect(borrarDeLista(listas.cv, 'zz')).toBe('hecho');
		expect(leerLista(listas.cv)).toEqual([{ id: 'a' }]);
		expect(leerRescatados()).toEqual([{ clave: listas.cv, texto: '[42,"texto",null]' }]);
	});

	it('a second unreadable list joins the first in the rescue', () => {
		memoria.setItem(listas.cv, '{roto');
		memoria.setItem(listas.horas, '7');
		guardarEnLista(listas.cv, { id: 'a' });
		guardarEnLista(listas.horas, { id: 'b' });
		expect(leerRescatados()).toEqual([
			{ clave: listas.cv, texto: '{roto' },
			{ clave: listas.horas, texto: '7' }
		]);
	});

	it('an unreadable issuer profile is kept aside before a new one replaces it', () => {
		memoria.setItem('ventola:emisor', '{"nombre":"Tienda');
		expect(guardarPerfilEmisor({ nombre: 'Tienda Ana' })).toBe('hecho');
		expect(leerRescatados()).toEqual([{ clave: 'ventola:emisor', texto: '{"nombre":"Tienda' }]);
	});

	it('when the rescue does not fit, nothing is written and the user is told why', () => {
		const limitado = new AlmacenLimitado(120);
		instalar(limitado);
		limitado.setItem(listas.cv, `{${'x'.repeat(60)}`);
		const antes = limitado.volcado();
		expect(guardarEnLista(listas.cv, { id: 'a' })).toBe('lleno');
		expect(limitado.volcado()).toEqual(antes);
		expect(avisar).not.toHaveBeenCalled();
	});

	it("a list past the reader's size limit is kept aside whole, for saving and for undoing a delete", () => {
		// A valid list with two long texts: too long for the core to read at all.
		const largo = (limitesEntrada().texto >> 1) + 8;
		const viejo = JSON.stringify([
			{ id: 'a', nota: 'x'.repeat(largo) },
			{ id: 'b', nota: 'y'.repeat(largo) }
		]);
		for (const [clave, cambiar] of [
			[listas.recibos, () => guardarEnLista(listas.recibos, { id: 'nuevo' })],
			[listas.cobros, () => reponerEnLista(listas.cobros, { id: 'nuevo' }, 0)]
		] as const) {
			memoria.setItem(clave, viejo);
			expect(cambiar()).toBe('hecho');
			expect(ids(clave)).toEqual(['nuevo']);
			expect(leerRescatados().filter((e) => e.clave === clave)).toEqual([{ clave, texto: viejo }]);
		}
		expect(avisar).toHaveBeenCalledTimes(2);
		expect(vi.mocked(avisar).mock.calls[0][0]).toMatchObject({
			acciones: [{ etiqueta: 'Descargar' }]
		});
	});

	it('saving refuses what is not a record', () => {
		const guardar = guardarEnLista as (clave: string, r: unknown) => string;
		for (const valor of [42, 'texto', null, [{ id: 'a' }], true]) {
			expect(guardar(listas.cv, valor)).toBe('invalido');
		}
		expect(memoria.volcado()).toEqual({});
	});

	it('the backup carries what was kept aside, and brings it back', () => {
		memoria.setItem(listas.cv, '{roto');
		memoria.setItem(listas.recibos, '[{"id":"r"},7]');
		const archivo = exportarAlmacen() ?? '';
		instalar(new AlmacenEnMemoria());
		expect(importarAlmacen(archivo)).toBe('hecho');
		expect(leerLista(listas.recibos)).toEqual([{ id: 'r' }]);
		expect(leerRescatados()).toEqual([
			{ clave: listas.recibos, texto: '[7]' },
			{ clave: listas.cv, texto: '{roto' }
		]);
	});
});

describe('export then import, over generated stores', () => {
	const registroArb = fc
		.dictionary(fc.string({ maxLength: 6 }), fc.jsonValue({ maxDepth: 2 }), { maxKeys: 4 })
		.chain((miembros) => fc.string({ maxLength: 8 }).map((id) => ({ ...miembros, id })));
	// JSON values as the page would write them: what JSON.stringify gives back again.
	const comoJs = (valor: unknown) => JSON.stringify(valor);
	const listaArb = fc.array(registroArb, { maxLength: 4 }).map(comoJs);
	const rara = fc.oneof(
		fc.string({ unit: 'binary', maxLength: 12 }),
		fc.jsonValue({ maxDepth: 2 }).map(comoJs),
		fc.array(fc.oneof(registroArb, fc.jsonValue({ maxDepth: 1 })), { maxLength: 4 }).map(comoJs),
		fc.constantFrom(...ilegibles.map(([, t]) => t))
	);
	const almacenArb = fc.record(
		{
			'ventola:emisor': fc.oneof(registroArb.map(comoJs), rara),
			'ventola:cv': fc.oneof(listaArb, rara),
			'ventola:liquidaciones': fc.oneof(listaArb, rara),
			'ventola:movimientos': fc.oneof(listaArb, rara),
			'ventola:rescate': rara
		},
		{ requiredKeys: [] }
	);

	/** A text as it crosses into the core: lone surrogates become U+FFFD. */
	const bien = (t: string) => (t as string & { toWellFormed(): string }).toWellFormed();
	const parsear = (t: string): unknown => {
		try {
			return JSON.parse(t);
		} catch {
			return undefined;
		}
	};
	const esObjeto = (v: unknown) => typeof v === 'object' && v !== null && !Array.isArray(v);

	// Each run crosses the module a few dozen times: slow on a loaded machine.
	it(
		'reproduces every record, keeps every other text aside, and loses nothing on a second trip',
		{
			timeout: 120_000
		},
		() => {
			fc.assert(
				fc.property(almacenArb, (almacen) => {
					const origen = new AlmacenEnMemoria();
					instalar(origen);
					for (const [clave, texto] of Object.entries(almacen)) origen.setItem(clave, texto);
					const listasDe = () =>
						[listas.cv, listas.liquidaciones, listas.movimientos].map(leerLista);
					const antes = { listas: listasDe(), emisor: leerPerfilEmisor() };
					const archivo = exportarAlmacen();
					expect(archivo).not.toBeNull();

					instalar(new AlmacenEnMemoria());
					expect(importarAlmacen(archivo ?? '')).toBe('hecho');
					expect({ listas: listasDe(), emisor: leerPerfilEmisor() }).toEqual(antes);

					const rescate = leerRescatados();
					const guardado = (clave: string, texto: string) =>
						rescate.some((e) => e.clave === clave && e.texto === texto);
					for (const [clave, texto] of Object.entries(almacen)) {
						if (texto === '' || guardado(clave, bien(texto))) continue;
						const valor = parsear(texto);
						if (clave === 'ventola:rescate') {
							// Its entries, each one kept.
							expect(Array.isArray(valor)).toBe(true);
							for (const e of valor as { clave: string; texto: string }[]) {
								expect(guardado(e.clave, e.texto)).toBe(true);
							}
						} else if (clave === 'ventola:emisor') {
							expect(esObjeto(valor)).toBe(true); // read as the profile, compared above
						} else {
							// Its records in the list, compared above; the rest aside, as a list of its own.
							expect(Array.isArray(valor)).toBe(true);
							const otros = (valor as unknown[]).filter((v) => !esObjeto(v));
							if (otros.length > 0) {
								const aparte = rescate
									.filter((e) => e.clave === clave)
									.map((e) => parsear(e.texto));
								expect(aparte).toContainEqual(otros);
							}
						}
					}
					expect(exportarAlmacen()).toBe(archivo);
				}),
				{ numRuns: 150 }
			);
		}
	);
});

describe('conservarIguales: a list read again keeps the objects that did not change', () => {
	it('keeps unchanged records, takes changed, new and nested ones as read', () => {
		const a = { id: 'a', monto: 1 };
		const b = { id: 'b', monto: 2 };
		const c = { id: 'c', extra: { x: 1 } };
		const leidos = [
			{ id: 'n', monto: 9 },
			{ id: 'a', monto: 1 },
			{ id: 'b', monto: 3 },
			{ id: 'c', extra: { x: 1 } }
		];
		const r = conservarIguales([a, b, c], leidos);
		expect(r).toEqual(leidos);
		expect(r.map((x, i) => x === [undefined, a, b, c][i])).toEqual([false, true, false, false]);
		// A member added or taken away is a change too.
		const conNota: { id: string; monto: number; nota?: string } = { id: 'a', monto: 1, nota: '' };
		expect(conservarIguales<{ id: string }>([a], [conNota])[0]).toBe(conNota);
		expect(conservarIguales<{ id: string }>([conNota], [{ ...a }])[0]).not.toBe(conNota);
	});
});
