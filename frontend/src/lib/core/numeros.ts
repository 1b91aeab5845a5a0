import { core } from './modulo';

/** A form value as a number: "12.5" → 12.5, "1,5" → 1.5, "2.500" → 2500, empty or missing → 0. */
export function leerNumero(valor: number | string | null | undefined): number {
	return core().leerNumero(valor);
}

/** Cents rounding with halves up on the double product: 0.125 → 0.13, 1.005 → 1. */
export function redondearCentavos(x: number): number {
	return core().redondearCentavos(x);
}

/**
 * A typed text read the way amounts are written here: "2.500" → 2500 and
 * `agrupado`, "600,50" → 600.5, "" → '', "abc" → null.
 */
export function leerTecleado(texto: string): { valor: number | '' | null; agrupado: boolean } {
	return core().leerTecleado(texto);
}
