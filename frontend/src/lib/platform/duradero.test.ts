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
	/** The status every write answers with; null: the host cannot be asked. */
	fallo: number | null | undefined = undefined;
	alcanzable = true;
	libres = 10 * espacioBajo_bytes;

	pedir = (accion: string, cuerpo?: string): RespuestaAnfitrion | null => {
		if (!this.alcanzable) return null;
		if (accion === 'leer') {
			const lineas = [...this.disco].map(
				([k, v]) => `${JSON.stringify(k)}\n${JSON.stringify(v)}\n`
			);
			return { estado: 200, texto: lineas.join('') };
		}
		if (this.fallo === null) return null;
		if (this.fallo !== undefined) return { estado: this.fallo, texto: 'No space left on device' };
		const [clave, valor] = (cuerpo ?? '').split('\n').map((l) => JSON.parse(l) as string);
		if (accion === 'quitar') this.disco.delete(clave);
		else this.disco.set(clave, valor);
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
	it('writes and removals land in the cache and on the disk', () => {
		const { cache, anfitrion } = montar();
		expect(escribir('ventola:liquidaciones', '[{"id":"a"}]')).toBe('hecho');
		expect(escribirVarios([{ clave: 'ventola:tema', texto: 'dark' }])).toBe('hecho');
		expect(anfitrion.disco.get('ventola:liquidaciones')).toBe('[{"id":"a"}]');
		expect(cache.getItem('ventola:tema')).toBe('dark');
		expect(quitar('ventola:tema')).toBe(true);
		expect(anfitrion.disco.has('ventola:tema')).toBe(false);
		expect(cache.getItem('ventola:tema')).toBeNull();
	});

	it.each([
		{ caso: 'disk full', fallo: 507, resultado: 'lleno' },
		{ caso: 'write error', fallo: 500, resultado: 'no-disponible' },
		{ caso: 'host gone', fallo: null, resultado: 'no-disponible' }
	] as const)('$caso: the save fails and both copies keep the earlier value', (c) => {
		const { cache, anfitrion } = montar();
		expect(escribir('ventola:recibos', 'antes')).toBe('hecho');
		anfitrion.fallo = c.fallo;
		expect(escribir('ventola:recibos', 'despues')).toBe(c.resultado);
		expect(escribir('ventola:nuevo', 'x')).toBe(c.resultado);
		expect(quitar('ventola:recibos')).toBe(false);
		expect(cache.getItem('ventola:recibos')).toBe('antes');
		expect(cache.getItem('ventola:nuevo')).toBeNull();
		expect(anfitrion.disco.get('ventola:recibos')).toBe('antes');
	});

	it('a group of writes rolls back on the disk too when one is refused', () => {
		const { anfitrion } = montar(new AlmacenLimitado(60));
		expect(escribir('ventola:a', 'viejo')).toBe('hecho');
		const resultado = escribirVarios([
			{ clave: 'ventola:a', texto: 'nuevo' },
			{ clave: 'ventola:b', texto: 'x'.repeat(100) }
		]);
		expect(resultado).toBe('lleno');
		expect(Object.fromEntries(anfitrion.disco)).toEqual({ 'ventola:a': 'viejo' });
	});

	it('a value the cache refuses never reaches the disk', () => {
		const { anfitrion } = montar(new AlmacenLimitado(30));
		expect(escribir('ventola:a', 'x'.repeat(100))).toBe('lleno');
		expect(anfitrion.disco.size).toBe(0);
	});

	it('without the host at start, no write is confirmed', () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.alcanzable = false;
		const { cache } = montar(new AlmacenEnMemoria(), anfitrion);
		expect(escribir('ventola:recibos', 'x')).toBe('no-disponible');
		expect(cache.getItem('ventola:recibos')).toBeNull();
	});
});

describe('the disk copy is loaded over the cache at start', () => {
	it('the disk wins, cache-only keys are adopted, other keys are left alone', () => {
		const anfitrion = new AnfitrionFalso();
		anfitrion.disco.set('ventola:liquidaciones', 'confirmado');
		anfitrion.disco.set('ventola:recibos', 'solo-en-disco');
		const cache = new AlmacenEnMemoria();
		cache.setItem('ventola:liquidaciones', 'atrasado');
		cache.setItem('ventola:tema', 'dark');
		cache.setItem('otra-cosa', '1');
		montar(cache, anfitrion);
		expect(leerTexto('ventola:liquidaciones')).toBe('confirmado');
		expect(leerTexto('ventola:recibos')).toBe('solo-en-disco');
		expect(Object.fromEntries(anfitrion.disco)).toEqual({
			'ventola:liquidaciones': 'confirmado',
			'ventola:recibos': 'solo-en-disco',
			'ventola:tema': 'dark'
		});
		expect(cache.getItem('otra-cosa')).toBe('1');
	});

	it.each([
		{ caso: 'lone surrogate', texto: 'a\ud800b' },
		{ caso: 'newline and quotes', texto: 'línea 1\nlínea "2"\r\n' },
		{ caso: 'empty', texto: '' },
		{ caso: 'emoji and NUL', texto: '💵\u0000ñ' }
	])('$caso: the value comes back intact', ({ texto }) => {
		const primero = montar();
		expect(escribir('ventola:x', texto)).toBe('hecho');
		const { cache } = montar(new AlmacenEnMemoria(), primero.anfitrion);
		expect(cache.getItem('ventola:x')).toBe(texto);
	});

	it('a damaged listing yields only its readable entries', () => {
		const listado = [
			'"ventola:a"',
			'"1"',
			'{roto',
			'"2"',
			'"ventola:b"',
			'7',
			'"ventola:c"',
			'"3"',
			''
		];
		expect(Object.fromEntries(leerCopia(listado.join('\n')))).toEqual({
			'ventola:a': '1',
			'ventola:c': '3'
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
