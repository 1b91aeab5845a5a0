/** A value to write under a key of the Local store. */
export interface Escritura {
	clave: string;
	texto: string;
}

export interface ModuloAlmacen {
	clavesRespaldo(): string[];
	cargarLista(almacenado: string | null): unknown[];
	guardarRegistro(clave: string, almacenado: string | null, registro: object): string | null;
	eliminarRegistro(almacenado: string | null, id: string): string | null;
	leerEmisor(almacenado: string | null): Record<string, unknown> | null;
	textoEmisor(perfil: object): string | null;
	exportarRespaldo(almacen: Record<string, string | null>): string;
	importarRespaldo(texto: string): Escritura[] | null;
	nombreRespaldo(hoy: string): string;
}
