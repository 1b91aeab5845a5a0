// A few cases through the real wasm module, so the native and web builds agree.
import { beforeAll, describe, expect, it } from 'vitest';
import {
	buscarHerramientas,
	cargarLista,
	enlacesLegales,
	eliminarRegistro,
	etiquetaTasa,
	exportarRespaldo,
	fechaHoy,
	fechaLarga,
	guardarRegistro,
	importarRespaldo,
	iniciarCore,
	leerNumero,
	leerRecientes,
	listaComas,
	montoEnLetras,
	nombreArchivo,
	nombreRespaldo,
	redondearCentavos,
	referenciasLegales,
	registrarReciente,
	registro,
	registroPlano,
	tasas,
	textoDinero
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
		// An unreadable list is started again, or "Seguir con…" would stay off for good.
		expect(registrarReciente('{roto', '/caja')).toBe('["/caja"]');
		expect(registrarReciente(null, '/historial')).toBeNull();
		expect(leerRecientes('{"a":1}')).toEqual([]);
	});

	it('survives values of the wrong type from untyped callers', () => {
		const suelto = buscarHerramientas as (x: unknown) => unknown[];
		expect(suelto(undefined)).toHaveLength(19);
		expect(suelto({ a: 1 })).toHaveLength(19);
		const registrar = registrarReciente as (a: unknown, b: unknown) => unknown;
		expect(registrar(42, 7)).toBeNull();
		expect(registrar(42, '/caja')).toBe('["/caja"]');
	});
});

describe('money, wording and rates through wasm', () => {
	it.each([
		[0.125, '$ 0.13'],
		[1.005, '$ 1.00'],
		[1234.5, '$ 1234.50'],
		[-5, '$ -5.00'],
		['12.5', '$ 12.50'],
		['', '$ 0.00'],
		[null, '$ 0.00'],
		// No amount at all reads as unreadable input does.
		[Infinity, '$ 0.00'],
		[-Infinity, '$ 0.00'],
		[NaN, '$ 0.00'],
		['1e400', '$ 0.00']
	])('textoDinero(%j) is %j', (valor, esperado) => {
		expect(textoDinero(valor)).toBe(esperado);
	});

	it.each([
		[0.999, 'un con 00/100 dólares'],
		[1521.3, 'mil quinientos veintiún con 30/100 dólares'],
		[1000001, 'un millón un con 00/100 dólares'],
		[2500000, 'dos millones quinientos mil con 00/100 dólares'],
		[Infinity, 'cero con 00/100 dólares'],
		[-Infinity, 'cero con 00/100 dólares'],
		[NaN, 'cero con 00/100 dólares']
	])('montoEnLetras(%j)', (monto, esperado) => {
		expect(montoEnLetras(monto)).toBe(esperado);
	});

	it('writes dates and reads numbers as the native core does', () => {
		expect(fechaLarga('2026-7-8')).toBe('8 de julio de 2026');
		expect(fechaLarga('2026-07')).toBe('2026-07');
		expect(fechaHoy(Date.UTC(2026, 5, 27, 0, 0))).toBe('2026-06-27');
		expect(fechaHoy(Date.UTC(2026, 5, 26, 23, 59))).toBe('2026-06-26');
		expect([' 7 ', '1,5', '2.500', '1e3', 'abc', ''].map(leerNumero)).toEqual([
			7, 1.5, 2500, 1000, 0, 0
		]);
		expect([1.005, 0.125, -0.125, (482 * 9.45) / 100].map(redondearCentavos)).toEqual([
			1, 0.13, -0.12, 45.55
		]);
		expect(tasas()).toMatchObject({ vigencia: '2026', sbu: 482, iessPersonal: 9.45 });
		expect(etiquetaTasa(tasas().iessPersonal)).toBe('9.45');
		expect(referenciasLegales().liquidacion.map((r) => r.art)).toHaveLength(8);
	});
});

describe('lists, file names and links through wasm', () => {
	it.each([
		['Excel, , ventas,', ['Excel', 'ventas']],
		['  uno ,dos  ', ['uno', 'dos']],
		[',,, ', []],
		['', []],
		[42, []]
	])('listaComas(%j)', (texto, piezas) => {
		expect((listaComas as (t: unknown) => string[])(texto)).toEqual(piezas);
	});

	it('names the files it hands over', () => {
		expect(nombreArchivo('liquidacion')).toBe('liquidacion-ventola.pdf');
	});

	it('names the backup file after the day it was made', () => {
		expect(nombreRespaldo('2026-07-08')).toBe('ventola-respaldo-2026-07-08.json');
		expect(nombreRespaldo(fechaHoy(Date.UTC(2026, 0, 2)))).toBe('ventola-respaldo-2026-01-02.json');
	});

	it('links the official texts the "Base legal" rows point to', () => {
		const enlaces = enlacesLegales();
		for (const url of Object.values(enlaces)) expect(url).toMatch(/^https:\/\/[^\s]+$/);
		const liquidacion = referenciasLegales().liquidacion;
		expect(liquidacion.find((r) => r.art === 'Art. 188')?.url).toBe(enlaces.codigoTrabajo);
		expect(liquidacion.find((r) => r.art === 'LOD Art. 51')?.url).toBe(enlaces.leyDiscapacidades);
		expect(referenciasLegales().proforma.every((r) => r.url === enlaces.sriFacturacion)).toBe(true);
	});
});

describe('Local store rules through wasm', () => {
	it('stores the same text JSON.stringify would, for awkward numbers too', () => {
		// JavaScript itself is the oracle: the wasm build has its own number writer.
		const numeros = [600, 0.1, 0.1 + 0.2, 1e21, 1e-7, 123456789.123, 5e-324, -0, 2 ** 60, 1 / 3];
		const registro = { id: 'x', numeros, nota: 'línea\n"comillas"\u0001', vacio: {} };
		expect(guardarRegistro('ventola:proformas', null, registro)).toEqual({
			texto: JSON.stringify([registro]),
			rescate: null
		});
	});

	it('saves, replaces by id, deletes and caps', () => {
		let texto: string | null = null;
		for (const r of [
			{ id: 'a', n: 1 },
			{ id: 'b', n: 2 },
			{ id: 'a', n: 3 }
		]) {
			texto = guardarRegistro('ventola:recibos', texto, r)?.texto ?? texto;
		}
		expect(cargarLista(texto)).toEqual([
			{ id: 'a', n: 3 },
			{ id: 'b', n: 2 }
		]);
		expect(eliminarRegistro(texto, 'a')).toEqual({ texto: '[{"id":"b","n":2}]', rescate: null });
		expect(eliminarRegistro(texto, '')).toBeNull();
		expect(guardarRegistro('ventola:recientes', null, { id: 'a' })).toBeNull();
	});

	it('round-trips a backup and refuses hostile files', () => {
		const almacen = {
			'ventola:emisor': '{"nombre":"Ñandú","ruc":"1790012345001"}',
			'ventola:cv': '[{"id":"c","n":-0.5}]',
			'ventola:movimientos': '[{"id":"1767225600000","monto":600}]'
		};
		const archivo = exportarRespaldo(almacen) ?? '';
		expect(JSON.parse(archivo).app).toBe('ventola');
		const escrituras = importarRespaldo(archivo, {});
		expect(Object.fromEntries((escrituras ?? []).map((e) => [e.clave, e.texto]))).toEqual(almacen);
		expect(importarRespaldo('[]', {})).toEqual([]);
		for (const hostil of ['42', 'no es json', '['.repeat(100000), '{"ventola:cv":{"a":1}}']) {
			expect(importarRespaldo(hostil, {})).toBeNull();
		}
		expect(exportarRespaldo({})).toBe('{\n  "app": "ventola",\n  "data": {}\n}');
	});
});
