import { afterEach, describe, expect, it, vi } from 'vitest';
import { escribir, escribirVarios, leerTexto, quitar } from './almacen';
import { AlmacenEnMemoria, AlmacenLimitado, desinstalar, instalar } from './almacenPrueba';
import {
	AlmacenDuradero,
	conCopiaDuradera,
	espacioBajo_bytes,
	leerCopia,
	type RespuestaAnfitrion
} from './duradero';

afterEach(desinstalar);

/** The host's side as the desktop answers it: one entry per key, "key\nvalue" bodies. */
class AnfitrionFalso {
	disco = new Map<string, string>();
	/** True while the disk copy is new: WebKit's store is still to be adopted. */
	nueva = false;
	/** The status every write answers with; null: the host cannot be asked. */
	fallo: number | null | undefined = undefined;
	alcanzable = true;
	libres = 10 * espacioBajo_bytes;
	/** Characters the disk holds before it is full. */
	capacidad = Infinity;
	/** Each write's action and key, in order. */
	pedidos: string[] = [];

	pedir = (accion: string, cuerpo?: string): RespuestaAnfitrion | null => {
		if (!this.alcanzable) return null;
		if (accion === 'leer') {
			const lineas = [...this.disco].map(
				([k, v]) => `${JSON.stringify(k)}\n${JSON.stringify(v)}\n`
			);
			return { estado: 200, texto: lineas.join(''), nueva: this.nueva };
		}
		if (this.fallo === null) return null;
		if (this.fallo !== undefined) return { estado: this.fallo, texto: 'No space left on device' };
		if (accion === 'adoptada') {
			this.nueva = false;
			return { estado: 200, texto: '' };
		}
		const [clave, valor] = (cuerpo ?? '').split('\n').map((l) => JSON.parse(l) as string);
		this.pedidos.push(`${accion} ${clave}`);
		if (accion === 'quitar') {
			this.disco.delete(clave);
		} else {
			const otros = [...this.disco].filter(([k]) => k !== clave);
			if (otros.reduce((n, [, v]) => n + v.length, valor.length) > this.capacidad)
				return { estado: 507, texto: 'No space left on device' };
			this.disco.set(clave, valor);
		}
		return { estado: 200, texto: String(this.libres) };
	};
}

function montar(cache = new AlmacenEnMemoria(), anfitrion = new AnfitrionFalso()) {
	const avisos: number[] = [];
	const duradero = new AlmacenDuradero(cache, anfitrion.pedir, (libres) => avisos.push(libres));
	instalar(duradero);
	return { cache, anfitrion, avisos };
}

describe('a save reaches the disk before it counts as done', () => {
	it('writes and removals land on the disk; WebKit keeps only what the first paint reads', () => {
		const { cache, anfitrion } = montar();
		expect(escribir('ventola:liquidaciones', '[{"id":"a"}]')).toBe('hecho');
		expect(escribirVarios([{ clave: 'ventola:tema', texto: 'dark' }])).toBe('hecho');
		expect(anfitrion.disco.get('ventola:liquidaciones')).toBe('[{"id":"a"}]');
		expect(leerTexto('ventola:liquidaciones')).toBe('[{"id":"a"}]');
		expect(cache.volcado()).toEqual({ 'ventola:tema': 'dark' });
		expect(quitar('ventola:tema')).toBe(true);
		expect(anfitrion.disco.has('ventola:tema')).toBe(false);
		expect(cache.getItem('ventola:tema')).toBeNull();
	});

	it('drafts are written without waiting for the disk; everything else waits', () => {
		const { anfitrion } = montar();
		expect(escribir('ventola:borrador:recibo', '{"form":{}}')).toBe('hecho');
		expect(escribir('ventola:recibos', '[]')).toBe('hecho');
		expect(quitar('ventola:borrador:recibo')).toBe(true);
		expect(anfitrion.pedidos).toEqual([
			'anotar ventola:borrador:recibo',
			'escribir ventola:recibos',
			'quitar ventola:borrador:recibo'
		]);
	});

	it.each([
		{ caso: 'disk full', fallo: 507, resultado: 'lleno' },
		{ caso: 'write error', fallo: 500, resultado: 'no-disponible' },
		{ caso: 'host gone', fallo: null, resultado: 'no-disponible' }
	] as const)('$caso: the save fails and the page and the disk keep the earlier value', (c) => {
		const { anfitrion } = montar();
		expect(escribir('ventola:recibos', 'antes')).toBe('hecho');
		anfitrion.fallo = c.fallo;
		expect(escribir('ventola:recibos', 'despues')).toBe(c.resultado);
		expect(escribir('ventola:nuevo', 'x')).toBe(c.resultado);
		expect(quitar('ventola:recibos')).toBe(false);
		expect(leerTexto('ventola:recibos')).toBe('antes');
		expect(leerTexto('ventola:nuevo')).toBeNull();
		expect(anfitrion.disco.get('ventola:recibos')).toBe('antes');
	});

	it('a group of writes rolls back on the disk too when one is refused', () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.capacidad = 60;
		montar(new AlmacenEnMemoria(), anfitrion);
		expect(escribir('ventola:a', 'viejo')).toBe('hecho');
		const resultado = escribirVarios([
			{ clave: 'ventola:a', texto: 'nuevo' },
			{ clave: 'ventola:b', texto: 'x'.repeat(100) }
		]);
		expect(resultado).toBe('lleno');
		expect(Object.fromEntries(anfitrion.disco)).toEqual({ 'ventola:a': 'viejo' });
		expect(leerTexto('ventola:a')).toBe('viejo');
	});

	it("WebKit's quota is no limit: the disk holds and hands back far more", () => {
		// A cache of 1,000 characters stands for WebKit's 5 MB.
		const primero = montar(new AlmacenLimitado(1000));
		const listas = ['ventola:recibos', 'ventola:proformas', 'ventola:movimientos'] as const;
		for (const clave of listas) expect(escribir(clave, clave.repeat(200))).toBe('hecho');
		const { cache } = montar(new AlmacenLimitado(1000), primero.anfitrion);
		for (const clave of listas) expect(leerTexto(clave)).toBe(clave.repeat(200));
		expect(cache.length).toBe(0);
	});

	it("without the host at start, the page reads WebKit's store and no write is confirmed", () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.alcanzable = false;
		const cache = new AlmacenEnMemoria();
		cache.setItem('ventola:emisor', '{"nombre":"Taller"}');
		montar(cache, anfitrion);
		expect(leerTexto('ventola:emisor')).toBe('{"nombre":"Taller"}');
		expect(escribir('ventola:recibos', 'x')).toBe('no-disponible');
		expect(cache.getItem('ventola:recibos')).toBeNull();
	});
});

describe('the disk copy is the store from the start', () => {
	/** WebKit's store after a crash: it missed the last save and the removal of the draft. */
	function cacheAtrasada(): AlmacenEnMemoria {
		const cache = new AlmacenEnMemoria();
		cache.setItem('ventola:recibos', '[{"id":"r","monto":100}]');
		cache.setItem('ventola:borrador:recibo', '{"id":"r","form":{"monto":100}}');
		cache.setItem('ventola:tema', 'light');
		cache.setItem('otra-cosa', '1');
		return cache;
	}

	it("a value the disk removed never comes back from WebKit's lagging store", () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.disco.set('ventola:recibos', '[{"id":"r","monto":150}]');
		anfitrion.disco.set('ventola:tema', 'dark');
		const { cache } = montar(cacheAtrasada(), anfitrion);
		expect(leerTexto('ventola:recibos')).toBe('[{"id":"r","monto":150}]');
		expect(leerTexto('ventola:borrador:recibo')).toBeNull();
		expect(Object.fromEntries(anfitrion.disco)).toEqual({
			'ventola:recibos': '[{"id":"r","monto":150}]',
			'ventola:tema': 'dark'
		});
		// WebKit's store agrees with the disk now, and keeps what is not the app's.
		expect(cache.volcado()).toEqual({ 'ventola:tema': 'dark', 'otra-cosa': '1' });
	});

	it("a new disk copy adopts what WebKit's store holds, once, without overwriting the disk", () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.nueva = true;
		anfitrion.disco.set('ventola:recibos', '[{"id":"r","monto":150}]');
		const { cache } = montar(cacheAtrasada(), anfitrion);
		expect(anfitrion.nueva).toBe(false);
		expect(Object.fromEntries(anfitrion.disco)).toEqual({
			'ventola:recibos': '[{"id":"r","monto":150}]',
			'ventola:borrador:recibo': '{"id":"r","form":{"monto":100}}',
			'ventola:tema': 'light'
		});
		expect(leerTexto('ventola:borrador:recibo')).toBe('{"id":"r","form":{"monto":100}}');
		expect(cache.volcado()).toEqual({ 'ventola:tema': 'light', 'otra-cosa': '1' });
	});

	it('an adoption the disk refused stays to do: the copy stays new and WebKit keeps its values', () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.nueva = true;
		anfitrion.capacidad = 30;
		const { cache } = montar(cacheAtrasada(), anfitrion);
		expect(anfitrion.nueva).toBe(true);
		expect(cache.getItem('ventola:borrador:recibo')).not.toBeNull();
		expect(leerTexto('ventola:recibos')).toBe('[{"id":"r","monto":100}]');
		anfitrion.capacidad = Infinity;
		montar(cacheAtrasada(), anfitrion);
		expect(anfitrion.nueva).toBe(false);
		expect(anfitrion.disco.get('ventola:borrador:recibo')).toBe('{"id":"r","form":{"monto":100}}');
	});

	it.each([
		{ caso: 'lone surrogate', texto: 'a\ud800b' },
		{ caso: 'newline and quotes', texto: 'línea 1\nlínea "2"\r\n' },
		{ caso: 'empty', texto: '' },
		{ caso: 'emoji and NUL', texto: '💵\u0000ñ' }
	])('$caso: the value comes back intact', ({ texto }) => {
		const primero = montar();
		expect(escribir('ventola:x', texto)).toBe('hecho');
		montar(new AlmacenEnMemoria(), primero.anfitrion);
		expect(leerTexto('ventola:x')).toBe(texto);
	});

	it('a damaged listing keeps unreadable values as their text, for the readers to keep aside', () => {
		const listado = [
			'"ventola:a"',
			'"1"',
			'{roto',
			'"2"',
			'"ventola:b"',
			'7',
			'"ventola:c"',
			'"3"',
			'"ventola:cortado"',
			'"[{\\"id\\":\\"a',
			''
		];
		expect(Object.fromEntries(leerCopia(listado.join('\n')))).toEqual({
			'ventola:a': '1',
			'ventola:b': '7',
			'ventola:c': '3',
			'ventola:cortado': '"[{\\"id\\":\\"a'
		});
	});
});

describe('space on the disk', () => {
	it('warns once when space runs low, and the save still counts', () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.libres = espacioBajo_bytes - 1;
		const { avisos } = montar(new AlmacenEnMemoria(), anfitrion);
		expect(escribir('ventola:a', '1')).toBe('hecho');
		expect(escribir('ventola:a', '2')).toBe('hecho');
		expect(avisos).toEqual([espacioBajo_bytes - 1]);
	});

	it('says nothing while there is room', () => {
		const { avisos } = montar();
		expect(escribir('ventola:a', '1')).toBe('hecho');
		expect(avisos).toEqual([]);
	});
});

describe('conCopiaDuradera', () => {
	it('leaves the store alone outside the desktop', () => {
		const memoria = new AlmacenEnMemoria();
		expect(conCopiaDuradera(memoria)).toBe(memoria);
		expect(conCopiaDuradera(null)).toBeNull();
	});

	it('on the desktop puts one durable copy in front of the store', () => {
		vi.stubGlobal('__VENTOLA_ESCRITORIO__', true);
		const memoria = new AlmacenEnMemoria();
		const envuelto = conCopiaDuradera(memoria);
		expect(envuelto).toBeInstanceOf(AlmacenDuradero);
		expect(conCopiaDuradera(memoria)).toBe(envuelto);
		// No host answers here (no XMLHttpRequest in the test runner): nothing is confirmed.
		expect(() => envuelto?.setItem('ventola:a', '1')).toThrow();
		expect(memoria.getItem('ventola:a')).toBeNull();
	});
});
