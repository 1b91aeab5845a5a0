import type { Pagare, RegistroPagare, TextosPagare } from './generated/ventola.mjs';
import { core } from './modulo';

export type { Pagare, RegistroPagare, TextosPagare };

/**
 * The note's paragraphs, `letras` being the amount in words of its amount
 * (`montoEnLetras(leerNumero(pagare.monto))`); the interest one only when the
 * rate is above 0.
 */
export function textoPagare(pagare: Partial<Pagare>, letras: string): string[] {
	return core().textoPagare(pagare, letras);
}

/** Every text the preview prints, the amount in words included, and whether it is ready. */
export function textosPagare(pagare: Partial<Pagare>): TextosPagare {
	return core().textosPagare(pagare);
}

/** Debtor and creditor given, and an amount above 0. */
export function pagareListo(pagare: Partial<Pagare>): boolean {
	return core().pagareListo(pagare);
}

/** "PG-0008" after seven notes; never repeats after a delete, keeps counting once the list is full. */
export function numeroSugeridoPagare(registros: readonly unknown[]): string {
	return core().numeroSugeridoPagare(registros);
}

/**
 * The record to save under ventola:pagares (the form's fields in order, any
 * member a hand-off added, then `id`), or null when the form could not be read.
 */
export function registroPagare(formulario: Partial<Pagare>, id: string): RegistroPagare | null {
	return core().registroPagare(formulario, id);
}

/**
 * "pagare-ventola.pdf" as bytes; 'imprimir' marks it to print on opening.
 * null when it could not be made (the reason is on the console).
 */
export function pdfPagare(
	pagare: Partial<Pagare>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfPagare(pagare, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfPagare:', error);
		return null;
	}
}
