import { afterEach, describe, expect, it } from 'vitest';
import { escribir, escribirTexto, escribirVarios, leerTexto } from './almacen';
import {
	AlmacenBloqueado,
	AlmacenEnMemoria,
	AlmacenLimitado,
	desinstalar,
	instalar
} from './almacenPrueba';

afterEach(desinstalar);

describe('almacen when the store cannot be used', () => {
	const casos = [
		{ caso: 'no storage at all', almacen: () => instalar('ausente') },
		{ caso: 'getter throws SecurityError', almacen: () => instalar('acceso-denegado') },
		{ caso: 'every call throws', almacen: () => instalar(new AlmacenBloqueado()) }
	];

	it.each(casos)('$caso: reads null and reports the write as failed', ({ almacen }) => {
		almacen();
		expect(leerTexto('ventola:tema')).toBeNull();
		expect(escribirTexto('ventola:tema', 'dark')).toBe(false);
		expect(escribir('ventola:tema', 'dark')).toBe('no-disponible');
		expect(escribirVarios([{ clave: 'ventola:tema', texto: 'dark' }])).toBe('no-disponible');
	});
});

describe('almacen with a working store', () => {
	it('reads back what it wrote and null for a missing key', () => {
		const memoria = new AlmacenEnMemoria();
		instalar(memoria);
		expect(leerTexto('ventola:recientes')).toBeNull();
		expect(escribirTexto('ventola:recientes', '["/caja"]')).toBe(true);
		expect(leerTexto('ventola:recientes')).toBe('["/caja"]');
		expect(memoria.getItem('ventola:recientes')).toBe('["/caja"]');
	});

	it('a full store refuses the write, says so and keeps the previous value', () => {
		const lleno = new AlmacenLimitado(40);
		instalar(lleno);
		expect(escribir('ventola:tema', 'light')).toBe('hecho');
		expect(escribir('ventola:tema', 'x'.repeat(40))).toBe('lleno');
		expect(escribirTexto('ventola:tema', 'x'.repeat(40))).toBe(false);
		expect(leerTexto('ventola:tema')).toBe('light');
	});

	it('a refused value among several puts back the ones already written', () => {
		const memoria = new AlmacenLimitado(100);
		instalar(memoria);
		memoria.setItem('ventola:a', 'viejo');
		const antes = memoria.volcado();
		const resultado = escribirVarios([
			{ clave: 'ventola:a', texto: 'nuevo' },
			{ clave: 'ventola:b', texto: 'creado' },
			{ clave: 'ventola:c', texto: 'x'.repeat(100) }
		]);
		expect(resultado).toBe('lleno');
		expect(memoria.volcado()).toEqual(antes);

		expect(escribirVarios([{ clave: 'ventola:b', texto: 'creado' }])).toBe('hecho');
		expect(memoria.volcado()).toEqual({ ...antes, 'ventola:b': 'creado' });
	});
});
