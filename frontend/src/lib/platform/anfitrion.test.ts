import { afterEach, describe, expect, it, vi } from 'vitest';
import type { DatosAviso } from '$lib/frame/avisos';
import {
	anunciarCompartir,
	avisoEntrega,
	contarFondo,
	escucharEntregas,
	leerInforme,
	type InformeEntrega,
	type PedidoAnfitrion
} from './anfitrion';

const guardado: InformeEntrega = {
	guardado: true,
	id: 3,
	archivo: 'liquidacion-ventola.pdf',
	carpeta: 'Descargas',
	motivo: ''
};

/** A window as the desktop marker leaves it, with the host's message handler recording. */
function instalarAnfitrion() {
	let oyente: ((dato: unknown) => void) | null = null;
	const pedidos: PedidoAnfitrion[] = [];
	vi.stubGlobal('window', {
		__ventolaOirEntregas: (f: (dato: unknown) => void) => (oyente = f),
		webkit: {
			messageHandlers: { ventola: { postMessage: (p: PedidoAnfitrion) => pedidos.push(p) } }
		}
	});
	return { informar: (dato: unknown) => oyente?.(dato), pedidos };
}

afterEach(() => vi.unstubAllGlobals());

describe('avisoEntrega', () => {
	it('names the folder and file, and its actions ask the host by id only', () => {
		const pedidos: PedidoAnfitrion[] = [];
		const aviso = avisoEntrega(guardado, false, (p) => pedidos.push(p));
		expect(aviso.titulo).toBe('Guardado en Descargas: liquidacion-ventola.pdf');
		expect(aviso.color).toBe('success');
		expect(aviso.acciones?.map((a) => a.etiqueta)).toEqual(['Abrir', 'Mostrar en carpeta']);
		aviso.acciones?.forEach((a) => a.accion());
		expect(pedidos).toEqual([
			{ tipo: 'abrir', id: 3 },
			{ tipo: 'mostrar', id: 3 }
		]);
	});

	it('a share that became a download says so and keeps the actions', () => {
		const aviso = avisoEntrega(guardado, true, () => {});
		expect(aviso.titulo).toBe('Guardado en Descargas: liquidacion-ventola.pdf');
		expect(aviso.descripcion).toMatch(/no se comparte directamente/);
		expect(aviso.acciones).toHaveLength(2);
	});

	it('a failure shows the reason and offers nothing to open', () => {
		const aviso = avisoEntrega(
			{ ...guardado, guardado: false, id: 0, motivo: 'La carpeta Descargas es de solo lectura.' },
			false
		);
		expect(aviso).toEqual({
			titulo: 'No se pudo guardar el archivo',
			descripcion: 'La carpeta Descargas es de solo lectura.',
			color: 'error'
		});
	});
});

describe('leerInforme', () => {
	it.each([
		['null', null],
		['a string', 'Guardado'],
		['no id', { guardado: true, archivo: 'a.pdf', carpeta: 'D', motivo: '' }],
		['a fractional id', { ...guardado, id: 1.5 }],
		['saved without an id', { ...guardado, id: 0 }],
		['saved without a name', { ...guardado, archivo: '' }],
		['a number as the name', { ...guardado, archivo: 7 }]
	])('refuses %s', (_, dato) => {
		expect(leerInforme(dato)).toBeNull();
	});

	it('keeps only the known fields', () => {
		expect(leerInforme({ ...guardado, ruta: '/etc/passwd' })).toEqual(guardado);
	});
});

describe('escucharEntregas', () => {
	it('does nothing outside the desktop host', () => {
		const mostrar = vi.fn();
		escucharEntregas(mostrar)();
		expect(mostrar).not.toHaveBeenCalled();
	});

	it('shows each valid report once, marks only the report after a share, and stops', () => {
		const anfitrion = instalarAnfitrion();
		const mostrados: DatosAviso[] = [];
		const dejar = escucharEntregas((a) => mostrados.push(a));

		anunciarCompartir();
		anfitrion.informar(guardado);
		anfitrion.informar({ ...guardado, id: 4, archivo: 'otro.pdf' });
		anfitrion.informar({ basura: true });
		expect(mostrados.map((a) => [a.titulo, Boolean(a.descripcion)])).toEqual([
			['Guardado en Descargas: liquidacion-ventola.pdf', true],
			['Guardado en Descargas: otro.pdf', false]
		]);

		mostrados[1].acciones?.[0].accion();
		expect(anfitrion.pedidos).toEqual([{ tipo: 'abrir', id: 4 }]);

		dejar();
		anfitrion.informar(guardado);
		expect(mostrados).toHaveLength(2);
	});

	it('contarFondo hands the colour to the host, and skips an empty one', () => {
		const anfitrion = instalarAnfitrion();
		contarFondo('');
		contarFondo('rgb(12, 10, 9)');
		expect(anfitrion.pedidos).toEqual([{ tipo: 'tema', fondo: 'rgb(12, 10, 9)' }]);
	});
});
