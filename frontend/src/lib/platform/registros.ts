/**
 * Record lists, the issuer profile and the backup file over the Local store.
 * The rules (replace by id, newest first, caps, backup text, import checks)
 * are the core's; this module reads and writes the store on every call, so
 * screens see each other's changes on their next load.
 *
 *   leerLista<T>(clave: ClaveLista): T[]
 *   guardarEnLista(clave: ClaveLista, registro: { id: string, … }): ResultadoEscritura
 *   registrosDescartados<T>(clave, registro): T[]   what that save would push out of a full list
 *   borrarDeLista(clave: ClaveLista, id: string): ResultadoEscritura
 *   leerPerfilEmisor<T>(): T | null
 *   guardarPerfilEmisor(perfil: object): ResultadoEscritura
 *   exportarAlmacen(): string                        the backup file text
 *   importarAlmacen(texto: string): ResultadoEscritura  'invalido' = "Archivo inválido"
 *
 * A result other than 'hecho' means nothing was written; `avisarGuardado` in
 * ./avisoGuardado shows the user why.
 */
import {
	cargarLista,
	clavesRespaldo,
	eliminarRegistro,
	exportarRespaldo,
	guardarRegistro,
	importarRespaldo,
	leerEmisor,
	listasCompiladas,
	textoEmisor,
	type ClaveLista as ClaveListaCore
} from '$lib/core';
import {
	claves,
	escribir,
	escribirVarios,
	leerTexto,
	type ClaveAlmacen,
	type ResultadoEscritura
} from './almacen';

export type { ResultadoEscritura };

/** A record list key of the core: 'ventola:liquidaciones', … */
export type ClaveLista = ClaveListaCore;

type Sustantivo<K> = K extends `ventola:${infer N}` ? N : never;

/** The record lists by the tool's noun: listas.liquidaciones === 'ventola:liquidaciones'. */
export type Listas = { readonly [K in ClaveLista as Sustantivo<K>]: K };

/** The record lists of the Local store, by the tool's noun, from the core's keys. */
export const listas: Listas = Object.freeze(
	Object.fromEntries(
		listasCompiladas.map(({ clave }) => [clave.slice('ventola:'.length), clave])
	) as Listas
);

export const claveEmisor = claves.emisor;

/** The records under `clave`, newest first; [] when missing or unreadable. */
export function leerLista<T = Record<string, unknown>>(clave: ClaveLista): T[] {
	return cargarLista<T>(leerTexto(clave));
}

/** Saves `registro` first in its list, replacing the one with the same `id`. */
export function guardarEnLista<T extends { id: string }>(
	clave: ClaveLista,
	registro: T
): ResultadoEscritura {
	const texto = guardarRegistro(clave, leerTexto(clave), registro);
	return texto === null ? 'invalido' : escribir(clave, texto);
}

/**
 * The records that saving `registro` would drop past the list's cap, oldest
 * first; [] when the list has room. Found by comparing the list with the core's
 * result rather than by knowing the caps, so it follows whatever the core does.
 */
export function registrosDescartados<T = Record<string, unknown>>(
	clave: ClaveLista,
	registro: { id: string }
): T[] {
	const almacenado = leerTexto(clave);
	const despues = guardarRegistro(clave, almacenado, registro);
	if (despues === null) return [];
	const antes = cargarLista<T & { id?: unknown }>(almacenado);
	// The core replaces the first record with the same id, then puts the new one first.
	const reemplazado = registro.id === '' ? -1 : antes.findIndex((r) => r.id === registro.id);
	const quedan = antes.filter((_, i) => i !== reemplazado);
	const conservados = cargarLista(despues).length - 1;
	return quedan.slice(Math.max(0, conservados)).reverse();
}

/** Removes the records with this `id`; an empty id changes nothing. */
export function borrarDeLista(clave: ClaveLista, id: string): ResultadoEscritura {
	const texto = eliminarRegistro(leerTexto(clave), id);
	return texto === null ? 'hecho' : escribir(clave, texto);
}

/** The issuer profile, or null when none is stored (or it is unreadable). */
export function leerPerfilEmisor<T = Record<string, unknown>>(): T | null {
	return leerEmisor<T>(leerTexto(claveEmisor));
}

/** Replaces the stored issuer profile. */
export function guardarPerfilEmisor(perfil: object): ResultadoEscritura {
	const texto = textoEmisor(perfil);
	return texto === null ? 'invalido' : escribir(claveEmisor, texto);
}

/** The backup file text for everything the store holds now. */
export function exportarAlmacen(): string {
	const almacen: Record<string, string | null> = {};
	for (const clave of clavesRespaldo()) almacen[clave] = leerTexto(clave as ClaveAlmacen);
	return exportarRespaldo(almacen);
}

/**
 * Restores a backup file (or a bare object of keys). 'invalido' when the text is
 * not one; otherwise every key in it is written, or none when the store refuses one.
 */
export function importarAlmacen(texto: string): ResultadoEscritura {
	const escrituras = importarRespaldo(texto);
	if (escrituras === null) return 'invalido';
	return escribirVarios(escrituras as { clave: ClaveAlmacen; texto: string }[]);
}
