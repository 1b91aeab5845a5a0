import { afterEach, describe, expect, it, vi } from 'vitest';
import { escribirTexto, leerTexto } from './almacen';

class AlmacenEnMemoria implements Storage {
	#datos = new Map<string, string>();
	get length() {
		return this.#datos.size;
	}
	clear() {
		this.#datos.clear();
	}
	getItem(clave: string) {
		return this.#datos.get(clave) ?? null;
	}
	key(i: number) {
		return [...this.#datos.keys()][i] ?? null;
	}
	removeItem(clave: string) {
		this.#datos.delete(clave);
	}
	setItem(clave: string, valor: string) {
		this.#datos.set(clave, String(valor));
	}
}

class AlmacenLleno extends AlmacenEnMemoria {
	override setItem(): void {
		throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
	}
}

class AlmacenBloqueado extends AlmacenEnMemoria {
	override getItem(): string | null {
		throw new DOMException('Access is denied for this document.', 'SecurityError');
	}
	override setItem(): void {
		throw new DOMException('Access is denied for this document.', 'SecurityError');
	}
}

function instalar(tipo: 'ausente' | 'acceso-denegado' | Storage) {
	if (tipo === 'ausente') {
		vi.stubGlobal('localStorage', undefined);
	} else if (tipo === 'acceso-denegado') {
		// Some browsers throw from the getter itself when site data is blocked.
		Object.defineProperty(globalThis, 'localStorage', {
			configurable: true,
			get() {
				throw new DOMException('The operation is insecure.', 'SecurityError');
			}
		});
	} else {
		vi.stubGlobal('localStorage', tipo);
	}
}

afterEach(() => {
	vi.unstubAllGlobals();
	delete (globalThis as { localStorage?: Storage }).localStorage;
});

describe('almacen when the store cannot be used', () => {
	const casos = [
		{ caso: 'no storage at all', almacen: () => instalar('ausente') },
		{ caso: 'getter throws SecurityError', almacen: () => instalar('acceso-denegado') },
		{ caso: 'every call throws', almacen: () => instalar(new AlmacenBloqueado()) }
	];

	it.each(casos)('$caso: reads null and reports the write as failed', ({ almacen }) => {
		almacen();
		expect(leerTexto('ventola:tema')).toBeNull();
		expect(escribirTexto('ventola:tema', 'dark')).toBe(false);
	});
});

describe('almacen with a working store', () => {
	it('reads back what it wrote and null for a missing key', () => {
		const memoria = new AlmacenEnMemoria();
		instalar(memoria);
		expect(leerTexto('ventola:recientes')).toBeNull();
		expect(escribirTexto('ventola:recientes', '["/caja"]')).toBe(true);
		expect(leerTexto('ventola:recientes')).toBe('["/caja"]');
		expect(memoria.getItem('ventola:recientes')).toBe('["/caja"]');
	});

	it('a full store refuses the write and keeps the previous value', () => {
		const lleno = new AlmacenLleno();
		AlmacenEnMemoria.prototype.setItem.call(lleno, 'ventola:tema', 'light');
		instalar(lleno);
		expect(escribirTexto('ventola:tema', 'dark')).toBe(false);
		expect(leerTexto('ventola:tema')).toBe('light');
	});
});
