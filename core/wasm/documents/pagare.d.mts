/** A promissory note as the screen holds it; `monto` and `interes` may hold text ('' when emptied). */
export interface Pagare {
	numero: string;
	/** Who pays. */
	deudor: string;
	cedulaDeudor: string;
	/** To whose order. */
	acreedor: string;
	monto: number | string;
	/** "YYYY-MM-DD" */
	fechaEmision: string;
	/** "YYYY-MM-DD" or '' */
	fechaVencimiento: string;
	ciudad: string;
	lugarPago: string;
	/** Percent per year. */
	interes: number | string;
	/** PNG data URL from the pad, or '' */
	firma: string;
}

/** The record saved under ventola:pagares: the form's fields, added members, then `id`. */
export type RegistroPagare = Pagare & { id: string } & Record<string, unknown>;

/** Everything the preview prints, made by the core. */
export interface TextosPagare {
	/** Money text: "$ 1500.00" */
	monto: string;
	/** "mil quinientos con 00/100 dólares" */
	letras: string;
	/** "Quito, 8 de julio de 2026" ("—" for an empty city or date) */
	lugarFecha: string;
	/** "Yo, Juan Pérez, con C.I. 0102030405:" */
	apertura: string;
	/** The note's paragraphs; the interest one only when the rate is above 0. */
	parrafos: string[];
	/** Or "—" */
	deudor: string;
	/** Debtor and creditor given, amount above 0 */
	listo: boolean;
}

export interface ModuloPagare {
	/** The paragraphs, with `letras` the amount in words of the note's amount. */
	textoPagare(pagare: unknown, letras: string): string[];
	textosPagare(pagare: unknown): TextosPagare;
	pagareListo(pagare: unknown): boolean;
	/** "PG-0008": the next number, never repeated after a delete nor frozen by a full list. */
	numeroSugeridoPagare(registros: unknown): string;
	/** The record to save, or null when the form could not be read. */
	registroPagare(formulario: unknown, id: string): RegistroPagare | null;
	/** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
	pdfPagare(pagare: unknown, modo: string): Uint8Array | null;
}
