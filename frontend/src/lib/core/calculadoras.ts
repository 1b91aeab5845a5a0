// The four small calculators. Arguments are form values: numbers, numerals
// such as "600.50", or empty; what cannot be read counts as 0 (the loan's
// months as 1). Number fields turn "600,50" into a number before it gets here.
import type { CuotaPrestamo, RepartoUtilidades, ResultadoIva } from './generated/ventola.mjs';
import { core } from './modulo';

export type { CuotaPrestamo, RepartoUtilidades, ResultadoIva };

type Valor = number | string | boolean | null | undefined;

/** Décimo tercero for `meses` months (above 12 count as 12): 600, 7 → 350. */
export function decimoTerceroProporcional(sueldo: Valor, meses: Valor): number {
	return core().decimoTerceroProporcional(sueldo, meses);
}

/** Décimo cuarto for `meses` months of the SBU passed: 482, 7 → 281.17. */
export function decimoCuartoProporcional(sbu: Valor, meses: Valor): number {
	return core().decimoCuartoProporcional(sbu, meses);
}

/** VAT at `tasa` percent added on top, or taken out when `incluido` is true. */
export function calcularIva(monto: Valor, tasa: Valor, incluido: Valor): ResultadoIva {
	return core().calcularIva(monto, tasa, incluido);
}

/** The 15 % of `utilidad`: {total, trabajadores (10 %), cargas (5 %)}. */
export function repartoUtilidades(utilidad: Valor): RepartoUtilidades {
	return core().repartoUtilidades(utilidad);
}

/** Level monthly instalment at an annual `tasa` percent over whole `meses` (at least 1). */
export function cuotaPrestamo(monto: Valor, tasa: Valor, meses: Valor): CuotaPrestamo {
	return core().cuotaPrestamo(monto, tasa, meses);
}
