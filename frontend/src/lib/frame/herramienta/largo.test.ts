// The notice a field shows when its text is past the module's size limits.
import { beforeAll, describe, expect, it } from 'vitest';
import { iniciarCore, limitesEntrada, listaComas } from '$lib/core';
import { avisoLargo } from './largo';

beforeAll(() => iniciarCore());

describe('avisoLargo', () => {
	it('says nothing for a text or list up to its limit', () => {
		const { texto, lista } = limitesEntrada();
		expect(avisoLargo('x'.repeat(texto))).toBeUndefined();
		expect(avisoLargo('a, '.repeat(lista / 3), 'lista')).toBeUndefined();
		expect(avisoLargo('')).toBeUndefined();
		expect(avisoLargo(600)).toBeUndefined();
		expect(avisoLargo(undefined, 'lista')).toBeUndefined();
	});

	it('names the size and the limit, in Spanish, one character past it', () => {
		const { texto, lista } = limitesEntrada();
		expect(avisoLargo('x'.repeat(lista + 1), 'lista')).toBe(
			'Esta lista es demasiado larga: tiene 100.001 caracteres y el máximo es 100.000. Acórtala para poder usarla.'
		);
		expect(lista).toBe(100_000);
		const aviso = avisoLargo('x'.repeat(texto + 1));
		expect(aviso).toMatch(
			/^Este texto es demasiado largo: tiene [\d.]+ caracteres y el máximo es [\d.]+\. Acórtalo para poder usarlo\.$/
		);
		// A list under the text limit is still past the list's own.
		expect(avisoLargo('x'.repeat(lista + 1))).toBeUndefined();
	});

	it('flags exactly what the module refuses', () => {
		const { lista } = limitesEntrada();
		for (const largo of [lista, lista + 1]) {
			const texto = 'a,'.repeat(largo / 2) + (largo % 2 ? 'b' : '');
			const refusado = listaComas(texto).length === 0;
			expect(avisoLargo(texto, 'lista') !== undefined).toBe(refusado);
		}
	});
});
