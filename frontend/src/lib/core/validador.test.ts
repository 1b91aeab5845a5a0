// The validator and calendar exports through the real wasm module: values a
// form, a paste or a fetched answer may hold must be read leniently, keep
// their shape and never take the module down.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import {
	agruparFeriados,
	celdasMes,
	diaVencimiento,
	digitoMod11,
	feriadosAnio,
	feriadosIncluidos,
	iniciarCore,
	limpiarNumero,
	textoVencimiento,
	validarIdentificacion,
	vistasMes,
	type GrupoFeriados
} from './index';

beforeAll(() => iniciarCore());

describe('validarIdentificacion', () => {
	it('explains a complete cédula and gives its card', () => {
		const v = validarIdentificacion('cedula', '2450123456');
		expect(v).toEqual({
			valido: true,
			veredicto: 'Cédula válida',
			explicacion: [
				{ ok: true, texto: 'Dígitos 1-2 (24): provincia de Santa Elena' },
				{ ok: true, texto: 'Dígito 3 (5): persona natural' },
				{ ok: true, texto: 'Dígito verificador: correcto' }
			],
			provincia: 'Santa Elena',
			tipo: 'Persona natural'
		});
	});

	it.each([
		['ruc', '2460001231001', false, 'Termina en 1001: establecimiento correcto'],
		['ruc', '2490123450001', true, 'Termina en 001: establecimiento correcto'],
		['ruc', '2450123456002', false, 'Termina en 002: establecimiento inesperado']
	] as const)('%s %s valid=%s', (modo, numero, valido, sufijo) => {
		const v = validarIdentificacion(modo, numero);
		expect(v.valido).toBe(valido);
		expect(v.explicacion.map((l) => l.texto)).toContain(sufijo);
		expect(v.veredicto).toBe(valido ? 'RUC válido' : 'RUC no válido');
	});

	it('reads hostile or missing arguments as an empty cédula', () => {
		const vacio = { valido: false, veredicto: '', explicacion: [], provincia: '', tipo: '' };
		for (const numero of [undefined, null, 1712345678, {}, ['17']]) {
			expect(validarIdentificacion('cedula', numero as never)).toEqual(vacio);
		}
		// An unknown mode is the default, cédula.
		expect(validarIdentificacion('pasaporte' as never, '2450123456').veredicto).toBe(
			'Cédula válida'
		);
	});
});

describe('limpiarNumero and digitoMod11', () => {
	it.each([
		['17-1234 5678', 'cedula', '1712345678'],
		['2450.1234.5600.1999', 'ruc', '2450123456001'],
		['abc', 'ruc', ''],
		['١٢٣', 'cedula', '']
	] as const)('%j in %s keeps %j', (texto, modo, limpio) => {
		expect(limpiarNumero(texto, modo)).toBe(limpio);
	});

	it('gives the digit, 0 for remainder 0 and null where none is valid', () => {
		const privada = [4, 3, 2, 7, 6, 5, 4, 3, 2];
		expect(digitoMod11('24600012', [3, 2, 7, 6, 5, 4, 3, 2])).toBe(3);
		expect(digitoMod11('249012345', privada)).toBe(0);
		expect(digitoMod11('249012306', privada)).toBeNull();
		expect(digitoMod11('24', privada)).toBeNull();
		// No coefficients to weigh the digits with: no check digit either.
		expect(digitoMod11('249012345', 'no' as never)).toBeNull();
		expect(digitoMod11('249012345', [] as never)).toBeNull();
		const extremo = digitoMod11('249012345', [1e308, NaN, -5, Infinity] as never);
		expect(extremo === null || (Number.isInteger(extremo) && extremo >= 0 && extremo <= 9)).toBe(
			true
		);
	});
});

describe('calendar', () => {
	it('reads the ninth digit as the choice holds it, else as 1', () => {
		expect([1, '9', 0, '0', 'x', 12, null].map((n) => diaVencimiento(n as never))).toEqual([
			10, 26, 28, 28, 10, 10, 10
		]);
		expect(textoVencimiento('0')).toEqual({
			inicio: 'Tu declaración mensual (IVA y retenciones) vence hasta el',
			dia: 'día 28',
			fin: 'del mes siguiente.'
		});
	});

	it('groups a recurring name by month and lays out the views', () => {
		const grupos = agruparFeriados([
			{ date: '2027-02-08', nombre: 'Carnaval' },
			{ date: '2027-02-09', nombre: 'Carnaval' },
			{ date: '2027-11-08', nombre: 'Carnaval' },
			{ date: '2027-00-05', nombre: 'Roto' },
			{ date: 'basura', nombre: 'Roto' }
		]);
		expect(grupos).toEqual([
			{ mes: 1, dias: [8, 9], nombre: 'Carnaval', icono: 'drama' },
			{ mes: 10, dias: [8], nombre: 'Carnaval', icono: 'drama' }
		]);
		const [febrero] = vistasMes(2027, grupos);
		expect(febrero.nombre).toBe('Febrero');
		expect(febrero.mapa).toEqual({ '8': 'Carnaval', '9': 'Carnaval' });
		// 1 February 2027 is a Monday: no blanks.
		expect(febrero.celdas[0]).toBe(1);
		expect(celdasMes(2028, 1)).toEqual([null, ...Array.from({ length: 29 }, (_, i) => i + 1)]);
	});

	it('survives answers that are not lists and falls back as the screen needs', () => {
		for (const malo of [null, 'x', { feriados: 3 }, [1, null, 'x']]) {
			expect(agruparFeriados(malo as never)).toEqual([]);
			expect(vistasMes(2026, malo as never)).toEqual([]);
		}
		expect(vistasMes(2026, feriadosIncluidos())).toHaveLength(8);
		expect(feriadosAnio(2026, []).grupos).toEqual(feriadosIncluidos());
		expect(feriadosAnio(2027, null as never)).toEqual({
			grupos: [],
			aviso: 'No se pudieron cargar los feriados de 2027. Revisa tu conexión.'
		});
		expect(celdasMes('x' as never, 99)).toEqual([]);
		expect(vistasMes(1e300, [{ mes: 0, dias: [1], nombre: 'A' }] as GrupoFeriados[])).toHaveLength(
			1
		);
	});

	// Lists cross in one text each way: a name that holds the separators, odd
	// values where numbers go and elements JSON would drop must all come out as
	// the JSON reading gave them.
	const raros = [
		{
			caso: 'a name with NUL, accents and emoji',
			registros: [{ date: '2027-05-01', nombre: 'Día\u0000del\u0000\u0001Trabajo 🎉' }],
			grupos: [
				{ mes: 4, dias: [1], nombre: 'Día\u0000del\u0000\u0001Trabajo 🎉', icono: 'hard-hat' }
			]
		},
		{
			caso: 'a record without a text date or name, and elements that are not records',
			registros: [
				{ date: 20270501, nombre: 'A' },
				{ date: '2027-05-02', nombre: 7 },
				[{ date: '2027-05-03', nombre: 'B' }],
				null,
				'2027-05-04'
			],
			grupos: [{ mes: 4, dias: [2], nombre: '', icono: 'calendar-check' }]
		}
	];
	for (const { caso, registros, grupos } of raros) {
		it(`reads ${caso} as JSON would`, () => {
			expect(agruparFeriados(registros as never)).toEqual(grupos);
			expect(feriadosAnio(2027, registros as never).grupos).toEqual(grupos);
		});
	}

	it('reads a list it cannot walk (a getter that throws, a proxy) as no list, and goes on', () => {
		vi.spyOn(console, 'error').mockImplementation(() => {});
		// A record and a group, each with the member the calendar reads behind a getter that throws.
		const trampa = { nombre: 'Trampa', dias: [2] };
		for (const miembro of ['date', 'mes']) {
			Object.defineProperty(trampa, miembro, {
				enumerable: true,
				get() {
					throw new Error('no');
				}
			});
		}
		const proxy = new Proxy([{ date: '2027-01-01', nombre: 'A' }], {
			get() {
				throw new Error('no');
			}
		});
		for (const malo of [[trampa], proxy]) {
			expect(agruparFeriados(malo as never)).toEqual([]);
			expect(vistasMes(2027, malo as never)).toEqual(vistasMes(2027, null as never));
			expect(feriadosAnio(2027, malo as never)).toEqual(feriadosAnio(2027, null as never));
		}
		expect(agruparFeriados([{ date: '2027-12-25', nombre: 'Navidad' }])).toHaveLength(1);
	});

	it('reads groups leniently: numerals as text, non-finite as nothing, holes as day 0', () => {
		const grupos = [
			{ mes: '4', dias: ['1', 2.9, Infinity, null, 'x'], nombre: 'Mayo', icono: 7 },
			{ mes: NaN, dias: 'no', nombre: null },
			{ mes: 11, dias: [25], nombre: 'Navidad', icono: 'gift' }
		];
		const vistas = vistasMes(2027, grupos as never);
		expect(vistas.map((v) => [v.mes, v.dias, v.feriados])).toEqual([
			[0, [], [{ mes: 0, dias: [], nombre: '', icono: 'calendar-check' }]],
			[4, [0, 1, 2], [{ mes: 4, dias: [1, 2, 0, 0, 0], nombre: 'Mayo', icono: 'calendar-check' }]],
			[11, [25], [{ mes: 11, dias: [25], nombre: 'Navidad', icono: 'gift' }]]
		]);
		expect(vistas[2].mapa).toEqual({ '25': 'Navidad' });
	});
});
