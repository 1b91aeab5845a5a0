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
 *   reponerEnLista(clave, registro, indice): ResultadoEscritura  "Deshacer" of a delete
 *   leerPerfilEmisor<T>(): T | null
 *   guardarPerfilEmisor(perfil: object): ResultadoEscritura
 *   exportarAlmacen(): string                        the backup file text
 *   importarAlmacen(texto, idsNuevos?): ResultadoEscritura  'invalido' = "Archivo inválido"
 *
 * A result other than 'hecho' means nothing was written; `avisarGuardado` in
 * ./avisoGuardado shows the user why. A stored value the core cannot read is
 * never written over: it goes to `ventola:rescate` in the same all-or-nothing
 * write, and the user is told once (./rescate). One too long for the core to
 * read at all is moved whole under a key of its own first (./rescate).
 */
import {
	anotarRescate,
	cargarLista,
	claveRescate,
	clavesRespaldo,
	eliminarRegistro,
	exportarRespaldo,
	guardarRegistro,
	importarRespaldo,
	leerEmisor,
	limitesEntrada,
	listasCompiladas,
	reponerRegistro,
	textoEmisor,
	type CambioLista,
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
import { apartarDemasiadoGrande, avisarRescate } from './rescate';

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

/**
 * The last list text written under each key from here. The core writes a list
 * of records only, and canonically (read and written again, it is the same
 * text), so that text reads back through JSON.parse exactly as through the
 * core, several times faster: a screen reads its list again after every save,
 * and a full cash book is 100 KB.
 */
const escritos = new Map<ClaveAlmacen, { texto: string; largo?: number }>();

/** The last text written from here under `clave`, if it is still what is stored. */
function escritoAqui(clave: ClaveAlmacen, texto: string | null) {
	const escrito = escritos.get(clave);
	return texto !== null && escrito?.texto === texto ? escrito : undefined;
}

/** The records under `clave`, newest first; [] when missing or unreadable. */
export function leerLista<T = Record<string, unknown>>(clave: ClaveLista): T[] {
	const texto = leerTexto(clave);
	const escrito = escritoAqui(clave, texto);
	if (escrito === undefined) return cargarLista<T>(texto);
	const lista = JSON.parse(escrito.texto) as T[];
	// Known from here on, so the check for room before the next save parses nothing.
	escrito.largo = lista.length;
	return lista;
}

/** Saves `registro` first in its list, replacing the one with the same `id`. */
export function guardarEnLista<T extends { id: string }>(
	clave: ClaveLista,
	registro: T
): ResultadoEscritura {
	const almacenado = legibleOApartado(clave);
	if (almacenado !== null && typeof almacenado === 'object') return almacenado.resultado;
	return escribirLista(clave, guardarRegistro(clave, almacenado, registro), 'invalido');
}

/**
 * The stored text under `clave` for a change; null when there is none or it
 * was too long to read and has just been moved aside; a result when moving it
 * aside failed (then nothing may be written over it).
 */
function legibleOApartado(clave: ClaveLista): string | null | { resultado: ResultadoEscritura } {
	const almacenado = leerTexto(clave);
	if (almacenado === null || almacenado.length <= limitesEntrada().texto) return almacenado;
	const resultado = apartarDemasiadoGrande(clave, almacenado);
	return resultado === 'hecho' ? null : { resultado };
}

/** Writes the core's list text under `clave`, keeping `rescate` (what it replaces unread) aside first. */
function escribirLista(
	clave: ClaveLista,
	cambio: CambioLista | null,
	sinCambio: ResultadoEscritura
): ResultadoEscritura {
	if (cambio === null) return sinCambio;
	const resultado = escribirCambio(clave, cambio.texto, cambio.rescate);
	if (resultado === 'hecho') escritos.set(clave, { texto: cambio.texto });
	return resultado;
}

/** Writes `texto` under `clave`, keeping `rescate` (what it replaces unread) aside first. */
function escribirCambio(
	clave: ClaveAlmacen,
	texto: string,
	rescate: string | null
): ResultadoEscritura {
	if (rescate === null) return escribir(clave, texto);
	const rescatado = anotarRescate(leerTexto(claveRescate), clave, rescate);
	if (rescatado === null) return 'invalido';
	const resultado = escribirVarios([
		{ clave: claveRescate, texto: rescatado },
		{ clave, texto }
	]);
	if (resultado === 'hecho') avisarRescate();
	return resultado;
}

/**
 * Puts a deleted record back at `indice` of its list, where it was; a record
 * already back (a second "Deshacer") is not added twice.
 */
export function reponerEnLista(
	clave: ClaveLista,
	registro: { id: string },
	indice: number
): ResultadoEscritura {
	const almacenado = legibleOApartado(clave);
	if (almacenado !== null && typeof almacenado === 'object') return almacenado.resultado;
	return escribirLista(clave, reponerRegistro(clave, almacenado, registro, indice), 'invalido');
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
	if (conSitio(clave, almacenado)) return [];
	const despues = guardarRegistro(clave, almacenado, registro)?.texto ?? null;
	if (despues === null) return [];
	const antes = cargarLista<T & { id?: unknown }>(almacenado);
	// The core replaces the first record with the same id, then puts the new one first.
	const reemplazado = registro.id === '' ? -1 : antes.findIndex((r) => r.id === registro.id);
	const quedan = antes.filter((_, i) => i !== reemplazado);
	const conservados = cargarLista(despues).length - 1;
	return quedan.slice(Math.max(0, conservados)).reverse();
}

/**
 * True when the stored list surely has room for one more record, known from a
 * plain parse of the text: asked before every save, and a full round through
 * the core for a list of 1,000 movements held up each add. Anything less
 * plain (a list at its cap, a text that is not an array) goes the long way. A
 * text this page wrote and has read since needs no parse at all.
 */
function conSitio(clave: ClaveLista, almacenado: string | null): boolean {
	const tope = listasCompiladas.find((l) => l.clave === clave)?.tope ?? 0;
	if (almacenado === null) return tope > 0;
	const largo = escritoAqui(clave, almacenado)?.largo;
	if (largo !== undefined) return largo < tope;
	try {
		const lista: unknown = JSON.parse(almacenado);
		return Array.isArray(lista) && lista.length < tope;
	} catch {
		return false;
	}
}

/** Removes the records with this `id`; an empty id changes nothing. */
export function borrarDeLista(clave: ClaveLista, id: string): ResultadoEscritura {
	return escribirLista(clave, eliminarRegistro(leerTexto(clave), id), 'hecho');
}

/** The issuer profile, or null when none is stored (or it is unreadable). */
export function leerPerfilEmisor<T = Record<string, unknown>>(): T | null {
	return leerEmisor<T>(leerTexto(claveEmisor));
}

/** Replaces the stored issuer profile; one that could not be read is kept aside first. */
export function guardarPerfilEmisor(perfil: object): ResultadoEscritura {
	const texto = textoEmisor(perfil);
	if (texto === null) return 'invalido';
	const previo = leerTexto(claveEmisor);
	const ilegible = previo !== null && previo !== '' && leerEmisor(previo) === null;
	return escribirCambio(claveEmisor, texto, ilegible ? previo : null);
}

/** The stored texts of the backup keys and the rescue, as the core reads them. */
function textosDelAlmacen(): Record<string, string | null> {
	const almacen: Record<string, string | null> = {};
	for (const clave of [...clavesRespaldo(), claveRescate]) {
		almacen[clave] = leerTexto(clave as ClaveAlmacen);
	}
	return almacen;
}

/** The backup file text for everything the store holds now; null when it cannot be made. */
export function exportarAlmacen(): string | null {
	return exportarRespaldo(textosDelAlmacen());
}

/**
 * Restores a backup file (or a bare object of keys). 'demasiado-grande' past the
 * size limit, 'invalido' when the text is not one; otherwise every key in it is
 * written, or none when the store refuses one. Stored values it replaces that
 * could not be read are kept aside, as a save does. Records that repeat an id
 * in their list take `idsNuevos` in turn (see resumenRespaldo).
 */
export function importarAlmacen(
	texto: string,
	idsNuevos: readonly string[] = []
): ResultadoEscritura {
	if (texto.length > limitesEntrada().respaldo) return 'demasiado-grande';
	const escrituras = importarRespaldo(texto, textosDelAlmacen(), idsNuevos);
	if (escrituras === null) return 'invalido';
	return escribirVarios(escrituras as { clave: ClaveAlmacen; texto: string }[]);
}

/**
 * A list read again, with every record that did not change kept as the object
 * the screen already shows: a list of 1,000 then redraws only the rows a save
 * or a delete touched.
 */
export function conservarIguales<T extends { id: string }>(antes: readonly T[], ahora: T[]): T[] {
	const previos = new Map(antes.map((r) => [r.id, r]));
	return ahora.map((r) => {
		const previo = previos.get(r.id);
		return previo && mismosCampos(previo, r) ? previo : r;
	});
}

function mismosCampos(a: object, b: object): boolean {
	const ka = Object.keys(a);
	if (ka.length !== Object.keys(b).length) return false;
	return ka.every((k) => (a as Record<string, unknown>)[k] === (b as Record<string, unknown>)[k]);
}
