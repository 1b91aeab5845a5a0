import type { EntradaRol, LineaRol, ResultadoRol, TasasLegales } from './generated/ventola.mjs';
import { core } from './modulo';

export type { EntradaRol, LineaRol, ResultadoRol };

/**
 * The pay statement of a form: earnings, deductions, net pay (which may be
 * negative) and the employer's provisions, with the rates in force unless
 * `tabla` is given.
 */
export function calcularRol(
	entrada: Partial<EntradaRol>,
	tabla?: Partial<TasasLegales>
): ResultadoRol {
	return core().calcularRol(entrada, tabla);
}

/** An employee's name and a pay above 0: the document and save actions may run. */
export function rolListo(entrada: Partial<EntradaRol>): boolean {
	return core().rolListo(entrada);
}

/** The default period of a date "YYYY-MM-DD": "2026-07-08" → "Julio 2026". */
export function periodoDeFecha(fecha: string): string {
	return core().periodoDeMes(Number(fecha.slice(5, 7)), Number(fecha.slice(0, 4)));
}

/**
 * The statement "Rol de pagos" as PDF bytes; 'imprimir' marks it to print on
 * opening. null when it could not be made (the reason is on the console).
 */
export function pdfRol(
	entrada: Partial<EntradaRol>,
	resultado: ResultadoRol,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfRol(entrada, resultado, modo);
	} catch (error) {
		console.error('pdfRol:', error);
		return null;
	}
}

let campos: readonly string[] | undefined;

/** The form's member names as the core declares them. */
export function camposRol(): readonly string[] {
	campos ??= Object.freeze(core().camposRol());
	return campos;
}
