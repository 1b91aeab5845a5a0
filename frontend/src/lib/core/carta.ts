import type { Carta, RegistroCarta, TextosCarta } from './generated/ventola.mjs';
import { core } from './modulo';

export type { Carta, RegistroCarta, TextosCarta };

/** Every text the preview prints, paragraphs included, and whether it is ready. */
export function textosCarta(carta: Partial<Carta>): TextosCarta {
	return core().textosCarta(carta);
}

/** The letter's paragraphs, two to four. */
export function textoCarta(carta: Partial<Carta>): string[] {
	return core().textoCarta(carta);
}

/** "AVISO DE DESAHUCIO" for a desahucio, "RENUNCIA VOLUNTARIA" otherwise. */
export function tituloCarta(carta: Partial<Carta>): string {
	return core().tituloCarta(carta);
}

/** Worker, position and company given. */
export function cartaLista(carta: Partial<Carta>): boolean {
	return core().cartaLista(carta);
}

/**
 * The record to save under ventola:cartas (the form's fields in order, any
 * member a hand-off added, then `id`), or null when the form could not be read.
 */
export function registroCarta(formulario: Partial<Carta>, id: string): RegistroCarta | null {
	return core().registroCarta(formulario, id);
}

/**
 * "carta-ventola.pdf" as bytes; 'imprimir' marks it to print on opening.
 * null when it could not be made (the reason is on the console).
 */
export function pdfCarta(
	carta: Partial<Carta>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfCarta(carta, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfCarta:', error);
		return null;
	}
}
