import { describe, expect, it } from 'vitest';
import { esOscuro, leerPreferencia } from './preferencia';

describe('leerPreferencia', () => {
	it.each([
		[null, 'light'],
		['light', 'light'],
		['dark', 'dark'],
		['system', 'system'],
		['', 'light'],
		['DARK', 'light'],
		['"dark"', 'light'],
		[' dark', 'light'],
		['{}', 'light']
	] as const)('%j reads as %s', (texto, esperado) => {
		expect(leerPreferencia(texto)).toBe(esperado);
	});
});

describe('esOscuro', () => {
	it.each([
		['light', false, false],
		['light', true, false],
		['dark', false, true],
		['dark', true, true],
		['system', false, false],
		['system', true, true]
	] as const)('%s with system dark %s gives %s', (preferencia, sistema, esperado) => {
		expect(esOscuro(preferencia, sistema)).toBe(esperado);
	});
});
