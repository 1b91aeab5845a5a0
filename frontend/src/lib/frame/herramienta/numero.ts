import { leerTecleado } from '$lib/core';

/**
 * Reading what a person types into a number field, by the core's one rule,
 * so a field and the documents read a text alike. Amounts are written here
 * as "1.150,75"; "1,150.75" reads the same, and "600.50" is still 600,50.
 *
 *   leerNumero('600,50')   → 600.5
 *   leerNumero('2.500')    → 2500    (a point before three digits groups)
 *   leerNumero('')         → ''      (an erased field)
 *   leerNumero('seiscientos') → null (unreadable)
 */
export function leerNumero(texto: string): number | '' | null {
	return lecturaNumero(texto).valor;
}

/** The value and whether a point or comma was read as grouping thousands. */
export function lecturaNumero(texto: string): { valor: number | '' | null; agrupado: boolean } {
	// The documents read an exponent as JavaScript writes one; a person never types it.
	if (/[eE]/.test(texto)) return { valor: null, agrupado: false };
	return leerTecleado(texto);
}

/** The text a field shows for a value put there by the program. */
export function textoNumero(valor: number | string): string {
	return String(valor);
}
