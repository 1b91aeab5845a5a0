/** A receipt as the screen holds it; `monto` may hold text ('' when emptied). */
export interface Recibo {
	/** Who issues the receipt and receives the money: a name. */
	emisor: string;
	recibiDe: string;
	monto: number | string;
	concepto: string;
	/** "YYYY-MM-DD" */
	fecha: string;
	/** PNG data URL from the pad, or '' */
	firma: string;
}

/** The record saved under ventola:recibos: the form's fields, added members, then `id`. */
export type RegistroRecibo = Recibo & { id: string } & Record<string, unknown>;

/** Everything the preview prints, made by the core. */
export interface TextosRecibo {
	/** Or "—" */
	recibiDe: string;
	/** Money text: "$ 1250.50" */
	monto: string;
	/** "mil doscientos cincuenta con 50/100 dólares", or "—" when the amount is not above 0 */
	palabras: string;
	/** "Mil Doscientos Cincuenta Con 50/100 Dólares", or "—" */
	palabrasTitulo: string;
	/** Or "—" */
	concepto: string;
	/** Or "—" */
	emisor: string;
	/** Issuer, payer and concept given, amount above 0 */
	listo: boolean;
}

export interface ModuloRecibo {
	textosRecibo(recibo: unknown): TextosRecibo;
	reciboListo(recibo: unknown): boolean;
	/** The record to save, or null when the form could not be read. */
	registroRecibo(formulario: unknown, id: string): RegistroRecibo | null;
	/** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
	pdfRecibo(recibo: unknown, modo: string): Uint8Array | null;
}
