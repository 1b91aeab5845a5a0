// Delivery as the screens call it; the page's document and URLs are stand-ins.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DatosAviso } from '$lib/frame/avisos';

const avisos: DatosAviso[] = [];
vi.mock('$lib/frame/avisos', () => ({
	avisar: (aviso: DatosAviso) => {
		avisos.push(aviso);
	}
}));
const { entregar } = await import('./entrega');

interface Enlace {
	href: string;
	download: string;
	clics: number;
}
let enlaces: Enlace[];
let blobs: Blob[];
let ventanas: string[];

beforeEach(() => {
	avisos.length = 0;
	enlaces = [];
	blobs = [];
	ventanas = [];
	vi.stubGlobal('document', {
		createElement: () => {
			const enlace = { href: '', download: '', rel: '', style: {}, clics: 0 };
			enlaces.push(enlace);
			return Object.assign(enlace, { click: () => enlace.clics++, remove: () => {} });
		},
		body: { append: () => {} }
	});
	vi.stubGlobal('window', { open: (url: string) => (ventanas.push(url), {}) });
	vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
		blobs.push(blob as Blob);
		return `blob:prueba/${blobs.length}`;
	});
});
afterEach(() => {
	vi.unstubAllGlobals();
	vi.restoreAllMocks();
});

describe('entregar without a document', () => {
	const casos = [
		{ caso: 'null (the generator failed)', bytes: null, razon: /error al armar el documento/ },
		{ caso: 'no bytes', bytes: new Uint8Array(0), razon: /salió vacío/ }
	];
	const modos = ['descargar', 'compartir', 'imprimir'] as const;

	it.each(casos)('$caso: nothing delivered in any mode, and a notice', async ({ bytes, razon }) => {
		for (const modo of modos) {
			await expect(entregar(bytes, 'liquidacion-ventola.pdf', modo)).resolves.toBe('sin-documento');
		}
		expect(blobs).toEqual([]);
		expect(enlaces).toEqual([]);
		expect(ventanas).toEqual([]);
		expect(avisos).toHaveLength(modos.length);
		for (const aviso of avisos) {
			expect(aviso).toMatchObject({ titulo: 'No se pudo generar el PDF', color: 'error' });
			expect(aviso.descripcion).toMatch(razon);
		}
	});
});

describe('entregar with a document', () => {
	it('downloads the bytes under the file name, without a notice', async () => {
		const pdf = new TextEncoder().encode('%PDF-1.4 prueba');
		await expect(entregar(pdf, 'liquidacion-ventola.pdf')).resolves.toBe('descargado');
		expect(enlaces).toMatchObject([{ download: 'liquidacion-ventola.pdf', clics: 1 }]);
		expect(blobs[0].type).toBe('application/pdf');
		expect(new Uint8Array(await blobs[0].arrayBuffer())).toEqual(pdf);
		expect(avisos).toEqual([]);
	});

	it('opens the bytes to print in a window named after the file, saving nothing', async () => {
		const pdf = new TextEncoder().encode('%PDF-1.4 prueba');
		await expect(entregar(pdf, 'pagaré #2.pdf', 'imprimir')).resolves.toBe('abierto');
		// The file name after "#", where a viewer's own save button finds it.
		expect(ventanas).toEqual(['blob:prueba/1#pagar%C3%A9%20%232.pdf']);
		expect(new Uint8Array(await blobs[0].arrayBuffer())).toEqual(pdf);
		expect(enlaces).toEqual([]);
		expect(avisos).toEqual([]);
	});
});
