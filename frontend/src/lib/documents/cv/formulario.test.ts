// The screen's form and the core's CV must describe the same record: the
// entry boxes edit the core's members, and a record, a draft or a hand-off
// comes back as the form that makes that record again.
import { beforeAll, describe, expect, it } from 'vitest';
import { aplicarPrefill, cvVacio, iniciarCore, normalizarCv, type HojaDeVida } from '$lib/core';
import {
	camposEntrada,
	formularioDe,
	formularioInicial,
	type FormularioCv,
	type ListaEntradas
} from './formulario';

beforeAll(() => iniciarCore());

const guardado: HojaDeVida = {
	plantilla: 'tecnica',
	nombre: 'María Cevallos',
	profesion: 'Contadora',
	telefono: '0991234567',
	email: 'mafer@correo.ec',
	ciudad: 'Cuenca',
	web: 'linkedin.com/in/mafer',
	perfil: 'Seis años en pymes.\nSRI y nómina.',
	experiencia: [
		{ cargo: 'Contadora', empresa: 'El Tornillo', periodo: '2021 - 2025', descripcion: '' },
		{ cargo: '', empresa: '', periodo: '', descripcion: '' }
	],
	educacion: [{ titulo: 'Ingeniería', institucion: 'U. de Cuenca', periodo: '2018' }],
	habilidades: [{ categoria: '', items: 'Excel, , ventas,' }],
	idiomas: ['Español nativo', 'Inglés B2'],
	proyectos: [{ nombre: 'Cierre', enlace: 'https://ejemplo.ec/?a=1&b=2', descripcion: '' }],
	certificaciones: [{ nombre: 'CPA', entidad: '', anio: '2019' }],
	publicaciones: ['Retenciones, 2022.', 'Facturación, 2023.']
};

describe('the CV form', () => {
	it("edits exactly the core's entry members", () => {
		const vacio = cvVacio();
		for (const lista of Object.keys(camposEntrada) as ListaEntradas[]) {
			expect(Object.keys(vacio[lista][0]), lista).toEqual(camposEntrada[lista]);
		}
	});

	it('starts empty in the template it is given, one empty entry per list', () => {
		const { idiomas, publicaciones, ...resto } = cvVacio();
		expect(idiomas).toEqual([]);
		expect(publicaciones).toEqual([]);
		expect(formularioInicial('moderna')).toEqual({
			...resto,
			plantilla: 'moderna',
			idiomas: '',
			publicaciones: ''
		});
	});

	it('gives back the record it was made from', () => {
		const form = formularioDe(guardado);
		expect(form.idiomas).toBe('Español nativo, Inglés B2');
		expect(form.publicaciones).toBe('Retenciones, 2022.\nFacturación, 2023.');
		expect(normalizarCv(form)).toEqual(guardado);
		expect(formularioDe({ ...guardado, id: 'x' })).toEqual(form);
	});

	it.each<[string, unknown]>([
		['nothing', undefined],
		['a text', 'no es un CV'],
		['a list', [1, 2]],
		['lists of the wrong kind', { experiencia: {}, educacion: 'x', proyectos: [], idiomas: 7 }],
		['an unknown template', { plantilla: 'barroca', nombre: 'Ana' }]
	])('reads %s as an editable form', (_caso, valor) => {
		const form = formularioDe(valor);
		expect(['clasica', 'moderna', 'minimal', 'tecnica']).toContain(form.plantilla);
		for (const lista of Object.keys(camposEntrada) as ListaEntradas[]) {
			expect(form[lista].length, lista).toBeGreaterThan(0);
			for (const entrada of form[lista]) {
				expect(Object.values(entrada).every((v) => typeof v === 'string')).toBe(true);
			}
		}
		expect(typeof form.idiomas).toBe('string');
		expect(typeof form.publicaciones).toBe('string');
	});

	it('takes a hand-off as a form it would not change, in the template chosen before', () => {
		const form = aplicarPrefill<FormularioCv>('cv', formularioInicial('minimal'), {
			tool: 'cv',
			campos: {
				nombre: 'Pedro',
				experiencia: [{ cargo: 'Vendedor', periodo: 2024 }],
				habilidades: ['Excel', 'ventas'],
				idiomas: ['Español', 'Inglés'],
				publicaciones: ['Uno', 'Dos']
			}
		});
		expect(form).not.toBeNull();
		expect(form?.plantilla).toBe('minimal');
		expect(form?.habilidades).toEqual([{ categoria: '', items: 'Excel, ventas' }]);
		expect(formularioDe(form)).toEqual(form);
	});
});
