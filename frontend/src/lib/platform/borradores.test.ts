import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { claveBorrador } from './almacen';
import {
	AlmacenBloqueado,
	AlmacenEnMemoria,
	AlmacenLimitado,
	desinstalar,
	instalar
} from './almacenPrueba';
import { descartarBorrador, guardarBorrador, leerBorrador } from './borradores';

afterEach(desinstalar);

describe('drafts', () => {
	let memoria: AlmacenEnMemoria;
	beforeEach(() => {
		memoria = new AlmacenEnMemoria();
		instalar(memoria);
	});

	it('one per tool: kept, read back and discarded on their own', () => {
		const liquidacion = { form: { sueldo: '', motivo: 'renuncia' }, id: 'abc' };
		expect(guardarBorrador('liquidacion', liquidacion)).toBe(true);
		expect(guardarBorrador('recibo', { form: { monto: 5 }, id: '' })).toBe(true);
		expect(leerBorrador('liquidacion')).toEqual(liquidacion);
		descartarBorrador('recibo');
		expect(leerBorrador('recibo')).toBeNull();
		expect(leerBorrador('liquidacion')).toEqual(liquidacion);
	});

	it.each([
		['not JSON', '{roto'],
		['not an object', '"texto"'],
		['null', 'null'],
		['no form', '{"id":"a"}'],
		['a form that is a list', '{"form":[1],"id":"a"}']
	])('a damaged draft (%s) reads as none', (_caso, texto) => {
		memoria.setItem(claveBorrador('liquidacion'), texto);
		expect(leerBorrador('liquidacion')).toBeNull();
	});

	it('an id that is not text reads as a draft never saved', () => {
		memoria.setItem(claveBorrador('liquidacion'), '{"form":{"sueldo":1},"id":7}');
		expect(leerBorrador('liquidacion')).toEqual({ form: { sueldo: 1 }, id: '' });
	});
});

describe('drafts when the store refuses', () => {
	it('a full store: the newer draft is refused and the older one does not come back', () => {
		const limitado = new AlmacenLimitado(100);
		instalar(limitado);
		expect(guardarBorrador('liquidacion', { form: { sueldo: 1 }, id: '' })).toBe(true);
		expect(guardarBorrador('liquidacion', { form: { nota: 'x'.repeat(100) }, id: '' })).toBe(false);
		expect(leerBorrador('liquidacion')).toBeNull();
	});

	it.each([['ausente' as const], ['acceso-denegado' as const], [new AlmacenBloqueado()]])(
		'no usable store (%s): nothing throws, there is just no draft',
		(tipo) => {
			instalar(tipo);
			expect(guardarBorrador('liquidacion', { form: {}, id: '' })).toBe(false);
			expect(() => descartarBorrador('liquidacion')).not.toThrow();
			expect(leerBorrador('liquidacion')).toBeNull();
		}
	);
});
