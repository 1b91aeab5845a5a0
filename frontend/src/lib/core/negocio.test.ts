// The catalogue and WhatsApp exports through the real wasm module: the values
// the screens hold (prices as text, emptied fields, a logo as a data URL)
// cross as they are, and the same text rules hold as in the native build.
import { beforeAll, describe, expect, it } from 'vitest';
import {
	catalogoListo,
	enlaceWhatsapp,
	iniciarCore,
	pdfCatalogo,
	plantillasWhatsapp,
	registroCatalogo,
	textoPlantilla,
	textosCatalogo,
	type Catalogo
} from './index';

beforeAll(() => iniciarCore());

// A 1 × 1 PNG.
const png =
	'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8/5+hHgAHggJ/PchI7wAAAABJRU5ErkJggg==';

const catalogo: Catalogo = {
	titulo: '',
	emisor: { nombre: 'Panadería Luz', telefono: '099', email: '', direccion: 'Quito', logo: png },
	items: [
		{ nombre: 'Pan', descripcion: 'Docena', precio: '2.5' },
		{ nombre: '', descripcion: '', precio: '' }
	],
	notas: 'Solo efectivo',
	fecha: '2026-07-08'
};

describe('catalogue', () => {
	it('prints the preview texts and tells when it is ready', () => {
		expect(textosCatalogo(catalogo)).toEqual({
			titulo: 'Lista de precios',
			nombreEmisor: 'Panadería Luz',
			contacto: ['099', 'Quito'],
			filas: [
				{ nombre: 'Pan', descripcion: 'Docena', precio: '$ 2.50' },
				{ nombre: '—', descripcion: '', precio: '$ 0.00' }
			],
			listo: true
		});
		expect(catalogoListo({ ...catalogo, emisor: { nombre: '' } })).toBe(false);
		expect(
			catalogoListo({ ...catalogo, items: [{ nombre: 'Pan', descripcion: '', precio: 0 }] })
		).toBe(false);
	});

	it('saves a record without the logo, the id last', () => {
		const registro = registroCatalogo(catalogo, 'c1');
		expect(registro && Object.keys(registro)).toEqual([
			'titulo',
			'emisor',
			'items',
			'notas',
			'fecha',
			'id'
		]);
		expect(registro?.emisor).not.toHaveProperty('logo');
		expect(registro?.items).toEqual(catalogo.items);
	});

	it('makes a whole PDF, also from a record without a logo', () => {
		for (const c of [catalogo, registroCatalogo(catalogo, 'c1')]) {
			const bytes = pdfCatalogo(c ?? {});
			expect(bytes).not.toBeNull();
			const texto = new TextDecoder('latin1').decode(bytes ?? new Uint8Array());
			expect(texto.startsWith('%PDF-')).toBe(true);
			expect(texto.trimEnd().endsWith('%%EOF')).toBe(true);
		}
		const imprimir = new TextDecoder('latin1').decode(
			pdfCatalogo(catalogo, 'imprimir') ?? undefined
		);
		expect(imprimir).toContain('/OpenAction');
	});
});

describe('WhatsApp templates', () => {
	it('offers six templates in order', () => {
		expect(plantillasWhatsapp().map((p) => p.id)).toEqual([
			'cobro',
			'proforma',
			'pedido',
			'gracias',
			'cita',
			'pago'
		]);
		expect(plantillasWhatsapp()[1]).toEqual({
			id: 'proforma',
			label: 'Proforma enviada',
			usa: ['cliente', 'negocio', 'monto', 'link']
		});
	});

	it('fills a template as the fields hold it', () => {
		expect(textoPlantilla('cita', { cliente: ' Ana ', negocio: '', fecha: '2026-03-15' })).toBe(
			'Hola Ana, le recordamos su cita en … para el 2026-03-15. Si no puede asistir, por ' +
				'favor avísenos con tiempo. ¡Le esperamos!'
		);
		expect(textoPlantilla('pedido', { monto: '25.50' })).toContain('El total es $25.50.');
		expect(textoPlantilla('pedido', {})).toContain('El total es $….');
	});

	it('encodes the link as encodeURIComponent does', () => {
		const mensaje = "Hola ¿qué tal? 50% & más: (a) 'b' *c* ~d!\nfin";
		expect(enlaceWhatsapp('099 123 4567', mensaje)).toBe(
			`https://wa.me/593991234567?text=${encodeURIComponent(mensaje)}`
		);
		expect(enlaceWhatsapp('', 'Hola')).toBe('https://wa.me/?text=Hola');
	});
});
