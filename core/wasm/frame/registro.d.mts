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

export interface ModuloRegistro {
	registro(): Grupo[];
	registroPlano(): Herramienta[];
	buscarHerramientas(consulta: string): Herramienta[];
	registrarReciente(almacenado: string | null, ruta: string): string | null;
	leerRecientes(almacenado: string | null): string[];
}
