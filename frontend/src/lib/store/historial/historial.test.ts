// The history screen's state over a Storage double, with the real core module:
// which stored record each action reaches, undo, and restores that must not
// claim success.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { iniciarCore, limitesEntrada } from '$lib/core';
import { abrirRegistro } from '$lib/frame/abrirRegistro';
import { avisar } from '$lib/frame/avisos';
import { entregar } from '$lib/platform/entrega';
import {
	AlmacenEnMemoria,
	AlmacenLimitado,
	desinstalar,
	instalar
} from '$lib/platform/almacenPrueba';
import { PantallaHistorial, recortar } from './historial.svelte';

vi.mock('$lib/frame/avisos', () => ({ avisar: vi.fn() }));
vi.mock('$lib/frame/abrirRegistro', () => ({ abrirRegistro: vi.fn(async () => {}) }));
vi.mock('$lib/platform/entrega', () => ({
	entregar: vi.fn(async () => 'descargado'),
	descargarArchivo: vi.fn()
}));

beforeAll(() => iniciarCore());
afterEach(desinstalar);
afterEach(() => vi.clearAllMocks());

const recibo = (id: string, recibiDe: string) => ({
	id,
	emisor: 'Taller Díaz',
	recibiDe,
	monto: 10,
	fecha: '2026-07-01',
	concepto: 'Arreglo',
	firma: ''
});
const tres = [recibo('r1', 'Ana'), recibo('r2', 'Beto'), recibo('r3', 'Carla')];

let memoria: AlmacenEnMemoria;
function conAlmacen(almacen: AlmacenEnMemoria, datos: Record<string, unknown>) {
	memoria = almacen;
	for (const [clave, valor] of Object.entries(datos)) memoria.setItem(clave, JSON.stringify(valor));
	instalar(memoria);
}
beforeEach(() => conAlmacen(new AlmacenEnMemoria(), { 'ventola:recibos': tres }));

const guardados = (clave = 'ventola:recibos') =>
	JSON.parse(memoria.getItem(clave) ?? 'null') as { id: string }[] | null;
const seccion = (h: PantallaHistorial, clave = 'ventola:recibos') =>
	h.secciones.find((s) => s.clave === clave)!;
const avisos = () => vi.mocked(avisar).mock.calls.map(([a]) => a);
const deshacer = () => {
	const accion = avisos()
		.at(-1)
		?.acciones?.find((a) => a.etiqueta === 'Deshacer');
	expect(accion).toBeDefined();
	accion!.accion();
};

describe('an entry reaches its own record', () => {
	// Another screen saved a record after the history loaded: positions moved.
	const conOtroDelante = () =>
		memoria.setItem('ventola:recibos', JSON.stringify([recibo('r0', 'Nuevo'), ...tres]));

	it('delete removes the entry shown, not the one now at its position', () => {
		const h = new PantallaHistorial();
		conOtroDelante();
		const beto = seccion(h).entradas[1];
		h.eliminar(seccion(h), beto);
		expect(guardados()?.map((r) => r.id)).toEqual(['r0', 'r1', 'r3']);
		expect(seccion(h).entradas.map((e) => e.primera)).toEqual(['Nuevo', 'Ana', 'Carla']);
	});

	it('download and "Abrir" hand over the entry shown', async () => {
		const h = new PantallaHistorial();
		conOtroDelante();
		const beto = seccion(h).entradas[1];
		await h.abrir(seccion(h), beto);
		expect(vi.mocked(abrirRegistro)).toHaveBeenCalledWith('/recibo', 'ventola:recibos', tres[1]);
		h.descargar(seccion(h), beto);
		const [bytes, archivo, modo] = vi.mocked(entregar).mock.calls[0];
		expect(bytes?.length).toBeGreaterThan(0);
		expect([archivo, modo]).toEqual([seccion(h).archivo, 'descargar']);
	});

	it('a record deleted elsewhere: nothing deleted, nothing opened, no PDF claimed', async () => {
		const h = new PantallaHistorial();
		const beto = seccion(h).entradas[1];
		memoria.setItem('ventola:recibos', JSON.stringify([tres[0], tres[2]]));
		h.eliminar(seccion(h), beto);
		await h.abrir(seccion(h), beto);
		expect(guardados()?.map((r) => r.id)).toEqual(['r1', 'r3']);
		expect(vi.mocked(abrirRegistro)).not.toHaveBeenCalled();
		h.descargar(seccion(h), beto);
		// Position 1 now holds Carla, whose id differs: no document instead of the wrong one.
		expect(vi.mocked(entregar).mock.calls[0][0]).toBeNull();
	});

	it('a record without an id is neither deleted nor opened', async () => {
		conAlmacen(new AlmacenEnMemoria(), { 'ventola:recibos': [recibo('', 'Sin id'), tres[1]] });
		const h = new PantallaHistorial();
		const sinId = seccion(h).entradas[0];
		expect(sinId.id).toBe('');
		h.eliminar(seccion(h), sinId);
		await h.abrir(seccion(h), sinId);
		expect(guardados()).toHaveLength(2);
		expect(vi.mocked(abrirRegistro)).not.toHaveBeenCalled();
	});
});

describe('"Deshacer"', () => {
	it('puts the record back where it was, whole, once however often pressed', () => {
		const h = new PantallaHistorial();
		h.eliminar(seccion(h), seccion(h).entradas[1]);
		expect(guardados()?.map((r) => r.id)).toEqual(['r1', 'r3']);
		deshacer();
		deshacer();
		expect(guardados()).toEqual(tres);
		expect(seccion(h).entradas.map((e) => e.primera)).toEqual(['Ana', 'Beto', 'Carla']);
	});

	it('brings back the last entry of a list, and its section', () => {
		conAlmacen(new AlmacenEnMemoria(), { 'ventola:recibos': [tres[0]] });
		const h = new PantallaHistorial();
		h.eliminar(seccion(h), seccion(h).entradas[0]);
		expect(h.secciones).toEqual([]);
		deshacer();
		expect(guardados()).toEqual([tres[0]]);
		expect(h.secciones.map((s) => s.clave)).toEqual(['ventola:recibos']);
	});
});

describe('restore', () => {
	const archivo = (texto: string, nombre = 'respaldo.json') =>
		new File([texto], nombre, { type: 'application/json' });
	const respaldo = (data: Record<string, unknown>) => JSON.stringify({ app: 'ventola', data });

	it.each([
		{ caso: 'not JSON', texto: '{"app": "ventola", "data": ' },
		{ caso: 'a number', texto: '42' },
		{ caso: 'null', texto: 'null' }
	])('a file that is $caso: "Archivo inválido", nothing asked or written', async ({ texto }) => {
		const h = new PantallaHistorial();
		const antes = memoria.volcado();
		await h.elegirArchivo(archivo(texto));
		expect(h.restauracion).toBeNull();
		expect(avisos()).toEqual([expect.objectContaining({ titulo: 'Archivo inválido', icono: 'x' })]);
		expect(memoria.volcado()).toEqual(antes);
	});

	it('asks first with the counts; writes only on confirming, then says so', async () => {
		const h = new PantallaHistorial();
		const pagare = { id: 'p1', deudor: 'Luis', monto: 5 };
		await h.elegirArchivo(
			archivo(respaldo({ 'ventola:recibos': [tres[0]], 'ventola:pagares': [pagare] }))
		);
		expect(h.restauracion?.cambios).toEqual([
			expect.objectContaining({ clave: 'ventola:recibos', ahora: 3, enArchivo: 1 }),
			expect.objectContaining({ clave: 'ventola:pagares', ahora: 0, enArchivo: 1 })
		]);
		expect(guardados()).toEqual(tres);

		h.cancelarRestauracion();
		expect(guardados()).toEqual(tres);
		expect(avisos()).toEqual([]);

		await h.elegirArchivo(
			archivo(respaldo({ 'ventola:recibos': [tres[0]], 'ventola:pagares': [pagare] }))
		);
		h.confirmarRestauracion();
		expect(guardados()).toEqual([tres[0]]);
		expect(guardados('ventola:pagares')).toEqual([pagare]);
		expect(h.secciones.map((s) => s.clave)).toEqual(['ventola:recibos', 'ventola:pagares']);
		expect(avisos()).toEqual([
			expect.objectContaining({ titulo: 'Datos restaurados', color: 'success', icono: 'check' })
		]);
	});

	it('a store that refuses the write: an error, the lists as they were, never "Datos restaurados"', async () => {
		const actual = JSON.stringify(tres);
		// Room for what is stored now, not for a larger list.
		conAlmacen(new AlmacenLimitado('ventola:recibos'.length + actual.length + 10), {
			'ventola:recibos': tres
		});
		const h = new PantallaHistorial();
		const grande = Array.from({ length: 20 }, (_, i) => recibo(`g${i}`, `Grande ${i}`));
		await h.elegirArchivo(archivo(respaldo({ 'ventola:recibos': grande })));
		h.confirmarRestauracion();
		expect(guardados()).toEqual(tres);
		expect(avisos().map((a) => a.titulo)).toEqual(['No se pudo restaurar']);
		expect(avisos()[0].color).toBe('error');
		expect(seccion(h).entradas).toHaveLength(3);
	});

	it('a file past the size a backup can have is refused before it is read', async () => {
		const h = new PantallaHistorial();
		const enorme = archivo('x');
		Object.defineProperty(enorme, 'size', { value: limitesEntrada().respaldo * 3 + 1 });
		const leer = vi.spyOn(enorme, 'text');
		await h.elegirArchivo(enorme);
		expect(leer).not.toHaveBeenCalled();
		expect(avisos().map((a) => a.titulo)).toEqual(['Archivo demasiado grande']);
		expect(h.restauracion).toBeNull();
	});
});

describe('a long history is drawn a batch at a time', () => {
	const muchos = (n: number, letra: string) =>
		Array.from({ length: n }, (_, i) => recibo(`${letra}${i}`, `${letra}${i}`));

	it('cuts the sections in screen order and leaves out those not reached', () => {
		conAlmacen(new AlmacenEnMemoria(), {
			'ventola:proformas': [],
			'ventola:recibos': muchos(3, 'r'),
			'ventola:cobros': [{ id: 'c0', deudor: 'Dora', concepto: 'x', monto: 5 }]
		});
		const h = new PantallaHistorial();
		const vistas = (cupo: number) =>
			recortar(h.secciones, cupo).map((s) => [s.clave, s.entradas.map((e) => e.id)]);
		expect(vistas(0)).toEqual([]);
		expect(vistas(2)).toEqual([['ventola:recibos', ['r0', 'r1']]]);
		expect(vistas(4)).toEqual([
			['ventola:recibos', ['r0', 'r1', 'r2']],
			['ventola:cobros', ['c0']]
		]);
		expect(recortar(h.secciones, 99)).toEqual(h.secciones);
	});

	it('reads the lists past a first screenful only after the first draw, and never shows an empty screen early', () => {
		const cobro = { id: 'c0', deudor: 'Dora', concepto: 'x', monto: 5 };
		conAlmacen(new AlmacenEnMemoria(), {
			'ventola:recibos': muchos(50, 'r'),
			'ventola:cobros': [cobro]
		});
		const h = new PantallaHistorial();
		expect(h.secciones.map((s) => s.clave)).toEqual(['ventola:recibos']);
		h.dibujarMas();
		expect(h.secciones.map((s) => s.clave)).toEqual(['ventola:recibos', 'ventola:cobros']);

		// A delete reads every list at once: no section below the first screenful
		// disappears for a frame, so the page keeps its place.
		h.eliminar(seccion(h), seccion(h).entradas[0]);
		expect(h.secciones.map((s) => s.clave)).toEqual(['ventola:recibos', 'ventola:cobros']);
		expect(seccion(h).entradas).toHaveLength(49);

		// Few entries up front: every list is read at once, the last included.
		conAlmacen(new AlmacenEnMemoria(), { 'ventola:cobros': [cobro] });
		expect(new PantallaHistorial().secciones.map((s) => s.clave)).toEqual(['ventola:cobros']);
	});

	it('reaches every entry, then stops asking for frames', () => {
		conAlmacen(new AlmacenEnMemoria(), { 'ventola:recibos': muchos(100, 'r') });
		const h = new PantallaHistorial();
		expect(h.visibles[0].entradas.length).toBeLessThan(100);
		let marcos = 0;
		while (h.dibujarMas()) marcos++;
		expect(marcos).toBeLessThan(5);
		expect(h.visibles).toEqual(h.secciones);
		expect(h.dibujarMas()).toBe(false);
	});
});
