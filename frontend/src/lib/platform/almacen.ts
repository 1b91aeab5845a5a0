/**
 * The one door to the web view's Local store. Storage can be missing (private
 * windows, prerendering), refuse access (SecurityError) or be full
 * (QuotaExceededError). Reads see "nothing stored"; writes say why they failed,
 * so a screen can tell the user instead of losing work silently.
 *
 *   leerTexto(clave): string | null
 *   escribir(clave, valor): ResultadoEscritura        'hecho' | 'lleno' | 'no-disponible'
 *   escribirTexto(clave, valor): boolean              for values whose loss does not matter
 *   escribirVarios(escrituras): ResultadoEscritura    all or nothing
 *   quitar(clave): boolean
 *   clavesCon(prefijo): ClaveAlmacen[]
 *   usoDelNavegador(): number | null                  share of the web browser's quota in use
 *
 * Every key lives here, except the record lists, whose keys the core names.
 */
import { AlmacenDuradero, conCopiaDuradera } from './duradero';

/** Keys of the Local store outside the record lists. */
export const claves = {
	emisor: 'ventola:emisor',
	/** The calendar's last chosen ninth digit of the RUC: a preference, not in the backup. */
	novenoDigito: 'ventola:noveno-digito',
	recientes: 'ventola:recientes',
	rescate: 'ventola:rescate',
	tema: 'ventola:tema',
	tourVisto: 'ventola:tour-visto'
} as const;

/** The open form of a document screen, kept between visits: one key per tool. */
export function claveBorrador(tool: string): ClaveAlmacen {
	return `ventola:borrador:${tool}`;
}

export type ClaveAlmacen = `ventola:${string}`;

/**
 * How a write ended: done; refused because the store is full; no usable store.
 * 'invalido' is for callers whose input could not be turned into a value to write;
 * 'demasiado-grande' for input over the size the program reads.
 */
export type ResultadoEscritura =
	'hecho' | 'lleno' | 'no-disponible' | 'invalido' | 'demasiado-grande';

function almacen(): Storage | null {
	try {
		return conCopiaDuradera(globalThis.localStorage ?? null);
	} catch {
		return null;
	}
}

function esLleno(error: unknown): boolean {
	if (!(error instanceof DOMException)) return false;
	// Firefox names it differently; old engines only set the legacy code 22.
	return (
		error.name === 'QuotaExceededError' ||
		error.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
		error.code === 22
	);
}

/** Stored text under `clave`, or null when absent or unreadable. */
export function leerTexto(clave: ClaveAlmacen): string | null {
	try {
		return almacen()?.getItem(clave) ?? null;
	} catch {
		return null;
	}
}

/**
 * Stores `valor` under `clave`; a refused write leaves the previous value.
 * Every write of the program goes through here.
 */
export function escribir(clave: ClaveAlmacen, valor: string): ResultadoEscritura {
	const destino = almacen();
	if (!destino) return 'no-disponible';
	try {
		destino.setItem(clave, valor);
		return 'hecho';
	} catch (error) {
		return esLleno(error) ? 'lleno' : 'no-disponible';
	}
}

/** Stores `valor` under `clave`; false when the store refused it. */
export function escribirTexto(clave: ClaveAlmacen, valor: string): boolean {
	return escribir(clave, valor) === 'hecho';
}

/** The stored keys that begin with `prefijo`; [] when the store cannot be read. */
export function clavesCon(prefijo: ClaveAlmacen): ClaveAlmacen[] {
	try {
		const destino = almacen();
		const halladas: ClaveAlmacen[] = [];
		for (let i = 0; i < (destino?.length ?? 0); i++) {
			const clave = destino?.key(i);
			if (clave?.startsWith(prefijo)) halladas.push(clave as ClaveAlmacen);
		}
		return halladas;
	} catch {
		return [];
	}
}

/** Removes the value under `clave`; false when the store could not be reached. */
export function quitar(clave: ClaveAlmacen): boolean {
	try {
		const destino = almacen();
		destino?.removeItem(clave);
		return destino !== null;
	} catch {
		return false;
	}
}

/**
 * Writes every value in order, or none: when one is refused, the keys already
 * written get their previous values back (they fitted before, so they fit again).
 */
export function escribirVarios(
	escrituras: readonly { clave: ClaveAlmacen; texto: string }[]
): ResultadoEscritura {
	const destino = almacen();
	if (!destino) return 'no-disponible';
	const anteriores: { clave: ClaveAlmacen; texto: string | null }[] = [];
	for (const { clave, texto } of escrituras) {
		let anterior: string | null;
		try {
			anterior = destino.getItem(clave);
		} catch {
			anterior = null;
		}
		const resultado = escribir(clave, texto);
		if (resultado !== 'hecho') {
			for (const previo of anteriores.reverse()) restaurar(destino, previo.clave, previo.texto);
			return resultado;
		}
		anteriores.push({ clave, texto: anterior });
	}
	return 'hecho';
}

function restaurar(destino: Storage, clave: string, texto: string | null): void {
	try {
		// Removing first frees the new value's space before the old one returns.
		destino.removeItem(clave);
		if (texto !== null) destino.setItem(clave, texto);
	} catch {
		// Nothing more can be done; the value in place is still a whole value.
	}
}

/**
 * A web browser gives a site's Local store about 5 MB, and counts each
 * character of keys and values as two bytes (UTF-16).
 */
export const cuotaNavegador_bytes = 5 * 1024 * 1024;

/**
 * The estimated share (0 to 1 and beyond) of the web browser's quota in use;
 * null on the desktop, whose store is limited by the disk, or with no store.
 */
export function usoDelNavegador(): number | null {
	try {
		const destino = almacen();
		if (destino === null || destino instanceof AlmacenDuradero) return null;
		let caracteres = 0;
		for (let i = 0; i < destino.length; i++) {
			const clave = destino.key(i);
			if (clave !== null) caracteres += clave.length + (destino.getItem(clave)?.length ?? 0);
		}
		return (caracteres * 2) / cuotaNavegador_bytes;
	} catch {
		return null;
	}
}
