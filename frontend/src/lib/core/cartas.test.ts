// The two letters through the real wasm module: the form as the screen holds
// it (amount as text, the thanks switch as a yes/no, a hand-off without it)
// crosses as it is, and a bad value never comes back as an empty file.
import { beforeAll, describe, expect, it, vi } from 'vitest';
import {
	cartaLista,
	cobroListo,
	iniciarCore,
	pdfCarta,
	pdfCobro,
	registroCarta,
	registroCobro,
	textoCarta,
	textoCobro,
	textosCarta,
	textosCobro,
	tituloCarta,
	tituloCobro,
	type Carta,
	type Cobro
} from './index';

beforeAll(() => iniciarCore());

const carta: Carta = {
	tipo: 'renuncia',
	trabajador: 'María Pérez',
	cedula: '1712345678',
	cargo: 'Cajera',
	empresa: 'Comercial Andes',
	representante: '',
	ciudad: 'Quito',
	fecha: '2026-07-08',
	ultimoDia: '2026-08-31',
	motivo: '',
	agradecimiento: true,
	firma: ''
};

const cobro: Cobro = {
	acreedor: 'Ferretería Luz',
	deudor: 'Ana Torres',
	monto: '150',
	concepto: 'Factura 001',
	fechaVencimiento: '2026-06-30',
	ciudad: 'Loja',
	fecha: '2026-07-08',
	tono: 'cordial',
	firma: ''
};

const cabecera = (bytes: Uint8Array | null) =>
	bytes ? new TextDecoder('latin1').decode(bytes.subarray(0, 5)) : null;

describe('the resignation letter', () => {
	it('builds the worked paragraphs, title and preview texts', () => {
		expect(textoCarta(carta)[0]).toBe(
			'Yo, María Pérez, con cédula de identidad N.º 1712345678, que me desempeño como Cajera en Comercial Andes, por medio de la presente comunico mi decisión de renunciar voluntariamente al cargo que vengo ocupando, siendo mi último día de labores el 31 de agosto de 2026.'
		);
		expect(textoCarta({ ...carta, agradecimiento: false })).toHaveLength(2);
		expect(textoCarta({ ...carta, motivo: 'salud' })).toHaveLength(4);
		expect(tituloCarta({ ...carta, tipo: 'desahucio' })).toBe('AVISO DE DESAHUCIO');
		expect(textosCarta({ ...carta, fecha: '' })).toMatchObject({
			lugarFecha: 'Quito, ',
			representante: '',
			cedula: 'C.I. 1712345678',
			listo: true
		});
		// A hand-off without the switch keeps the thanks.
		const sinSwitch: Partial<Carta> = { ...carta };
		delete sinSwitch.agradecimiento;
		expect(textoCarta(sinSwitch)).toHaveLength(3);
		expect(cartaLista({ ...carta, cargo: '' })).toBe(false);
	});

	it('keeps added members in the record and makes a PDF for any letter', () => {
		const r = registroCarta({ ...carta, origen: 'asistente' } as Carta, 'c1');
		expect(Object.keys(r ?? {})).toEqual([...Object.keys(carta), 'origen', 'id']);
		expect(cabecera(pdfCarta(carta, 'imprimir'))).toBe('%PDF-');
		expect(cabecera(pdfCarta({}))).toBe('%PDF-');
	});
});

describe('the collection letter', () => {
	it('builds the worked paragraphs for both tones', () => {
		expect(textoCobro(cobro)[0]).toBe(
			'Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de $ 150.00 por concepto de Factura 001 con vencimiento el 30 de junio de 2026.'
		);
		const firme = { ...cobro, tono: 'firme', concepto: '', fechaVencimiento: '' };
		expect(textoCobro(firme)[0]).toBe(
			'Por medio de la presente le requerimos el pago del valor pendiente de $ 150.00 por concepto de —.'
		);
		expect(tituloCobro(firme)).toBe('NOTIFICACIÓN DE COBRO');
		expect(textosCobro(cobro)).toMatchObject({
			titulo: 'RECORDATORIO DE PAGO',
			saludo: 'Estimado(a) Ana Torres:',
			listo: true
		});
		expect(cobroListo({ ...cobro, monto: '' })).toBe(false);
	});

	it('saves the record and never hands back an empty file', () => {
		expect(registroCobro(cobro, 'k1')).toEqual({ ...cobro, id: 'k1' });
		expect(cabecera(pdfCobro(cobro))).toBe('%PDF-');
		vi.spyOn(console, 'error').mockImplementation(() => {});
		expect(cabecera(pdfCobro({ ...cobro, monto: -1e300, fecha: 'x' }, 'compartir'))).toBe('%PDF-');
	});
});
