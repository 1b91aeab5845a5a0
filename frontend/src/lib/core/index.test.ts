// A few cases through the real wasm module, so the native and web builds agree.
import { beforeAll, describe, expect, it } from 'vitest';
import {
	buscarHerramientas,
	iniciarCore,
	leerRecientes,
	registrarReciente,
	registro,
	registroPlano
} from './index';

beforeAll(() => iniciarCore());

describe('core facade', () => {
	it('exposes the registry as plain values', () => {
		expect(registro().map((g) => g.titulo)).toEqual([
			'Documentos',
			'Laboral',
			'Cálculos y fechas',
			'Negocio',
			'Empleo'
		]);
		expect(registroPlano()).toHaveLength(19);
		expect(registroPlano()[13]).toEqual({
			label: 'Validador cédula y RUC',
			to: '/validador',
			icon: 'badge-check',
			keywords: 'validar cedula ruc digito verificador identificacion'
		});
	});

	it.each([
		['arriendo', ['Contratos']],
		['nda', ['Contratos', 'Calendario']],
		['iva', ['Proforma', 'Calculadoras']],
		['xyz', []],
		['cedula', ['Validador cédula y RUC']],
		[' CÉDULA ', ['Validador cédula y RUC']]
	])('palette matches %j', (consulta, etiquetas) => {
		expect(buscarHerramientas(consulta).map((h) => h.label)).toEqual(etiquetas);
	});

	it('records and reads recents, refusing bad values', () => {
		let guardado: string | null = null;
		for (const ruta of ['/nomina', '/caja', '/nomina']) {
			guardado = registrarReciente(guardado, ruta) ?? guardado;
		}
		expect(guardado).toBe('["/nomina","/caja"]');
		expect(leerRecientes(guardado)).toEqual(['/nomina', '/caja']);
		expect(registrarReciente('{roto', '/caja')).toBeNull();
		expect(registrarReciente(null, '/historial')).toBeNull();
		expect(leerRecientes('{"a":1}')).toEqual([]);
	});

	it('survives values of the wrong type from untyped callers', () => {
		const suelto = buscarHerramientas as (x: unknown) => unknown[];
		expect(suelto(undefined)).toHaveLength(19);
		expect(suelto({ a: 1 })).toHaveLength(19);
		const registrar = registrarReciente as (a: unknown, b: unknown) => unknown;
		expect(registrar(42, 7)).toBeNull();
	});
});
