import { describe, expect, it } from 'vitest';
import { rutaDe } from './rutas';

describe('rutaDe', () => {
	it.each([
		['/', '/'],
		['/caja', '/caja'],
		['/caja/', '/caja'],
		['/horas-extra/', '/horas-extra'],
		['//', '/'],
		['/no/existe/', '/no/existe']
	])('%s is the route %s', (pathname, ruta) => {
		expect(rutaDe(pathname)).toBe(ruta);
	});
});
