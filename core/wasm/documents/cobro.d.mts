/** A collection letter as the screen holds it; `monto` may hold text ('' when emptied). */
export interface Cobro {
	/** Who collects: the user */
	acreedor: string;
	/** The client who owes */
	deudor: string;
	monto: number | string;
	concepto: string;
	/** "YYYY-MM-DD" or '' */
	fechaVencimiento: string;
	ciudad: string;
	/** "YYYY-MM-DD" */
	fecha: string;
	/** "cordial" or "firme"; anything else reads as cordial */
	tono: string;
	/** PNG data URL from the pad, or '' */
	firma: string;
}

/** The record saved under ventola:cobros: the form's fields, added members, then `id`. */
export type RegistroCobro = Cobro & { id: string } & Record<string, unknown>;

/** Everything the preview prints, made by the core. */
export interface TextosCobro {
	/** "Loja, 30 de junio de 2026": the city or "—", then the long date */
	lugarFecha: string;
	/** "RECORDATORIO DE PAGO" or "NOTIFICACIÓN DE COBRO" */
	titulo: string;
	/** "Estimado(a) {deudor or —}:" */
	saludo: string;
	/** The tone's three paragraphs */
	parrafos: string[];
	/** Or "—" */
	acreedor: string;
	/** Creditor and debtor given, amount above 0 */
	listo: boolean;
}

export interface ModuloCobro {
	textosCobro(cobro: unknown): TextosCobro;
	textoCobro(cobro: unknown): string[];
	tituloCobro(cobro: unknown): string;
	cobroListo(cobro: unknown): boolean;
	/** The record to save, or null when the form could not be read. */
	registroCobro(formulario: unknown, id: string): RegistroCobro | null;
	/** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
	pdfCobro(cobro: unknown, modo: string): Uint8Array | null;
}
