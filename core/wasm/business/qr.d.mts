/** What the code holds: a chat with the business, a web link, or free text. */
export type TipoQr = 'whatsapp' | 'enlace' | 'texto';

/** The QR screen's state; every field is kept while the kind changes. */
export interface DatosQr {
	tipo: TipoQr;
	/** WhatsApp number as typed: "099-123-4567" */
	numero: string;
	/** First message, as typed */
	mensaje: string;
	enlace: string;
	texto: string;
	/** Business name, for the poster */
	negocio: string;
}

export interface OpcionTipoQr {
	valor: TipoQr;
	/** "WhatsApp", "Enlace", "Texto / datos" */
	etiqueta: string;
}

export interface ModuloQr {
	tiposQr(): OpcionTipoQr[];
	/** "099-123-4567" → "593991234567"; "" when no digit was typed. */
	normalizarWhatsapp(texto: unknown): string;
	/** The text the code holds, "" when there is nothing to encode. */
	payloadQr(datos: unknown): string;
	/** The business name trimmed, or "Escanéame". */
	tituloCartelQr(negocio: unknown): string;
	/** The text under the code on the poster. */
	leyendaCartelQr(datos: unknown): string;
	/** The poster's bytes, or null when generation failed (the reason goes to console.error). */
	pdfCartelQr(imagen: unknown, negocio: unknown, leyenda: unknown, modo: unknown): Uint8Array | null;
}
