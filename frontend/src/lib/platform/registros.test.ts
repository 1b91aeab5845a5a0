// The store adapter over a Storage double, with the real core module for the rules.
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { iniciarCore } from '$lib/core';
import {
	borrarDeLista,
	exportarAlmacen,
	guardarEnLista,
	guardarPerfilEmisor,
	importarAlmacen,
	leerLista,
	leerPerfilEmisor,
	listas,
	registrosDescartados
} from './registros';
import {
	AlmacenBloqueado,
	AlmacenEnMemoria,
	AlmacenLimitado,
	desinstalar,
	instalar
} from './almacenPrueba';

beforeAll(() => iniciarCore());
afterEach(desinstalar);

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

	it('a missing or unreadable list has nothing to push out', () => {
		expect(registrosDescartados(listas.pagares, { id: 'a' })).toEqual([]);
		memoria.setItem(listas.pagares, '{roto');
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
		const archivo = exportarAlmacen();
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
});
