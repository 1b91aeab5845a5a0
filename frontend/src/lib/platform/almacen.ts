/**
 * The one door to the web view's Local store. Storage can be missing (private
 * windows, prerendering), refuse access (SecurityError) or be full
 * (QuotaExceededError); callers only ever see "nothing stored" or "not written".
 */

/** Keys of the Local store used by the frame. */
export const claves = {
	recientes: 'ventola:recientes',
	tema: 'ventola:tema'
} as const;

export type ClaveAlmacen = `ventola:${string}`;

function almacen(): Storage | null {
	try {
		return globalThis.localStorage ?? null;
	} catch {
		return null;
	}
}

/** Stored text under `clave`, or null when absent or unreadable. */
export function leerTexto(clave: ClaveAlmacen): string | null {
	try {
		return almacen()?.getItem(clave) ?? null;
	} catch {
		return null;
	}
}

/** Stores `valor` under `clave`; false when the store refused it. */
export function escribirTexto(clave: ClaveAlmacen, valor: string): boolean {
	try {
		const destino = almacen();
		if (!destino) return false;
		destino.setItem(clave, valor);
		return true;
	} catch {
		return false;
	}
}
