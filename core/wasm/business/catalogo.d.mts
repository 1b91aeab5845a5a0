/** One product or service; `precio` may hold text, '' when emptied. */
export interface ItemCatalogo {
	nombre: string;
	descripcion: string;
	precio: number | string;
}

/** A catalogue as the screen holds it; `emisor` is the business block (with `logo` on screen). */
export interface Catalogo {
	titulo: string;
	emisor: Record<string, unknown>;
	items: ItemCatalogo[];
	notas: string;
	/** "YYYY-MM-DD" */
	fecha: string;
}

/** The record saved under ventola:catalogos, members in this order. */
export interface RegistroCatalogo {
	titulo: string;
	/** The business block without its logo. */
	emisor: Record<string, unknown>;
	items: Record<string, unknown>[];
	notas: string;
	fecha: string;
	id: string;
}

export interface FilaTextoCatalogo {
	/** In full, or "—" */
	nombre: string;
	/** As typed, '' when none */
	descripcion: string;
	/** Money text: "$ 2.50" */
	precio: string;
}

/** Everything the preview prints, made by the core. */
export interface TextosCatalogo {
	/** The title, or "Lista de precios" */
	titulo: string;
	/** The business name, or "—" */
	nombreEmisor: string;
	/** Phone, e-mail and address: only those given */
	contacto: string[];
	filas: FilaTextoCatalogo[];
	/** A business name and an item with a name and a price above 0 */
	listo: boolean;
}

export interface ModuloCatalogo {
	textosCatalogo(catalogo: unknown): TextosCatalogo;
	catalogoListo(catalogo: unknown): boolean;
	/** The record to save, or null when the form could not be read. */
	registroCatalogo(formulario: unknown, id: string): RegistroCatalogo | null;
	/** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
	pdfCatalogo(catalogo: unknown, modo: string): Uint8Array | null;
}
