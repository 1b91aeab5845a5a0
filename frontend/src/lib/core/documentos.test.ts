// The proforma, receipt and issuer-profile exports through the real wasm
// module: the values the screens hold (numbers as text, emptied fields,
// images as data URLs) cross as they are, and a bad value never takes the
// module down nor comes back as an empty file.
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import {
	camposEmisor,
	copiaEmisor,
	iniciarCore,
	numeroSugeridoProforma,
	pdfProforma,
	pdfRecibo,
	proformaLista,
	registroProforma,
	registroRecibo,
	reciboListo,
	textosProforma,
	textosRecibo,
	totalesProforma,
	validarLogo,
	type Proforma,
	type Recibo
} from './index';

beforeAll(() => iniciarCore());
afterEach(() => {
	vi.restoreAllMocks();
});

// A 1 × 1 PNG.
const png =
	'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8/5+hHgAHggJ/PchI7wAAAABJRU5ErkJggg==';

const proforma: Proforma = {
	fecha: '2026-07-08',
	numero: 'P-0004',
	notas: 'Validez 15 días',
	emisor: {
		nombre: 'Ferretería Luz',
		ruc: '1790012345001',
		direccion: '',
		telefono: '',
		email: '',
		logo: png
	},
	cliente: { nombre: 'Ana', identificacion: '0102030405' },
	items: [
		{ descripcion: 'Cable', cantidad: 2, precio: 10 },
		{ descripcion: 'Tornillo', cantidad: '1', precio: '0.05' }
	],
	conIva: true,
	firma: png
};

const recibo: Recibo = {
	emisor: 'Ferretería Luz',
	recibiDe: 'Juan Pérez',
	monto: 1250.5,
	concepto: 'Arreglo de pantalla',
	fecha: '2026-07-08',
	firma: png
};

function texto(bytes: Uint8Array | null): string {
	if (!bytes) throw new Error('no PDF');
	return new TextDecoder('latin1').decode(bytes);
}

describe('totalesProforma', () => {
	it.each([
		{ caso: 'con IVA', items: proforma.items, conIva: true, esperado: [20.05, 3.01, 23.06] },
		{ caso: 'sin IVA', items: proforma.items, conIva: false, esperado: [20.05, 0, 20.05] },
		{
			caso: 'campos vaciados',
			items: [{ descripcion: 'x', cantidad: '', precio: 10 }, { precio: '' }, {}],
			conIva: true,
			esperado: [0, 0, 0]
		},
		{ caso: 'no es una lista', items: 'Cable' as never, conIva: true, esperado: [0, 0, 0] }
	])('$caso', ({ items, conIva, esperado }) => {
		const t = totalesProforma(items, conIva, 15);
		expect([t.subtotal, t.iva, t.total]).toEqual(esperado);
		expect(t.tasaIva).toBe(15);
	});

	it('takes the rate in force when none is given', () => {
		expect(totalesProforma(proforma.items, true).tasaIva).toBe(15);
	});
});

describe('preview texts', () => {
	it('gives the proforma rows, totals and business lines', () => {
		const t = textosProforma(proforma, 15);
		expect(t.filas).toEqual([
			{ descripcion: 'Cable', cantidad: '2', precio: '$ 10.00', subtotal: '$ 20.00' },
			{ descripcion: 'Tornillo', cantidad: '1', precio: '$ 0.05', subtotal: '$ 0.05' }
		]);
		expect([t.subtotal, t.iva, t.total, t.etiquetaIva]).toEqual([
			'$ 20.05',
			'$ 3.01',
			'$ 23.06',
			'IVA 15%'
		]);
		expect(t.lineasEmisor).toEqual(['RUC/CI: 1790012345001']);
		expect(t.lista).toBe(true);
		expect(proformaLista({ ...proforma, emisor: { nombre: '' } })).toBe(false);
	});

	it('gives the receipt amount in words', () => {
		expect(textosRecibo(recibo)).toEqual({
			recibiDe: 'Juan Pérez',
			monto: '$ 1250.50',
			palabras: 'mil doscientos cincuenta con 50/100 dólares',
			palabrasTitulo: 'Mil Doscientos Cincuenta Con 50/100 Dólares',
			concepto: 'Arreglo de pantalla',
			emisor: 'Ferretería Luz',
			listo: true
		});
		expect(textosRecibo({ ...recibo, monto: '' })).toMatchObject({
			monto: '$ 0.00',
			palabras: '—',
			listo: false
		});
		expect(reciboListo({ ...recibo, concepto: '' })).toBe(false);
	});
});

describe('records', () => {
	it('keeps the proforma members in order, without the logo', () => {
		const r = registroProforma(proforma, 'a1');
		expect(r && Object.keys(r)).toEqual([
			'id',
			'fecha',
			'numero',
			'notas',
			'emisor',
			'cliente',
			'items',
			'conIva',
			'firma'
		]);
		expect(r?.emisor).toEqual({
			nombre: 'Ferretería Luz',
			ruc: '1790012345001',
			direccion: '',
			telefono: '',
			email: ''
		});
		expect(r?.items).toEqual(proforma.items);
	});

	it('keeps the receipt fields, a hand-off member, then the id', () => {
		const r = registroRecibo({ ...recibo, telefono: '099' } as Recibo, 'b2');
		expect(r && Object.keys(r)).toEqual([
			'emisor',
			'recibiDe',
			'monto',
			'concepto',
			'fecha',
			'firma',
			'telefono',
			'id'
		]);
	});

	it('suggests one more than the highest stored number', () => {
		expect(numeroSugeridoProforma([{ numero: 'P-0003' }, { numero: 'P-0001' }])).toBe('P-0004');
		expect(numeroSugeridoProforma([])).toBe('P-0001');
		expect(numeroSugeridoProforma(null as never)).toBe('P-0001');
	});

	it('reads a form it cannot read as no form', () => {
		vi.spyOn(console, 'error').mockImplementation(() => {});
		const ciclo: Record<string, unknown> = { numero: 'P-0001' };
		ciclo.a = ciclo;
		ciclo.b = ciclo;
		expect(registroProforma(ciclo as never, 'x')).toEqual(registroProforma(null as never, 'x'));
	});
});

describe('issuer profile', () => {
	it('gives each screen its fields', () => {
		const perfil = { nombre: 'Luz', ruc: '1790012345001', logo: png };
		expect(camposEmisor('recibo', perfil)).toEqual({ emisor: 'Luz' });
		expect(camposEmisor('finiquito', perfil)).toEqual({
			empleador: 'Luz',
			rucEmpleador: '1790012345001'
		});
		expect(camposEmisor('proforma', perfil)).toEqual({
			emisor: {
				nombre: 'Luz',
				ruc: '1790012345001',
				direccion: '',
				telefono: '',
				email: '',
				logo: png
			}
		});
		expect(camposEmisor('recibo', null)).toEqual({});
		expect(copiaEmisor(perfil)).toEqual({ nombre: 'Luz', ruc: '1790012345001' });
	});

	it.each([
		{ caso: 'png', valor: png, ok: true },
		{ caso: 'texto', valor: 'data:text/plain;base64,aG9sYQ==', ok: false },
		{ caso: 'no es texto', valor: 42 as never, ok: false }
	])('checks the logo: $caso', ({ valor, ok }) => {
		const v = validarLogo(valor);
		expect(v.ok).toBe(ok);
		expect(v.mensaje === '').toBe(ok);
	});
});

describe('documents', () => {
	it('draws both documents with their images', () => {
		const p = texto(pdfProforma(proforma, 15, 'descargar'));
		expect(p.startsWith('%PDF-')).toBe(true);
		expect(p.match(/\/Subtype \/Image/g)?.length).toBeGreaterThanOrEqual(2);
		const r = texto(pdfRecibo(recibo, 'imprimir'));
		expect(r).toContain('/OpenAction');
	});

	it('draws a value the module cannot read as no value, and says why', () => {
		const consola = vi.spyOn(console, 'error').mockImplementation(() => {});
		const trampa = {
			...recibo,
			get concepto(): string {
				throw new Error('trampa');
			}
		};
		expect(pdfRecibo(trampa)?.length).toBe(pdfRecibo(null as never)?.length);
		expect(consola.mock.calls.flat().join(' ')).toContain('pdfRecibo');
		expect(
			pdfProforma({ ...proforma, items: [{ descripcion: 'x', cantidad: 1n as never, precio: 1 }] })
		).not.toBeNull();
	});
});
