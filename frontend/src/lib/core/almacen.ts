// The Local store's rules; lib/platform does the reading and writing.
import type {
	CambioLista,
	ClaveLista,
	EntradaRescate,
	Escritura,
	TopeLista
} from './generated/ventola.mjs';
import listasDelModulo from './generated/listas.json';
import { core } from './modulo';

export type { CambioLista, ClaveLista, EntradaRescate, Escritura, TopeLista };

/** Where stored values that could not be read are kept instead of being overwritten. */
export const claveRescate = 'ventola:rescate';

let topes: readonly TopeLista[] | undefined;

/** The thirteen record lists with their caps, in backup order. */
export function clavesListas(): readonly TopeLista[] {
	topes ??= Object.freeze(core().clavesListas());
	return topes;
}

/**
 * clavesListas() as `make wasm` wrote it from the same module: there to name
 * lists while modules load, before iniciarCore has resolved.
 */
export const listasCompiladas: readonly TopeLista[] = Object.freeze(listasDelModulo as TopeLista[]);

/** The fourteen keys a backup carries, in backup order. */
export function clavesRespaldo(): string[] {
	return core().clavesRespaldo();
}

/** The records of a stored list, newest first; [] for a missing or unreadable value. */
export function cargarLista<T = Record<string, unknown>>(almacenado: string | null): T[] {
	return core().cargarLista(almacenado) as T[];
}

/**
 * What to store after saving `registro` under `clave`: same `id` replaced,
 * newest first, cut to the key's cap (100; 1000 for the cash book); and, when
 * the stored value was not all records, the text to keep aside first
 * (`rescate`). null when `clave` holds no record list or `registro` is not an object.
 */
export function guardarRegistro(
	clave: string,
	almacenado: string | null,
	registro: object
): CambioLista | null {
	return core().guardarRegistro(clave, almacenado, registro);
}

/**
 * What to store after deleting `id`; null (store nothing) when `id` is empty or
 * the stored value is unreadable (nothing of it was ever shown to delete).
 */
export function eliminarRegistro(almacenado: string | null, id: string): CambioLista | null {
	return core().eliminarRegistro(almacenado, id);
}

/** The texts kept aside under `ventola:rescate`, oldest first. */
export function leerRescate(almacenado: string | null): EntradaRescate[] {
	return core().leerRescate(almacenado);
}

/** The rescue text after keeping `texto`, which was stored under `clave`. */
export function anotarRescate(rescate: string | null, clave: string, texto: string): string | null {
	return core().anotarRescate(rescate, clave, texto);
}

/** The stored issuer profile, or null when missing or not an object. */
export function leerEmisor<T = Record<string, unknown>>(almacenado: string | null): T | null {
	return core().leerEmisor(almacenado) as T | null;
}

/** The text to store for an issuer profile object. */
export function textoEmisor(perfil: object): string | null {
	return core().textoEmisor(perfil);
}

/**
 * The backup file text for the stored texts of the backup keys and the rescue;
 * null when it cannot be made (never an empty backup in its place).
 */
export function exportarRespaldo(almacen: Record<string, string | null>): string | null {
	return core().exportarRespaldo(almacen);
}

/**
 * What importing a backup writes, in order, or null for "Archivo inválido"
 * (write nothing). `almacen` is the store as it is, so that what the file
 * replaces is kept aside when it is not all records. A record that repeats an
 * id earlier in its list takes the next of `idsNuevos` (as many as
 * `resumenRespaldo` counts); with too few the file is refused.
 */
export function importarRespaldo(
	texto: string,
	almacen: Record<string, string | null>,
	idsNuevos: readonly string[] = []
): Escritura[] | null {
	return core().importarRespaldo(texto, almacen, idsNuevos);
}

/** "ventola-respaldo-2026-07-08.json" for the date "2026-07-08". */
export function nombreRespaldo(hoy: string): string {
	return core().nombreRespaldo(hoy);
}
