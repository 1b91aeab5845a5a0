/**
 * Drafts: the open form of a document screen that was never saved, kept in
 * the Local store so that leaving the screen or closing the window does not
 * throw it away. Any save drops it.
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
	/**
	 * The saved record the form was opened from ("Abrir"), whose save it still
	 * replaces; '' for new work, which a restored draft saves as a new record.
	 */
	abierto: string;
	/**
	 * Members still as the screen gave them (a default date, a suggested number):
	 * a restored draft takes them fresh, so yesterday's default is not today's.
	 */
	intactos: string[];
}

/** The draft kept for `tool`, or null when there is none or it is unreadable. */
export function leerBorrador(tool: string): Borrador | null {
	const texto = leerTexto(claveBorrador(tool));
	if (texto === null) return null;
	try {
		const valor: unknown = JSON.parse(texto);
		if (typeof valor !== 'object' || valor === null) return null;
		const { form, abierto, intactos } = valor as Partial<Borrador>;
		if (typeof form !== 'object' || form === null || Array.isArray(form)) return null;
		// Older drafts held the id of any save, opened or not: they start a new record.
		return {
			form,
			abierto: typeof abierto === 'string' ? abierto : '',
			intactos: Array.isArray(intactos) ? intactos.filter((c) => typeof c === 'string') : []
		};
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
