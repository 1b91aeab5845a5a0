// The Local store's rules; lib/platform does the reading and writing.
import type { ClaveLista, Escritura, TopeLista } from './generated/ventola.mjs';
import listasDelModulo from './generated/listas.json';
import { core } from './modulo';
import { fechaHoy } from './redaccion';

export type { ClaveLista, Escritura, TopeLista };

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
 * The text to store after saving `registro` under `clave`: same `id` replaced,
 * newest first, cut to the key's cap (100; 1000 for the cash book). null when
 * `clave` holds no record list or `registro` is not an object.
 */
export function guardarRegistro(
	clave: string,
	almacenado: string | null,
	registro: object
): string | null {
	return core().guardarRegistro(clave, almacenado, registro);
}

/** The text to store after deleting `id`; null (store nothing) when `id` is empty. */
export function eliminarRegistro(almacenado: string | null, id: string): string | null {
	return core().eliminarRegistro(almacenado, id);
}

/** The stored issuer profile, or null when missing or not an object. */
export function leerEmisor<T = Record<string, unknown>>(almacenado: string | null): T | null {
	return core().leerEmisor(almacenado) as T | null;
}

/** The text to store for an issuer profile object. */
export function textoEmisor(perfil: object): string | null {
	return core().textoEmisor(perfil);
}

/** The backup file text for the stored texts of the backup keys. */
export function exportarRespaldo(almacen: Record<string, string | null>): string {
	return core().exportarRespaldo(almacen);
}

/** What importing a backup writes, in order, or null for "Archivo inválido" (write nothing). */
export function importarRespaldo(texto: string): Escritura[] | null {
	return core().importarRespaldo(texto);
}

/** "ventola-respaldo-2026-07-08.json" for today's date. */
export function nombreRespaldo(hoy: string = fechaHoy()): string {
	return core().nombreRespaldo(hoy);
}
