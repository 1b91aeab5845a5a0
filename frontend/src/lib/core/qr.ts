// The QR generator: what each kind of code holds, and the printable poster.
import type { DatosQr, OpcionTipoQr, TipoQr } from './generated/ventola.mjs';
import { core } from './modulo';

export type { DatosQr, OpcionTipoQr, TipoQr };

/** The three kinds, in the order the screen offers them; the first is the default. */
export function tiposQr(): OpcionTipoQr[] {
	return core().tiposQr();
}

/**
 * The digits of a WhatsApp number for a click-to-chat link: "099-123-4567"
 * → "593991234567" (a leading 0 becomes 593); "" when no digit was typed.
 */
export function normalizarWhatsapp(texto: string): string {
	return core().normalizarWhatsapp(texto);
}

/** The text the code holds for the chosen kind, "" when there is nothing to encode. */
export function payloadQr(datos: Partial<DatosQr>): string {
	return core().payloadQr(datos);
}

/** The poster's title: the business name trimmed, or "Escanéame". */
export function tituloCartelQr(negocio: string): string {
	return core().tituloCartelQr(negocio);
}

/** The text under the code on the poster. */
export function leyendaCartelQr(datos: Partial<DatosQr>): string {
	return core().leyendaCartelQr(datos);
}

/**
 * "qr-ventola.pdf" as bytes: the code (a PNG data URL) under the business
 * name, with the caption. null when it could not be made (the reason is on
 * the console).
 */
export function pdfCartelQr(
	imagen: string,
	negocio: string,
	leyenda: string,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfCartelQr(imagen, negocio, leyenda, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfCartelQr:', error);
		return null;
	}
}
