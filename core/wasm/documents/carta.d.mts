/** A resignation or dismissal-notice letter as the screen holds it. */
export interface Carta {
	/** "renuncia" or "desahucio"; anything else reads as a resignation */
	tipo: string;
	/** The worker who writes and signs it */
	trabajador: string;
	cedula: string;
	cargo: string;
	empresa: string;
	/** The person it is addressed to */
	representante: string;
	ciudad: string;
	/** "YYYY-MM-DD" */
	fecha: string;
	/** Last working day, "YYYY-MM-DD" or '' */
	ultimoDia: string;
	/** Optional reason, printed as typed */
	motivo: string;
	/** Add the sentence of thanks; only false leaves it out */
	agradecimiento: boolean;
	/** PNG data URL from the pad, or '' */
	firma: string;
}

/** The record saved under ventola:cartas: the form's fields, added members, then `id`. */
export type RegistroCarta = Carta & { id: string } & Record<string, unknown>;

/** Everything the preview prints, made by the core. */
export interface TextosCarta {
	/** "Quito, 8 de julio de 2026": the city or "—", then the long date */
	lugarFecha: string;
	/** "RENUNCIA VOLUNTARIA" or "AVISO DE DESAHUCIO" */
	titulo: string;
	/** "Señor(a) …", or '' without a representative */
	representante: string;
	/** Or "—" */
	empresa: string;
	/** Two to four paragraphs */
	parrafos: string[];
	/** Or "—" */
	trabajador: string;
	/** "C.I. …", or '' */
	cedula: string;
	/** Worker, position and company given */
	listo: boolean;
}

export interface ModuloCarta {
	textosCarta(carta: unknown): TextosCarta;
	textoCarta(carta: unknown): string[];
	tituloCarta(carta: unknown): string;
	cartaLista(carta: unknown): boolean;
	/** The record to save, or null when the form could not be read. */
	registroCarta(formulario: unknown, id: string): RegistroCarta | null;
	/** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
	pdfCarta(carta: unknown, modo: string): Uint8Array | null;
}
