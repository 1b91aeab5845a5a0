import { core } from './modulo';

/** A form value as a number: "12.5" → 12.5, "1,5" → 0, empty or missing → 0. */
export function leerNumero(valor: number | string | null | undefined): number {
	return core().leerNumero(valor);
}

/** Cents rounding with halves up on the double product: 0.125 → 0.13, 1.005 → 1. */
export function redondearCentavos(x: number): number {
	return core().redondearCentavos(x);
}
