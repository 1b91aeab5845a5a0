/** One item of a proforma; number fields may hold text, '' when emptied. */
export interface ItemProforma {
	descripcion: string;
	cantidad: number | string;
	precio: number | string;
}

export interface ClienteProforma {
	nombre: string;
	identificacion: string;
	direccion?: string;
}

/** A proforma as the screen holds it; `emisor` is the business block (with `logo` on screen). */
export interface Proforma {
	/** "YYYY-MM-DD" */
	fecha: string;
	numero: string;
	notas: string;
	emisor: Record<string, unknown>;
	cliente: ClienteProforma;
	items: ItemProforma[];
	conIva: boolean;
	/** PNG data URL from the pad, or '' */
	firma: string;
}

/** The record saved under ventola:proformas, members in this order. */
export interface RegistroProforma {
	id: string;
	fecha: string;
	numero: string;
	notas: string;
	/** The business block without its logo. */
	emisor: Record<string, unknown>;
	cliente: Record<string, unknown>;
	items: Record<string, unknown>[];
	conIva: boolean;
	firma: string;
}

/** Amounts rounded to cents; `tasaIva` the rate given, percent. */
export interface TotalesProforma {
	subtotal: number;
	iva: number;
	total: number;
	tasaIva: number;
}

export interface FilaTextoProforma {
	/** In full, or "—" */
	descripcion: string;
	/** The numeric reading: "0" for an emptied field */
	cantidad: string;
	/** Money text: "$ 10.00" */
	precio: string;
	subtotal: string;
}

/** Everything the preview prints, made by the core. */
export interface TextosProforma {
	filas: FilaTextoProforma[];
	totales: TotalesProforma;
	subtotal: string;
	iva: string;
	total: string;
	/** "IVA 15%" */
	etiquetaIva: string;
	/** The business name, or "—" */
	nombreEmisor: string;
	/** "RUC/CI: …", the address, "Tel: …": only those given */
	lineasEmisor: string[];
	/** The client's name, or "—" */
	nombreCliente: string;
	/** A business name and an item with description and a price above 0 */
	lista: boolean;
}

export interface ModuloProforma {
	totalesProforma(
		items: unknown,
		conIva: boolean,
		tasa: number | string | undefined
	): TotalesProforma;
	textosProforma(proforma: unknown, tasa: number | string | undefined): TextosProforma;
	proformaLista(proforma: unknown): boolean;
	/** "P-" and one more than the highest stored "P-NNNN", or the count + 1 when higher. */
	numeroSugeridoProforma(registros: unknown): string;
	/** The record to save, or null when the form could not be read. */
	registroProforma(formulario: unknown, id: string): RegistroProforma | null;
	/** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
	pdfProforma(
		proforma: unknown,
		tasa: number | string | undefined,
		modo: string
	): Uint8Array | null;
}
