import type {
	ClienteProforma,
	FilaTextoProforma,
	ItemProforma,
	Proforma,
	RegistroProforma,
	TextosProforma,
	TotalesProforma
} from './generated/ventola.mjs';
import { core } from './modulo';

export type {
	ClienteProforma,
	FilaTextoProforma,
	ItemProforma,
	Proforma,
	RegistroProforma,
	TextosProforma,
	TotalesProforma
};

/**
 * Subtotal, VAT and total rounded to cents, with the rate in force unless
 * `tasa` is given: 2 × 10.00 + 1 × 0.05 with VAT → {20.05, 3.01, 23.06, 15}.
 */
export function totalesProforma(
	items: readonly Partial<ItemProforma>[],
	conIva: boolean,
	tasa?: number
): TotalesProforma {
	return core().totalesProforma(items, conIva, tasa);
}

/** Every text the preview prints (rows, totals, VAT label, business lines) and whether it is ready. */
export function textosProforma(proforma: Partial<Proforma>, tasa?: number): TextosProforma {
	return core().textosProforma(proforma, tasa);
}

/** A business name and at least one item with a description and a price above 0. */
export function proformaLista(proforma: Partial<Proforma>): boolean {
	return core().proformaLista(proforma);
}

/** "P-0004": one more than the highest "P-NNNN" stored, or the count + 1 when higher. */
export function numeroSugeridoProforma(registros: readonly unknown[]): string {
	return core().numeroSugeridoProforma(registros);
}

/**
 * The record to save under ventola:proformas (id, fecha, numero, notas,
 * emisor without logo, cliente, items, conIva, firma), or null when the form
 * could not be read: then nothing should be saved.
 */
export function registroProforma(
	formulario: Partial<Proforma>,
	id: string
): RegistroProforma | null {
	return core().registroProforma(formulario, id);
}

/**
 * "proforma-ventola.pdf" as bytes; 'imprimir' marks it to print on opening.
 * null when it could not be made (the reason is on the console).
 */
export function pdfProforma(
	proforma: Partial<Proforma>,
	tasa?: number,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfProforma(proforma, tasa, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfProforma:', error);
		return null;
	}
}
