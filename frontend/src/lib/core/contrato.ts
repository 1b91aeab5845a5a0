import type {
	CampoContrato,
	ClausulaContrato,
	Contrato,
	ParteContrato,
	PlantillaContrato,
	RegistroContrato,
	TextoContrato
} from './generated/ventola.mjs';
import { core } from './modulo';

export type {
	CampoContrato,
	ClausulaContrato,
	Contrato,
	ParteContrato,
	PlantillaContrato,
	RegistroContrato,
	TextoContrato
};

/** The four kinds, in the order the screen offers them; the first is the default. */
export function plantillasContrato(): PlantillaContrato[] {
	return core().plantillasContrato();
}

/** The template with that id, or the first one (`trabajo`). */
export function plantillaContrato(id: string): PlantillaContrato {
	return core().plantillaContrato(id);
}

/** Title, appearance paragraph, numbered clauses and closing, "—" for every missing value. */
export function textoContrato(contrato: Partial<Contrato>): TextoContrato {
	return core().textoContrato(contrato);
}

/** Both parties named. */
export function contratoListo(contrato: Partial<Contrato>): boolean {
	return core().contratoListo(contrato);
}

/**
 * The record to save under ventola:contratos (its members in order, then `id`),
 * or null when the form could not be read.
 */
export function registroContrato(
	formulario: Partial<Contrato>,
	id: string
): RegistroContrato | null {
	return core().registroContrato(formulario, id);
}

/**
 * "contrato-ventola.pdf" as bytes; 'imprimir' marks it to print on opening.
 * null when it could not be made (the reason is on the console).
 */
export function pdfContrato(
	contrato: Partial<Contrato>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfContrato(contrato, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfContrato:', error);
		return null;
	}
}
