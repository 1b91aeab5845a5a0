import { describe, expect, it } from 'vitest';
import { fechaDeTexto, textoDeFecha } from './fecha';
import { leerNumero, textoNumero } from './numero';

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
		['1.234', 1.234],
		['', ''],
		['   ', '']
	] as const)('%j reads as %j', (texto, esperado) => {
		expect(leerNumero(texto)).toBe(esperado);
	});

	it.each([
		'abc',
		'600,50,1',
		'6o0',
		'1.23,4',
		'1,234,5',
		'.',
		'-',
		'1e3',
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
});
