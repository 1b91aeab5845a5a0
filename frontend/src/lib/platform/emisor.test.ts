// The issuer profile as the screens read and write it, over a Storage double
// and the real core, with the store failures a user can meet.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { iniciarCore } from '$lib/core';
import {
	AlmacenBloqueado,
	AlmacenEnMemoria,
	AlmacenLimitado,
	desinstalar,
	instalar
} from './almacenPrueba';
import { camposDelEmisor, emisorVacio, guardarEmisor } from './emisor';

const avisos = vi.hoisted(() => [] as { titulo: string; descripcion?: string; color: string }[]);
vi.mock('$lib/frame/avisos', () => ({
	avisar: (aviso: (typeof avisos)[number]) => avisos.push(aviso)
}));

const clave = 'ventola:emisor';

beforeAll(() => iniciarCore());
beforeEach(() => (avisos.length = 0));
afterEach(desinstalar);

describe('camposDelEmisor', () => {
	it.each([
		['nothing stored', null, {}],
		['not JSON', '{nombre:', {}],
		['not an object', '["Taller"]', {}],
		['no name', '{"ruc":"1790012345001"}', {}],
		['a name', '{"nombre":"Taller Díaz","ruc":"1790012345001"}', { emisor: 'Taller Díaz' }]
	])('the receipt takes the name: %s', (_caso, almacenado, esperado) => {
		const memoria = new AlmacenEnMemoria();
		if (almacenado !== null) memoria.setItem(clave, almacenado);
		instalar(memoria);
		expect(camposDelEmisor('recibo')).toEqual(esperado);
	});

	it('the proforma takes the whole profile over an empty block, added keys kept', () => {
		const memoria = new AlmacenEnMemoria();
		memoria.setItem(
			clave,
			'{"nombre":"Taller Díaz","logo":"data:image/png;base64,AA==","web":"x.ec"}'
		);
		instalar(memoria);
		expect(camposDelEmisor('proforma')).toEqual({
			emisor: {
				...emisorVacio(),
				nombre: 'Taller Díaz',
				logo: 'data:image/png;base64,AA==',
				web: 'x.ec'
			}
		});
	});

	it('a store that cannot be reached reads as no profile', () => {
		instalar(new AlmacenBloqueado());
		expect(camposDelEmisor('proforma')).toEqual({});
	});
});

describe('guardarEmisor', () => {
	const bloque = { ...emisorVacio(), nombre: 'Taller Díaz', logo: 'data:image/png;base64,AAAA' };

	it('stores what was filled in, logo included, without a notice', () => {
		const memoria = new AlmacenEnMemoria();
		instalar(memoria);
		expect(guardarEmisor(bloque, emisorVacio())).toBe('hecho');
		expect(JSON.parse(memoria.getItem(clave)!)).toEqual({
			nombre: 'Taller Díaz',
			logo: 'data:image/png;base64,AAAA'
		});
		expect(avisos).toEqual([]);
	});

	it('writes only what changed on the screen, over the profile as stored now', () => {
		const memoria = new AlmacenEnMemoria();
		instalar(memoria);
		const alAbrirse = { ...bloque, telefono: '0991' };
		// Changed elsewhere while the screen was open: a new logo and phone.
		const otraPantalla = { ...bloque, telefono: '0992', logo: 'data:image/png;base64,BBBB' };
		memoria.setItem(clave, JSON.stringify(otraPantalla));

		expect(guardarEmisor({ ...alAbrirse }, alAbrirse)).toBe('hecho');
		expect(JSON.parse(memoria.getItem(clave)!)).toEqual(otraPantalla);

		expect(guardarEmisor({ ...alAbrirse, nombre: 'Taller Díaz e Hijos' }, alAbrirse)).toBe('hecho');
		expect(JSON.parse(memoria.getItem(clave)!)).toEqual({
			...otraPantalla,
			nombre: 'Taller Díaz e Hijos'
		});
	});

	it.each([
		['full', () => new AlmacenLimitado(80), 'lleno', /espacio de almacenamiento está lleno/],
		['blocked', () => new AlmacenBloqueado(), 'no-disponible', /no permite guardar/]
	])('a %s store keeps the old profile and says so', (_caso, crear, resultado, motivo) => {
		const almacen = crear();
		AlmacenEnMemoria.prototype.setItem.call(almacen, clave, '{"nombre":"Antes"}');
		const previo = almacen.volcado();
		instalar(almacen);
		const largo = { ...bloque, direccion: 'Av. Amazonas '.repeat(10) };
		expect(guardarEmisor(largo, emisorVacio())).toBe(resultado);
		expect(almacen.volcado()).toEqual(previo);
		expect(avisos).toHaveLength(1);
		expect(avisos[0]).toMatchObject({
			titulo: 'No se guardaron tus datos de emisor',
			color: 'error'
		});
		expect(avisos[0].descripcion).toMatch(motivo);
		expect(avisos[0].descripcion).toMatch(/El documento sigue con los datos de esta pantalla\.$/);
	});
});
