// The home catalogue carries its own titles but must offer exactly the registry's tools.
import { beforeAll, expect, it } from 'vitest';
import { iniciarCore, registro } from '$lib/core';
import { catalogoInicio, totalHerramientas } from './catalogo';

beforeAll(() => iniciarCore());

it('lists every registry tool once, in registry groups and order', () => {
	expect(catalogoInicio.map((g) => g.titulo)).toEqual(registro().map((g) => g.titulo));
	for (const [i, grupo] of registro().entries()) {
		expect(catalogoInicio[i].tarjetas.map((t) => t.ruta)).toEqual(grupo.items.map((h) => h.to));
	}
	expect(totalHerramientas).toBe(19);
});
