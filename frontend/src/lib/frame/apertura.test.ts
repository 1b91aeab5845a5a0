// Opening a saved record: which tool owns each list, how the hand-off tells an
// opening from the assistant's, and the form a stored record gives, with the
// real core behind each tool's own reader.
import { beforeAll, describe, expect, it } from 'vitest';
import { herramientasPrefill, iniciarCore, listasCompiladas, registroPlano } from '$lib/core';
import { formularioDe, formularioInicial as cvInicial } from '$lib/documents/cv/formulario';
import { formularioRol } from '$lib/labour/rol.svelte';
import {
	normalizarProforma,
	type FormularioProforma
} from '$lib/documents/proforma/proforma.svelte';
import { formularioAbierto, herramientaDeLista, leerApertura } from './apertura';

beforeAll(() => iniciarCore());

describe('herramientaDeLista', () => {
	it('names a registry route for every record list but the cash book', () => {
		const rutas = new Set(registroPlano().map((h) => h.to));
		const claves = listasCompiladas.map((l) => l.clave).filter((c) => c !== 'ventola:movimientos');
		expect(claves).toHaveLength(12);
		for (const clave of claves) {
			const herramienta = herramientaDeLista(clave);
			expect(herramienta, clave).not.toBeNull();
			expect(rutas, clave).toContain(herramienta!.ruta);
		}
	});

	it('uses the hand-off identifier and route of every tool that takes one', () => {
		for (const { tool, ruta } of herramientasPrefill()) {
			const propia = listasCompiladas
				.map((l) => herramientaDeLista(l.clave))
				.find((h) => h?.ruta === ruta);
			expect(propia?.tool, ruta).toBe(tool);
		}
	});

	it.each(['ventola:movimientos', 'ventola:emisor', 'constructor', '__proto__', ''])(
		'knows no tool for %j',
		(clave) => expect(herramientaDeLista(clave)).toBeNull()
	);
});

describe('leerApertura', () => {
	const campos = { numero: 'P-0001' };
	it.each([
		['an assistant hand-off', { tool: 'proforma', campos }],
		['an empty id', { tool: 'proforma', campos, id: '' }],
		['an id that is not text', { tool: 'proforma', campos, id: 7 }],
		['fields that are a list', { tool: 'proforma', campos: [campos], id: 'a' }],
		['no fields', { tool: 'proforma', id: 'a' }],
		['no tool', { campos, id: 'a' }],
		['nothing', null],
		['a text', 'proforma']
	])('is no opening for %s', (_, valor) => expect(leerApertura(valor)).toBeNull());

	it('reads an opening', () => {
		expect(leerApertura({ tool: 'cv', campos, id: 'x' })).toEqual({ tool: 'cv', campos, id: 'x' });
	});
});

describe('formularioAbierto', () => {
	it('keeps the profile logo the record was stored without, and drops the id', () => {
		const inicial = normalizarProforma({
			emisor: { nombre: 'Perfil', logo: 'data:image/png;base64,AAAA' }
		} as FormularioProforma);
		const form = formularioAbierto(
			inicial,
			{ id: 'p-1', emisor: { nombre: 'Ferretería Díaz', ruc: '1790012345001' }, firma: 'f' },
			normalizarProforma
		);
		expect(form.emisor).toMatchObject({
			nombre: 'Ferretería Díaz',
			ruc: '1790012345001',
			logo: 'data:image/png;base64,AAAA'
		});
		expect(form.firma).toBe('f');
		expect(form).not.toHaveProperty('id');
	});

	it("reads through the tool's own reader: a CV record's lists become the form's texts", () => {
		const form = formularioAbierto(
			cvInicial(),
			{ id: 'v', plantilla: 'moderna', idiomas: ['Español', 'Inglés B1'], publicaciones: ['A'] },
			formularioDe
		);
		expect(form).toMatchObject({
			plantilla: 'moderna',
			idiomas: 'Español, Inglés B1',
			publicaciones: 'A'
		});
	});

	// A screen without a reader of its own (the labour tools) gets only values of the field's kind.
	it.each([
		['a text where a number goes', { sueldo: '482' }, { sueldo: '482' }],
		['an object where a number goes', { sueldo: { v: 1 } }, { sueldo: 0 }],
		['a number where a text goes', { empleado: 5 }, { empleado: '' }],
		['a text where a switch goes', { fondosReserva: 'sí' }, { fondosReserva: false }],
		['null where a text goes', { cargo: null }, { cargo: '' }],
		['a member the form does not know', { bono: [1] }, { bono: [1] }]
	])('%s', (_, registro, espera) => {
		const form = formularioAbierto(formularioRol('Marzo 2026'), { id: 'n', ...registro });
		expect(form).toMatchObject(espera);
		expect(form.periodo).toBe('Marzo 2026');
	});

	it('cannot change what the form object is', () => {
		const registro = JSON.parse('{"id":"n","__proto__":{"empleado":"intruso"}}');
		const form = formularioAbierto(formularioRol(), registro);
		expect(Object.getPrototypeOf(form)).toBe(Object.prototype);
		expect(form.empleado).toBe('');
	});
});
