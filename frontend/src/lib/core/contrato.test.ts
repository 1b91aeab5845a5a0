// The contract exports through the real wasm module: the form crosses as the
// screen holds it (numbers, emptied number fields, values of other kinds,
// signatures as data URLs), and a bad value never comes back as an empty file.
import { beforeAll, describe, expect, it } from 'vitest';
import {
	contratoListo,
	iniciarCore,
	pdfContrato,
	plantillaContrato,
	plantillasContrato,
	registroContrato,
	textoContrato,
	type Contrato
} from './index';

beforeAll(() => iniciarCore());

const contrato: Contrato = {
	tipo: 'arriendo',
	parteA: { nombre: 'Rosa Vera', id: '0102030405' },
	parteB: { nombre: 'Pablo Ruiz', id: '' },
	ciudad: 'Cuenca',
	fecha: '2026-07-08',
	extra: { canon: 350, meses: 12, garantia: '', sueldo: 900 },
	firmaA: '',
	firmaB: ''
};

describe('contracts through the module', () => {
	it('offers the four templates with typed fields', () => {
		const plantillas = plantillasContrato();
		expect(plantillas.map((p) => p.id)).toEqual(['trabajo', 'arriendo', 'servicios', 'nda']);
		expect(plantillas[1].campos).toEqual([
			{ key: 'inmueble', label: 'Inmueble (dirección)' },
			{ key: 'destino', label: 'Destino (vivienda, local, etc.)' },
			{ key: 'canon', label: 'Canon mensual (USD)', tipo: 'number' },
			{ key: 'meses', label: 'Plazo (meses)', tipo: 'number' },
			{ key: 'garantia', label: 'Garantía (USD)', tipo: 'number' }
		]);
		expect(plantillaContrato('nda').rolB).toBe('PARTE RECEPTORA');
		expect(plantillaContrato('ninguno').id).toBe('trabajo');
	});

	it('writes the text from the form as the screen holds it', () => {
		const texto = textoContrato(contrato);
		expect(texto.titulo).toBe('CONTRATO DE ARRENDAMIENTO');
		expect(texto.clausulas.map((c) => c.d)).toEqual(
			expect.arrayContaining([
				'El canon de arrendamiento es de USD 350 mensuales, que EL ARRENDATARIO pagará por mensualidades anticipadas.',
				'El plazo del arrendamiento es de 12 meses, contados a partir del 8 de julio de 2026.',
				'EL ARRENDATARIO entrega la suma de — en calidad de garantía, que será devuelta al término del contrato si no existieren valores pendientes ni daños.'
			])
		);
		expect(texto.comparecientes).toContain('Rosa Vera, con C.I./RUC 0102030405, a quien');
		expect(texto.comparecientes).toContain('Pablo Ruiz, a quien');
		expect(texto.cierre).toBe(
			'Para constancia de lo acordado, las partes suscriben el presente documento en Cuenca, el 8 de julio de 2026.'
		);
	});

	it('is ready with both names, saves every value and makes a document', () => {
		expect(contratoListo(contrato)).toBe(true);
		expect(contratoListo({ ...contrato, parteB: { nombre: '', id: '' } })).toBe(false);
		const registro = registroContrato(contrato, 'c-1');
		expect(registro && Object.keys(registro)).toEqual([
			'tipo',
			'parteA',
			'parteB',
			'ciudad',
			'fecha',
			'extra',
			'firmaA',
			'firmaB',
			'id'
		]);
		expect(registro?.extra).toEqual(contrato.extra);
		const bytes = pdfContrato(contrato);
		expect(bytes).toBeInstanceOf(Uint8Array);
		expect(new TextDecoder().decode(bytes?.slice(0, 5))).toBe('%PDF-');
	});

	it('reads hostile values leniently and never gives an empty file', () => {
		const raro = { tipo: 7, parteA: null, extra: [1, 2], firmaA: 'data:image/png;base64,@@' };
		expect(textoContrato(raro as never).titulo).toBe('CONTRATO INDIVIDUAL DE TRABAJO');
		const bytes = pdfContrato(raro as never, 'imprimir');
		expect(bytes === null || bytes.length > 0).toBe(true);
		expect(registroContrato({ extra: { a: 1 } } as never, 'x')?.parteA).toEqual({
			nombre: '',
			id: ''
		});
	});

	it('reads each party and data field on its own, whatever the others hold', () => {
		const casos: [string, Record<string, unknown>, string, string][] = [
			// [case, changes to the form, appearance fragment, canon clause fragment]
			['party as a text', { parteA: 'Rosa Vera' }, 'parte, —, a quien', 'USD 350 mensuales'],
			['data as a list', { extra: [350] }, 'parte, Rosa Vera, con', 'es de — mensuales'],
			[
				'data of another kind',
				{ extra: { canon: { valor: 350 } } },
				'parte, Rosa Vera, con',
				'es de — mensuales'
			],
			['emptied number', { extra: { canon: '' } }, 'parte, Rosa Vera, con', 'es de — mensuales'],
			[
				'number that is not finite',
				{ extra: { canon: NaN } },
				'parte, Rosa Vera, con',
				'es de — mensuales'
			],
			[
				'text with a NUL',
				{ parteA: { nombre: 'Rosa\u0000Vera', id: '' } },
				'parte, Rosa\u0000Vera, a quien',
				'USD 350'
			]
		];
		for (const [caso, cambio, comparecientes, canon] of casos) {
			const texto = textoContrato({ ...contrato, ...cambio } as never);
			expect(texto.comparecientes, caso).toContain(comparecientes);
			expect(
				texto.clausulas.some((c) => c.d.includes(canon)),
				caso
			).toBe(true);
		}
	});
});
