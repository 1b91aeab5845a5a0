import { beforeAll, describe, expect, it } from 'vitest';
import { iniciarCore, leerNumero as leerNumeroCore } from '$lib/core';
import { numeroPantalla } from '$lib/platform/moneda';
import { fechaDeTexto, fechaPegada, textoDeFecha } from './fecha';
import { lecturaNumero, leerNumero, textoNumero } from './numero';

beforeAll(() => iniciarCore());

describe('leerNumero', () => {
	it.each([
		['600,50', 600.5],
		['600.50', 600.5],
		[' 600 ', 600],
		['0', 0],
		[',5', 0.5],
		['600,', 600],
		['-30', -30],
		['1.234,56', 1234.56],
		['1,234.56', 1234.56],
		['1.234.567', 1234567],
		// A point before exactly three digits groups thousands, as amounts are written here.
		['1.234', 1234],
		['1.150', 1150],
		['2.500', 2500],
		['1.500', 1500],
		['1.150,00', 1150],
		// A comma is the decimal mark unless a point follows it.
		['1,150', 1.15],
		['1,150.00', 1150],
		// Any other point is the decimal mark.
		['600.5', 600.5],
		['1.2345', 1.2345],
		['0.150', 0.15],
		['1 150', 1150],
		['', ''],
		['   ', '']
	] as const)('%j reads as %j', (texto, esperado) => {
		expect(leerNumero(texto)).toBe(esperado);
		// The documents read a typed text (a hand-off) by the same rule.
		expect(leerNumeroCore(texto)).toBe(esperado === '' ? 0 : esperado);
	});

	it.each([
		['1.150', true],
		['1,150.00', true],
		['1.234.567,5', true],
		['600.50', false],
		['1,150', false],
		['1150', false],
		['1 150', false]
	])('%j tells whether a mark grouped thousands: %j', (texto, agrupado) => {
		expect(lecturaNumero(texto).agrupado).toBe(agrupado);
	});

	it('writes the value read as amounts are written here', () => {
		expect(numeroPantalla(1150)).toBe('1.150,00');
		expect(numeroPantalla(1234567.5)).toBe('1.234.567,50');
	});

	it.each([
		'abc',
		'600,50,1',
		'6o0',
		'1.23,4',
		'1,234,5',
		'.',
		'-',
		'1e',
		// Nobody types an amount with an exponent: "1e308" is a slip, not a salary.
		'1e3',
		'1e308',
		'1,5e3',
		'12,3.4',
		'NaN',
		'$600'
	])('%j is unreadable', (texto) => {
		expect(leerNumero(texto)).toBeNull();
	});

	it('gives back what the field shows', () => {
		for (const valor of [0, 482, 600.5, '' as const]) {
			expect(leerNumero(textoNumero(valor))).toBe(valor);
		}
	});
});

describe('fechas', () => {
	it('round-trips real dates', () => {
		for (const texto of ['2025-06-30', '2024-02-29', '0999-01-01', '2022-03-15']) {
			expect(textoDeFecha(fechaDeTexto(texto))).toBe(texto);
		}
	});

	it.each([
		'',
		'2025-02-30',
		'2023-02-29',
		'2025-13-01',
		'2025-6-30',
		'30/06/2025',
		'2025-06-30T00'
	])('%j is no date', (texto) => {
		expect(fechaDeTexto(texto)).toBeUndefined();
		expect(textoDeFecha(fechaDeTexto(texto))).toBe('');
	});

	it.each([
		['30/06/2025', { anio: 2025, mes: 6, dia: 30 }],
		['30-06-2025', { anio: 2025, mes: 6, dia: 30 }],
		['30.06.2025', { anio: 2025, mes: 6, dia: 30 }],
		['2025-06-30', { anio: 2025, mes: 6, dia: 30 }],
		[' 3/6/2025\n', { anio: 2025, mes: 6, dia: 3 }],
		// The field itself flags a day its month lacks.
		['31/02/2026', { anio: 2026, mes: 2, dia: 31 }]
	])('pasted %j is %j', (texto, esperado) => {
		expect(fechaPegada(texto)).toEqual(esperado);
	});

	it.each(['', '00/00/0000', '32/01/2025', '15/13/2025', '30/06/25', '2025/06/30', 'ayer'])(
		'pasted %j is no date',
		(texto) => {
			expect(fechaPegada(texto)).toBeUndefined();
		}
	);
});
