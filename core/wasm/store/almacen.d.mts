/** A value to write under a key of the Local store. */
export interface Escritura {
	clave: string;
	texto: string;
}

/** The Local store's record lists; a test checks this against the core's list. */
export type ClaveLista =
	| 'ventola:proformas'
	| 'ventola:recibos'
	| 'ventola:nominas'
	| 'ventola:liquidaciones'
	| 'ventola:horas'
	| 'ventola:cartas'
	| 'ventola:cv'
	| 'ventola:contratos'
	| 'ventola:movimientos'
	| 'ventola:finiquitos'
	| 'ventola:cobros'
	| 'ventola:pagares'
	| 'ventola:catalogos';

/** A record list and how many records it keeps. */
export interface TopeLista {
	clave: ClaveLista;
	tope: number;
}

/** What a save or delete writes: the list's text, and the text to keep aside first. */
export interface CambioLista {
	texto: string;
	rescate: string | null;
}

/** A stored text kept aside instead of being overwritten, with the key it was under. */
export interface EntradaRescate {
	clave: string;
	texto: string;
}

export interface ModuloAlmacen {
	clavesListas(): TopeLista[];
	clavesRespaldo(): string[];
	cargarLista(almacenado: string | null): unknown[];
	guardarRegistro(clave: string, almacenado: string | null, registro: object): CambioLista | null;
	eliminarRegistro(almacenado: string | null, id: string): CambioLista | null;
	leerRescate(almacenado: string | null): EntradaRescate[];
	anotarRescate(rescate: string | null, clave: string, texto: string): string | null;
	leerEmisor(almacenado: string | null): Record<string, unknown> | null;
	textoEmisor(perfil: object): string | null;
	exportarRespaldo(almacen: Record<string, string | null>): string | null;
	importarRespaldo(
		texto: string,
		almacen: Record<string, string | null>,
		idsNuevos: readonly string[]
	): Escritura[] | null;
	nombreRespaldo(hoy: string): string;
}
