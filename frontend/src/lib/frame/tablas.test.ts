// The front end's own tables (icons, page metadata, route folders, the home
// catalogue) each carry one row per tool; the registry is the list of tools.
// A tool added to one and forgotten in another fails here.
import { existsSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, it } from 'vitest';
import { iniciarCore, registro, registroPlano } from '$lib/core';
import { iconoDe } from './iconos';
import { catalogoInicio, totalHerramientas } from './inicio/catalogo';
import { metadatos } from './metadatos';

beforeAll(() => iniciarCore());

const rutasMarco = fileURLToPath(new URL('../../routes/(marco)/', import.meta.url));
// Screens of the frame that are not tools.
const pantallasMarco = ['/', '/historial'];

const rutasHerramientas = () => registroPlano().map((h) => h.to);
const carpetas = () =>
	readdirSync(rutasMarco, { withFileTypes: true })
		.filter((e) => e.isDirectory())
		.map((e) => `/${e.name}`);

describe('every tool of the registry', () => {
	it('has its icon in iconos.ts', () => {
		const sinIcono = registroPlano().filter((h) => !iconoDe(h.icon));
		expect(sinIcono.map((h) => `${h.to}: ${h.icon}`)).toEqual([]);
	});

	it('has page metadata with a description and both sharing texts', () => {
		const sinMetadatos = rutasHerramientas().filter((ruta) => {
			const datos = metadatos[ruta];
			return !datos?.descripcion || !datos.ogTitulo || !datos.ogDescripcion;
		});
		expect(sinMetadatos).toEqual([]);
	});

	it('has a route folder with its page', () => {
		const sinPagina = rutasHerramientas().filter(
			(ruta) => !existsSync(`${rutasMarco}${ruta.slice(1)}/+page.svelte`)
		);
		expect(sinPagina).toEqual([]);
	});

	it('has one card on the home screen, in its registry group and order', () => {
		expect(catalogoInicio.map((g) => g.titulo)).toEqual(registro().map((g) => g.titulo));
		for (const [i, grupo] of registro().entries()) {
			expect(catalogoInicio[i].tarjetas.map((t) => t.ruta)).toEqual(grupo.items.map((h) => h.to));
		}
		expect(totalHerramientas).toBe(registroPlano().length);
	});
});

describe('no table holds a screen that does not exist', () => {
	it('route folders are tools or screens of the frame', () => {
		const conocidas = new Set([...rutasHerramientas(), ...pantallasMarco]);
		expect(carpetas().filter((ruta) => !conocidas.has(ruta))).toEqual([]);
	});

	it('page metadata is for tools or screens of the frame, and each of those has it', () => {
		const conocidas = [...rutasHerramientas(), ...pantallasMarco];
		expect(Object.keys(metadatos).sort()).toEqual(conocidas.sort());
	});
});
