// What the user is told after a save: why it failed, in the words of where the
// program runs, and, in the web browser, that its store is nearly full.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DatosAviso } from '$lib/frame/avisos';
import { AlmacenEnMemoria, desinstalar, instalar } from './almacenPrueba';

// Shared with every fresh copy of the modules below.
const avisos = vi.hoisted(() => [] as DatosAviso[]);
vi.mock('$lib/frame/avisos', () => ({ avisar: (aviso: DatosAviso) => avisos.push(aviso) }));

afterEach(desinstalar);
afterEach(() => (avisos.length = 0));

/** A fresh copy of the module: it warns about space once per page. */
const cargar = async () => {
	vi.resetModules();
	return import('./avisoGuardado');
};

describe('a refused write other than a full store', () => {
	it.each([
		{ donde: 'web browser', enEscritorio: false, texto: /^Este navegador no permite/ },
		{ donde: 'desktop', enEscritorio: true, texto: /^Este equipo no permitió/ }
	])('in the $donde names what refused it', async ({ enEscritorio, texto }) => {
		const { avisoFalloGuardado } = await cargar();
		const aviso = avisoFalloGuardado('no-disponible', enEscritorio);
		expect(aviso).toMatchObject({ titulo: 'No se pudo guardar', color: 'error' });
		expect(aviso?.descripcion).toMatch(texto);
	});
});

describe('the web browser store close to its quota', () => {
	// 5 MB at two bytes a character: 80 % is 2,097,152 characters of keys and values.
	const llenarHasta = (caracteres: number) => {
		const memoria = new AlmacenEnMemoria();
		memoria.setItem('ventola:recibos', 'x'.repeat(caracteres - 'ventola:recibos'.length));
		return memoria;
	};

	beforeEach(() => vi.stubGlobal('__VENTOLA_ESCRITORIO__', undefined));

	it.each([
		{ caso: 'below 80 %', caracteres: 2_090_000, esperados: 0 },
		{ caso: 'past 80 %', caracteres: 2_100_000, esperados: 1 }
	])('$caso: $esperados warning(s) over two saves', async ({ caracteres, esperados }) => {
		instalar(llenarHasta(caracteres));
		const { avisarGuardado, avisarSiNoGuardado } = await cargar();
		expect(avisarGuardado('hecho', 'Recibo guardado')).toBe(true);
		expect(avisarSiNoGuardado('hecho')).toBe(true);
		const advertencias = avisos.filter((a) => a.titulo === 'Te queda poco espacio para guardar');
		expect(advertencias).toHaveLength(esperados);
		if (esperados) {
			expect(advertencias[0]).toMatchObject({
				color: 'warning',
				acciones: [{ etiqueta: 'Descargar respaldo' }]
			});
			expect(advertencias[0].descripcion).toMatch(/^Ya usas el 80 % del espacio/);
		}
	});

	it('a failed save does not warn, and neither does the desktop, whose limit is the disk', async () => {
		instalar(llenarHasta(2_500_000));
		let modulo = await cargar();
		expect(modulo.avisarSiNoGuardado('lleno')).toBe(false);
		expect(avisos.map((a) => a.titulo)).toEqual(['No se pudo guardar']);

		avisos.length = 0;
		// On the desktop the store is the host's copy (no host answers here).
		vi.stubGlobal('__VENTOLA_ESCRITORIO__', true);
		modulo = await cargar();
		expect(modulo.avisarSiNoGuardado('hecho')).toBe(true);
		expect(avisos).toEqual([]);
	});
});
