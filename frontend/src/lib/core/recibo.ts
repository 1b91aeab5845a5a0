import type { Recibo, RegistroRecibo, TextosRecibo } from './generated/ventola.mjs';
import { core } from './modulo';

export type { Recibo, RegistroRecibo, TextosRecibo };

/** Every text the preview prints, the amount in words included, and whether it is ready. */
export function textosRecibo(recibo: Partial<Recibo>): TextosRecibo {
	return core().textosRecibo(recibo);
}

/** Issuer, payer and concept given, and an amount above 0. */
export function reciboListo(recibo: Partial<Recibo>): boolean {
	return core().reciboListo(recibo);
}

/**
 * The record to save under ventola:recibos (the form's fields in order, any
 * member a hand-off added, then `id`), or null when the form could not be read.
 */
export function registroRecibo(formulario: Partial<Recibo>, id: string): RegistroRecibo | null {
	return core().registroRecibo(formulario, id);
}

/**
 * "recibo-ventola.pdf" as bytes; 'imprimir' marks it to print on opening.
 * null when it could not be made (the reason is on the console).
 */
export function pdfRecibo(
	recibo: Partial<Recibo>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfRecibo(recibo, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfRecibo:', error);
		return null;
	}
}
