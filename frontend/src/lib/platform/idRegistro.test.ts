import { afterEach, describe, expect, it, vi } from 'vitest';
import { IdRegistro, nuevoIdRegistro } from './idRegistro';

const uuidV4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

afterEach(() => {
	vi.unstubAllGlobals();
	vi.useRealTimers();
});

describe('nuevoIdRegistro by the random source available', () => {
	const cripto = globalThis.crypto; // the stubs below replace the global
	const sinRandomUuid = { getRandomValues: cripto.getRandomValues.bind(cripto) };
	const casos = [
		{ caso: 'crypto.randomUUID', cripto, forma: uuidV4 },
		{ caso: 'only getRandomValues (insecure page)', cripto: sinRandomUuid, forma: uuidV4 },
		{ caso: 'no crypto at all', cripto: undefined, forma: /^1767225600000$/ }
	];

	it.each(casos)('$caso', ({ cripto, forma }) => {
		vi.stubGlobal('crypto', cripto);
		vi.useFakeTimers({ now: Date.UTC(2026, 0, 1), toFake: ['Date'] });
		const id = nuevoIdRegistro();
		expect(id).toMatch(forma);
		if (cripto) expect(nuevoIdRegistro()).not.toBe(id);
	});
});

describe('IdRegistro', () => {
	it('keeps one id until reiniciar, then makes a new one', () => {
		const holder = new IdRegistro();
		const primero = holder.asegurar();
		expect(primero).toMatch(uuidV4);
		expect(holder.asegurar()).toBe(primero);
		holder.reiniciar();
		const segundo = holder.asegurar();
		expect(segundo).toMatch(uuidV4);
		expect(segundo).not.toBe(primero);
	});

	it('each open screen has its own holder', () => {
		expect(new IdRegistro().asegurar()).not.toBe(new IdRegistro().asegurar());
	});
});

describe('IdRegistro.retomar', () => {
	it('continues a saved record, and reiniciar still starts a new one', () => {
		const holder = new IdRegistro();
		expect(holder.actual).toBe('');
		holder.retomar('guardado-antes');
		expect(holder.asegurar()).toBe('guardado-antes');
		holder.reiniciar();
		expect(holder.actual).toBe('');
		expect(holder.asegurar()).toMatch(uuidV4);
		holder.retomar('');
		expect(holder.asegurar()).toMatch(uuidV4);
	});
});
