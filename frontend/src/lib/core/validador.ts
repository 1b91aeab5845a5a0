// Ecuadorian cédula and RUC: well formed or not, explained part by part.
import type { LineaExplicacion, ModoIdentificacion, Validacion } from './generated/ventola.mjs';
import { core } from './modulo';

export type { LineaExplicacion, ModoIdentificacion, Validacion };

/** 10 digits for a cédula, 13 for a RUC. */
export function longitudEsperada(modo: ModoIdentificacion): number {
	return modo === 'ruc' ? 13 : 10;
}

/** What the field keeps of typed or pasted text: its digits, at most the mode's length. */
export function limpiarNumero(texto: string, modo: ModoIdentificacion): string {
	return core().limpiarNumero(texto, modo);
}

/** The explanation lines, the verdict once complete, and the card's province and class. */
export function validarIdentificacion(modo: ModoIdentificacion, numero: string): Validacion {
	return core().validarIdentificacion(modo, numero);
}

/** The modulus-11 check digit of the leading digits, or null when none can be valid. */
export function digitoMod11(digitos: string, coeficientes: number[]): number | null {
	return core().digitoMod11(digitos, coeficientes);
}
