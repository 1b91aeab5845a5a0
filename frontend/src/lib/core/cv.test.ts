// The CV exports through the real wasm module: the record read straight from
// JavaScript values must agree with the native reader and survive anything a
// form, a stored record or a hand-off holds.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
	aplicarPrefill,
	cvVacio,
	iniciarCore,
	latexHojaDeVida,
	normalizarCv,
	pdfHojaDeVida,
	plantillasCv,
	type HojaDeVida
} from './index';

beforeAll(() => iniciarCore());

afterEach(() => {
	vi.restoreAllMocks();
});

function texto(bytes: Uint8Array | null): string {
	if (!bytes) throw new Error('no PDF');
	return new TextDecoder('latin1').decode(bytes);
}

const vacio: HojaDeVida = {
	plantilla: 'clasica',
	nombre: '',
	profesion: '',
	telefono: '',
	email: '',
	ciudad: '',
	web: '',
	perfil: '',
	experiencia: [{ cargo: '', empresa: '', periodo: '', descripcion: '' }],
	educacion: [{ titulo: '', institucion: '', periodo: '' }],
	habilidades: [{ categoria: '', items: '' }],
	idiomas: [],
	proyectos: [{ nombre: '', enlace: '', descripcion: '' }],
	certificaciones: [{ nombre: '', entidad: '', anio: '' }],
	publicaciones: []
};

describe('the CV record', () => {
	it('starts empty with one entry per list, members in stored order', () => {
		expect(cvVacio()).toEqual(vacio);
		expect(Object.keys(cvVacio())).toEqual(Object.keys(vacio));
		expect(plantillasCv()).toEqual([
			{ id: 'clasica', etiqueta: 'Clásica' },
			{ id: 'moderna', etiqueta: 'Moderna' },
			{ id: 'minimal', etiqueta: 'Minimal' },
			{ id: 'tecnica', etiqueta: 'Técnica' }
		]);
	});

	it('builds the record from the form, languages and publications as typed', () => {
		const formulario = {
			...vacio,
			plantilla: 'moderna',
			nombre: 'Ana',
			idiomas: 'Español nativo, , Inglés B1,',
			publicaciones: 'Uno. 2020.\n\n  \nDos. 2021.',
			habilidades: [{ categoria: 'Oficina', items: 'Excel, , ventas,' }]
		};
		expect(normalizarCv(formulario)).toEqual({
			...vacio,
			plantilla: 'moderna',
			nombre: 'Ana',
			idiomas: ['Español nativo', 'Inglés B1'],
			publicaciones: ['Uno. 2020.', 'Dos. 2021.'],
			habilidades: [{ categoria: 'Oficina', items: 'Excel, , ventas,' }]
		});
	});

	it.each([
		['a plain list of words', ['Excel', 'ventas'], [{ categoria: '', items: 'Excel, ventas' }]],
		['one text', 'Excel, ventas', [{ categoria: '', items: 'Excel, ventas' }]],
		[
			'groups with lists of words',
			[{ categoria: 'Oficina', items: ['Word', 'Excel'] }, { items: 7 }],
			[
				{ categoria: 'Oficina', items: 'Word, Excel' },
				{ categoria: '', items: '7' }
			]
		],
		[
			'groups and loose words',
			[{ categoria: 'Backend', items: 'Go' }, 'SQL', null, 'Git'],
			[
				{ categoria: 'Backend', items: 'Go' },
				{ categoria: '', items: 'SQL, Git' }
			]
		],
		['nothing', undefined, [{ categoria: '', items: '' }]]
	])('reads skills given as %s', (_caso, habilidades, esperado) => {
		expect(normalizarCv({ nombre: 'Luis', habilidades }).habilidades).toEqual(esperado);
	});

	it('takes a hand-off applied to the form', () => {
		const formulario = aplicarPrefill(
			'cv',
			{ ...vacio, idiomas: '', publicaciones: '' },
			{
				tool: 'cv',
				campos: {
					nombre: 'Luis',
					habilidades: ['Excel', 'ventas'],
					idiomas: ['Español', 'Inglés'],
					publicaciones: ['Uno', 'Dos'],
					certificaciones: [{ nombre: 'NIIF', anio: 2024 }]
				}
			}
		);
		const cv = normalizarCv(formulario);
		expect(cv.nombre).toBe('Luis');
		expect(cv.habilidades).toEqual([{ categoria: '', items: 'Excel, ventas' }]);
		expect(cv.idiomas).toEqual(['Español', 'Inglés']);
		expect(cv.publicaciones).toEqual(['Uno', 'Dos']);
		expect(cv.certificaciones).toEqual([{ nombre: 'NIIF', entidad: '', anio: '2024' }]);
	});

	it('keeps the id of a saved record', () => {
		expect(normalizarCv({ ...vacio, id: 'cv-7' }).id).toBe('cv-7');
		expect('id' in normalizarCv(vacio)).toBe(false);
	});

	it.each([
		['nothing', undefined],
		['null', null],
		['a text', 'Ana'],
		['a list', [1, 2]],
		['a function', () => 1],
		[
			'members of every wrong kind',
			{
				nombre: { a: 1 },
				telefono: 99,
				perfil: true,
				experiencia: [null, 'x', [], { cargo: { a: [1] } }],
				idiomas: 5,
				publicaciones: [['a', 'b']],
				plantilla: 'Moderna',
				id: {},
				edad: 10n
			}
		]
	])('reads %s as a full record', (_caso, valor) => {
		// A member the boundary cannot carry (a function, a BigInt) is said on the console.
		const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
		const cv = normalizarCv(valor);
		for (const llamada of consola.mock.calls) expect(String(llamada[0])).toMatch(/^normalizarCv: /);
		expect(Object.keys(cv).filter((k) => k !== 'id')).toEqual(Object.keys(vacio));
		for (const lista of [
			cv.experiencia,
			cv.educacion,
			cv.habilidades,
			cv.proyectos,
			cv.certificaciones
		]) {
			expect(lista.length).toBeGreaterThanOrEqual(1);
		}
		expect(['clasica', 'moderna', 'minimal', 'tecnica']).toContain(cv.plantilla);
	});

	it('reads texts as String() writes them, and an object as no text', () => {
		const cv = normalizarCv({
			nombre: { a: 1 },
			telefono: 99123456,
			experiencia: [{ cargo: { a: [1] } }],
			publicaciones: [['a', 'b']]
		});
		expect(cv.nombre).toBe('');
		expect(cv.telefono).toBe('99123456');
		expect(cv.experiencia[0].cargo).toBe('');
		expect(cv.publicaciones).toEqual(['a,b']);
	});

	it('survives a value that refers to itself', () => {
		vi.spyOn(console, 'error').mockImplementation(() => {});
		const ciclo: Record<string, unknown> = { nombre: 'Ana' };
		ciclo.experiencia = [ciclo, { cargo: 'Cajera' }];
		ciclo.idiomas = [ciclo, 'Español'];
		expect(normalizarCv(ciclo)).toEqual(vacio);
	});

	it('answers the empty record, and says why, when the value cannot be read', () => {
		const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
		const hostil = {
			get nombre(): string {
				throw new Error('getter');
			}
		};
		expect(normalizarCv(hostil)).toEqual(vacio);
		expect(consola.mock.calls.flat().join(' ')).toContain('normalizarCv');
		expect(normalizarCv({ nombre: 'Ana' }).nombre).toBe('Ana');
	});
});

describe('pdfHojaDeVida', () => {
	const cv: HojaDeVida = {
		...vacio,
		plantilla: 'tecnica',
		nombre: 'Ana Chiluisa',
		profesion: 'Contadora',
		experiencia: [
			{ cargo: 'Contadora', empresa: 'El Clavo', periodo: '2021 - 2025', descripcion: 'SRI.' }
		]
	};

	it.each(['clasica', 'moderna', 'minimal', 'tecnica'] as const)(
		'makes the %s template',
		(plantilla) => {
			const pdf = texto(pdfHojaDeVida(cv, plantilla));
			expect(pdf.startsWith('%PDF-')).toBe(true);
			expect(pdf.trimEnd().endsWith('%%EOF')).toBe(true);
			expect(pdf).toMatch(/\/CreationDate \(D:\d{14}/);
			expect(pdf.includes('/OpenAction')).toBe(false);
		}
	);

	it('takes the template asked for, else the record’s own', () => {
		// Streams are compressed outside test mode and the date changes: the
		// same drawing gives the same length, another drawing another.
		const largo = (bytes: Uint8Array | null) => texto(bytes).length;
		expect(largo(pdfHojaDeVida({ ...cv, plantilla: 'moderna' }))).toBe(
			largo(pdfHojaDeVida(cv, 'moderna'))
		);
		expect(largo(pdfHojaDeVida(cv, 'otra' as never))).toBe(largo(pdfHojaDeVida(cv, 'tecnica')));
		expect(largo(pdfHojaDeVida(cv, 'moderna'))).not.toBe(largo(pdfHojaDeVida(cv, 'clasica')));
	});

	it('marks the print mode', () => {
		expect(texto(pdfHojaDeVida(cv, 'clasica', 'imprimir')).includes('/OpenAction')).toBe(true);
	});

	it.each([
		['an empty object', {}],
		['null', null],
		['a hostile record', { nombre: ') Tj (', perfil: '\u0000'.repeat(10), experiencia: 'x' }]
	])('still makes a file from %s', (_caso, valor) => {
		expect(texto(pdfHojaDeVida(valor as never)).startsWith('%PDF-')).toBe(true);
	});

	it('draws a record it cannot read as no record, and says why', () => {
		const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
		const hostil = {
			get perfil(): string {
				throw new Error('getter');
			}
		};
		expect(pdfHojaDeVida(hostil as never)?.length).toBe(pdfHojaDeVida(null as never)?.length);
		expect(consola.mock.calls.flat().join(' ')).toContain('pdfHojaDeVida');
		expect(texto(pdfHojaDeVida(cv)).startsWith('%PDF-')).toBe(true);
	});
});

describe('latexHojaDeVida', () => {
	it('writes the document with every value escaped and links made safe', () => {
		const tex = latexHojaDeVida({
			...vacio,
			nombre: '\\input{/etc/passwd}',
			perfil: '100% & más_datos ~ \\',
			proyectos: [
				{ nombre: 'Tienda', enlace: 'https://github.com/ana/tienda', descripcion: '' },
				{ nombre: 'Malo', enlace: 'javascript:alert(1)', descripcion: '' },
				{ nombre: 'Raro', enlace: 'https://x.ec/a}b%', descripcion: '' }
			]
		});
		expect(tex).not.toBeNull();
		expect(tex?.startsWith('\\documentclass[a4paper,11pt]{article}\n')).toBe(true);
		expect(tex?.endsWith('\\end{document}\n')).toBe(true);
		expect(tex).toContain(
			'{\\LARGE\\bfseries\\color{heading} \\textbackslash{}input\\{/etc/passwd\\}}'
		);
		expect(tex).toContain(
			'\\section{Perfil}\n100\\% \\& más\\_datos \\textasciitilde{} \\textbackslash{}\n'
		);
		expect(tex).toContain('\\item \\href{https://github.com/ana/tienda}{\\textbf{Tienda}}');
		expect(tex).toContain('\\item \\textbf{Malo}\n');
		expect(tex).toContain('\\href{https://x.ec/a\\%7Db\\%25}{\\textbf{Raro}}');
	});

	it('writes a record it cannot read as no record, and says why', () => {
		const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
		const hostil = {
			get nombre(): string {
				throw new Error('getter');
			}
		};
		expect(latexHojaDeVida(hostil as never)).toBe(latexHojaDeVida(null as never));
		expect(consola).toHaveBeenCalled();
	});
});
