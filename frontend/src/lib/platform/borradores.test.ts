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
		const liquidacion = {
			form: { sueldo: '', motivo: 'renuncia' },
			abierto: 'abc',
			intactos: ['motivo']
		};
		expect(guardarBorrador('liquidacion', liquidacion)).toBe(true);
		expect(guardarBorrador('recibo', { form: { monto: 5 }, abierto: '', intactos: [] })).toBe(true);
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

	it.each([
		['an opened id that is not text', '{"form":{"sueldo":1},"abierto":7,"intactos":"fecha"}'],
		// Older drafts kept the id of any silent save: restored, they are new work.
		['an older draft with the id of a save', '{"form":{"sueldo":1},"id":"abc"}']
	])('%s reads as new work', (_caso, texto) => {
		memoria.setItem(claveBorrador('liquidacion'), texto);
		expect(leerBorrador('liquidacion')).toEqual({ form: { sueldo: 1 }, abierto: '', intactos: [] });
	});
});

describe('drafts when the store refuses', () => {
	it('a full store: the newer draft is refused and the older one does not come back', () => {
		const limitado = new AlmacenLimitado(100);
		instalar(limitado);
		const vacio = { abierto: '', intactos: [] };
		expect(guardarBorrador('liquidacion', { form: { sueldo: 1 }, ...vacio })).toBe(true);
		expect(guardarBorrador('liquidacion', { form: { nota: 'x'.repeat(100) }, ...vacio })).toBe(
			false
		);
		expect(leerBorrador('liquidacion')).toBeNull();
	});

	it.each([['ausente' as const], ['acceso-denegado' as const], [new AlmacenBloqueado()]])(
		'no usable store (%s): nothing throws, there is just no draft',
		(tipo) => {
			instalar(tipo);
			expect(guardarBorrador('liquidacion', { form: {}, abierto: '', intactos: [] })).toBe(false);
			expect(() => descartarBorrador('liquidacion')).not.toThrow();
			expect(leerBorrador('liquidacion')).toBeNull();
		}
	);
});
