// The recents list over a Storage double, with the real core module.
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { iniciarCore } from '$lib/core';
import { AlmacenEnMemoria, desinstalar, instalar } from '$lib/platform/almacenPrueba';
import { anotarReciente } from './recientes';

beforeAll(() => iniciarCore());
afterEach(desinstalar);

let memoria: AlmacenEnMemoria;
beforeEach(() => {
	memoria = new AlmacenEnMemoria();
	instalar(memoria);
});

describe('anotarReciente', () => {
	// Left in place, any of these kept "Seguir con…" off for good.
	it.each(['{roto', '{"a":1}', '"/caja"', 'null', '', '['.repeat(1000)])(
		'replaces the unreadable %j with a fresh list',
		(roto) => {
			memoria.setItem('ventola:recientes', roto);
			anotarReciente('/caja');
			expect(memoria.getItem('ventola:recientes')).toBe('["/caja"]');
		}
	);

	it('keeps the newest first and records only tools', () => {
		anotarReciente('/caja');
		anotarReciente('/historial');
		anotarReciente('/qr');
		expect(memoria.getItem('ventola:recientes')).toBe('["/qr","/caja"]');
	});
});
