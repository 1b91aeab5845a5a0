// Types of the Emscripten glue built from bindings.cpp; copied beside it by `make wasm`.

/** A tool of the registry. */
export interface Herramienta {
	label: string;
	/** Route, e.g. "/nomina". */
	to: string;
	/** Lucide icon name, e.g. "file-text". */
	icon: string;
	keywords: string;
}

export interface Grupo {
	titulo: string;
	items: Herramienta[];
}

export interface ModuloVentola {
	registro(): Grupo[];
	registroPlano(): Herramienta[];
	buscarHerramientas(consulta: string): Herramienta[];
	registrarReciente(almacenado: string | null, ruta: string): string | null;
	leerRecientes(almacenado: string | null): string[];
}

export interface OpcionesModulo {
	wasmBinary?: ArrayBuffer | Uint8Array;
	locateFile?: (ruta: string) => string;
}

export default function crearModuloVentola(opciones?: OpcionesModulo): Promise<ModuloVentola>;
