// Test doubles of the web view's Storage, shared by the platform tests.
import { vi } from 'vitest';

export class AlmacenEnMemoria implements Storage {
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
	/** Every stored pair, for comparing whole stores. */
	volcado(): Record<string, string> {
		return Object.fromEntries(this.#datos);
	}
}

/** Refuses a write that would make keys and values exceed `capacidad` characters, as browsers do. */
export class AlmacenLimitado extends AlmacenEnMemoria {
	constructor(private capacidad: number) {
		super();
	}
	override setItem(clave: string, valor: string): void {
		const otros = Object.entries(this.volcado())
			.filter(([k]) => k !== clave)
			.reduce((suma, [k, v]) => suma + k.length + v.length, 0);
		if (otros + clave.length + String(valor).length > this.capacidad) {
			throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
		}
		super.setItem(clave, valor);
	}
}

export class AlmacenBloqueado extends AlmacenEnMemoria {
	override getItem(): string | null {
		throw new DOMException('Access is denied for this document.', 'SecurityError');
	}
	override setItem(): void {
		throw new DOMException('Access is denied for this document.', 'SecurityError');
	}
}

export function instalar(tipo: 'ausente' | 'acceso-denegado' | Storage) {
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

export function desinstalar() {
	vi.unstubAllGlobals();
	delete (globalThis as { localStorage?: Storage }).localStorage;
}
