import type {
	EntradaHorasExtra,
	LineaHorasExtra,
	ResultadoHorasExtra
} from './generated/ventola.mjs';
import { core } from './modulo';

export type { EntradaHorasExtra, LineaHorasExtra, ResultadoHorasExtra };

/** Overtime pay of a form: the hour value, one line per kind with hours, the total. */
export function calcularHorasExtra(entrada: Partial<EntradaHorasExtra>): ResultadoHorasExtra {
	return core().calcularHorasExtra(entrada);
}

/** A line's hours and surcharge as the screen prints them: "(2.5h, +50%)". */
export function detalleHoras(linea: Pick<LineaHorasExtra, 'horas' | 'recargo'>): string {
	return core().detalleHoras(linea);
}

/**
 * The document "Horas extra" as PDF bytes; 'imprimir' marks it to print on
 * opening. null when it could not be made (the reason is on the console).
 */
export function pdfHorasExtra(
	resultado: ResultadoHorasExtra,
	sueldo: number | string,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfHorasExtra(resultado, sueldo, modo);
	} catch (error) {
		console.error('pdfHorasExtra:', error);
		return null;
	}
}

let campos: readonly string[] | undefined;

/** The form's member names as the core declares them. */
export function camposHorasExtra(): readonly string[] {
	campos ??= Object.freeze(core().camposHorasExtra());
	return campos;
}
