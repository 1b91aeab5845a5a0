import type { Cobro, RegistroCobro, TextosCobro } from './generated/ventola.mjs';
import { core } from './modulo';

export type { Cobro, RegistroCobro, TextosCobro };

/** Every text the preview prints, the tone's paragraphs included, and whether it is ready. */
export function textosCobro(cobro: Partial<Cobro>): TextosCobro {
	return core().textosCobro(cobro);
}

/** The tone's three paragraphs. */
export function textoCobro(cobro: Partial<Cobro>): string[] {
	return core().textoCobro(cobro);
}

/** "NOTIFICACIÓN DE COBRO" when firm, "RECORDATORIO DE PAGO" otherwise. */
export function tituloCobro(cobro: Partial<Cobro>): string {
	return core().tituloCobro(cobro);
}

/** Creditor and debtor given, and an amount above 0. */
export function cobroListo(cobro: Partial<Cobro>): boolean {
	return core().cobroListo(cobro);
}

/**
 * The record to save under ventola:cobros (the form's fields in order, any
 * member a hand-off added, then `id`), or null when the form could not be read.
 */
export function registroCobro(formulario: Partial<Cobro>, id: string): RegistroCobro | null {
	return core().registroCobro(formulario, id);
}

/**
 * "carta-cobro-ventola.pdf" as bytes; 'imprimir' marks it to print on opening.
 * null when it could not be made (the reason is on the console).
 */
export function pdfCobro(
	cobro: Partial<Cobro>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfCobro(cobro, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfCobro:', error);
		return null;
	}
}
