// The history: its sections, each entry's document made again, "Deshacer" of
// a delete, and what a restore would replace.
import type {
	CambioLista,
	CambioRespaldo,
	EntradaHistorial,
	SeccionHistorial,
	TasasLegales
} from './generated/ventola.mjs';
import { core } from './modulo';

export type { CambioRespaldo, EntradaHistorial, SeccionHistorial };

let claves: readonly string[] | undefined;

/** The list keys of the twelve kinds, in the history's order. */
export function clavesHistorial(): readonly string[] {
	claves ??= Object.freeze(core().clavesHistorial());
	return claves;
}

/**
 * The twelve kinds of saved documents in the history's order, only those with
 * records, from the stored texts by key (an unreadable list counts as empty);
 * amounts with the rates in force unless `tabla` is given.
 */
export function seccionesHistorial(
	almacen: Record<string, string | null>,
	tabla?: Partial<TasasLegales>
): SeccionHistorial[] {
	return core().seccionesHistorial(almacen, tabla);
}

/**
 * The entry's document made again from its stored record, the same bytes as
 * its tool's own PDF for that record and rates; null when it cannot be made
 * (not a kind of the history, not a record, or the generator failed).
 */
export function pdfHistorial(
	clave: string,
	registro: object,
	tabla?: Partial<TasasLegales>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfHistorial(clave, registro, tabla, modo);
	} catch (error) {
		console.error('pdfHistorial', error);
		return null;
	}
}

/**
 * What to store to put a deleted record back at `indice` of its list
 * ("Deshacer"): never twice when it is already there, the cap kept. null when
 * nothing may be written (not a record list, not a record).
 */
export function reponerRegistro(
	clave: string,
	almacenado: string | null,
	registro: object,
	indice: number
): CambioLista | null {
	return core().reponerRegistro(clave, almacenado, registro, indice);
}

/**
 * For the restore confirmation: each key the backup text would replace, in
 * backup order, with its records now and in the file (the issuer profile
 * counts 1 or 0); null when importarRespaldo would refuse the file ("Archivo inválido").
 */
export function resumenRespaldo(
	texto: string,
	almacen: Record<string, string | null>
): CambioRespaldo[] | null {
	return core().resumenRespaldo(texto, almacen);
}
