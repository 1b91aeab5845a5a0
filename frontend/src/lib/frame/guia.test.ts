import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const motor = vi.hoisted(() => ({ drive: vi.fn(), destroy: vi.fn(), pasos: [] as unknown[] }));
vi.mock('driver.js', () => ({
	driver: (config: { steps: unknown[] }) => {
		motor.pasos = config.steps;
		return { drive: motor.drive, destroy: motor.destroy };
	}
}));

import { claveTourVisto, pasosEfectivos, primerRecorrido, type PasoGuia } from './guia';

const pasos: PasoGuia[] = [
	{ popover: { title: 'Guía rápida', description: 'Intro' } },
	{ element: '[data-guia="sueldo"]', popover: { title: 'Sueldo mensual', description: 'x' } },
	{ element: '[data-guia="asistente"]', popover: { title: 'Asistente', description: 'y' } }
];

/** A Local store whose reads and writes can be made to fail. */
function almacen(inicial: Record<string, string>, fallo?: 'leer' | 'escribir') {
	const datos = new Map(Object.entries(inicial));
	return {
		datos,
		getItem: (k: string) => {
			if (fallo === 'leer') throw new DOMException('denied', 'SecurityError');
			return datos.get(k) ?? null;
		},
		setItem: (k: string, v: string) => {
			if (fallo === 'escribir') throw new DOMException('full', 'QuotaExceededError');
			datos.set(k, v);
		}
	};
}

beforeEach(() => {
	vi.useFakeTimers();
	motor.drive.mockClear();
	motor.pasos = [];
});
afterEach(() => {
	vi.useRealTimers();
	vi.unstubAllGlobals();
});

describe('pasosEfectivos', () => {
	it.each([
		[false, ['Guía rápida', 'Sueldo mensual', 'Asistente']],
		[true, ['Guía rápida', 'Sueldo mensual']]
	])('desktop flag %s', (escritorio, titulos) => {
		expect(pasosEfectivos(pasos, escritorio).map((p) => p.popover.title)).toEqual(titulos);
	});
});

describe('primerRecorrido', () => {
	it('writes the flag first and starts the tour 700 ms later', async () => {
		const store = almacen({});
		vi.stubGlobal('localStorage', store);
		primerRecorrido(pasos);
		expect(store.datos.get(claveTourVisto)).toBe('1');
		await vi.advanceTimersByTimeAsync(699);
		expect(motor.drive).not.toHaveBeenCalled();
		await vi.advanceTimersByTimeAsync(1);
		await vi.dynamicImportSettled();
		expect(motor.drive).toHaveBeenCalledTimes(1);
		expect(motor.pasos).toEqual(pasos);
	});

	it.each([
		['the flag is already there', almacen({ [claveTourVisto]: '1' })],
		['the store cannot be read', almacen({}, 'leer')],
		['the store refuses the write', almacen({}, 'escribir')],
		['there is no store', undefined]
	])('starts nothing when %s', async (_caso, store) => {
		vi.stubGlobal('localStorage', store);
		expect(() => primerRecorrido(pasos)).not.toThrow();
		await vi.advanceTimersByTimeAsync(5000);
		await vi.dynamicImportSettled();
		expect(motor.drive).not.toHaveBeenCalled();
	});

	it('leaving the screen in time cancels the tour but keeps the flag', async () => {
		const store = almacen({});
		vi.stubGlobal('localStorage', store);
		const cancelar = primerRecorrido(pasos);
		await vi.advanceTimersByTimeAsync(300);
		cancelar();
		await vi.advanceTimersByTimeAsync(5000);
		await vi.dynamicImportSettled();
		expect(motor.drive).not.toHaveBeenCalled();
		expect(store.datos.get(claveTourVisto)).toBe('1');
	});
});
