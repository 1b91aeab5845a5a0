/**
 * Drafts: the open form of a document screen, kept in the Local store so that
 * leaving the screen or closing the window does not throw it away.
 *
 *   leerBorrador(tool): Borrador | null
 *   guardarBorrador(tool, borrador): boolean
 *   descartarBorrador(tool): void
 *
 * A draft is a convenience: a store that refuses it only means there is none,
 * so nothing here reports a failure to the user.
 */
import { claveBorrador, escribirTexto, leerTexto, quitar } from './almacen';

export interface Borrador {
	form: Record<string, unknown>;
	/** The record id of the screen it came from, '' before its first save. */
	id: string;
}

/** The draft kept for `tool`, or null when there is none or it is unreadable. */
export function leerBorrador(tool: string): Borrador | null {
	const texto = leerTexto(claveBorrador(tool));
	if (texto === null) return null;
	try {
		const valor: unknown = JSON.parse(texto);
		if (typeof valor !== 'object' || valor === null) return null;
		const { form, id } = valor as Partial<Borrador>;
		if (typeof form !== 'object' || form === null || Array.isArray(form)) return null;
		return { form, id: typeof id === 'string' ? id : '' };
	} catch {
		return null;
	}
}

/** Keeps `borrador`; when the store refuses it, an older draft must not come back instead. */
export function guardarBorrador(tool: string, borrador: Borrador): boolean {
	if (escribirTexto(claveBorrador(tool), JSON.stringify(borrador))) return true;
	quitar(claveBorrador(tool));
	return false;
}

export function descartarBorrador(tool: string): void {
	quitar(claveBorrador(tool));
}
