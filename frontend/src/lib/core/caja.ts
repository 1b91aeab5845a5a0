import type { Movimiento, TotalesCaja } from './generated/ventola.mjs';
import { core } from './modulo';

export type { Movimiento, TotalesCaja };

/**
 * The movements whose `fecha` begins with `filtro` ("2026-03"; '' keeps them
 * all), latest date first; movements of one date keep their stored order.
 * The same objects come back, not copies.
 */
export function movimientosDelMes<T extends object = Movimiento>(
	movimientos: readonly T[],
	filtro: string
): T[] {
	return core().movimientosDelMes<T>(movimientos, filtro);
}

/** {ingresos, gastos, balance}, each rounded to cents; unreadable amounts count as 0. */
export function calcularTotales(movimientos: readonly object[]): TotalesCaja {
	return core().calcularTotales(movimientos);
}

/** "Marzo 2026" for "2026-03"; '' for an empty filter. */
export function etiquetaMes(filtro: string): string {
	return core().etiquetaMes(filtro);
}

/**
 * The CSV text of these movements in their order (U+FEFF first, every cell
 * quoted); null when the list is too large to cross.
 */
export function csvCaja(movimientos: readonly object[]): string | null {
	return core().csvCaja(movimientos);
}

/** "caja-2026-03.csv"; "caja-.csv" for an empty filter. */
export function nombreCsv(filtro: string): string {
	return core().nombreCsv(filtro);
}

/** A concept, a date and an amount above 0 (numbers or their text). */
export function puedeAgregar(concepto: string, monto: number | string, fecha: string): boolean {
	return core().puedeAgregar(concepto, monto, fecha);
}

/** The record to save (fields in order, `monto` a number, then `id`), or null. */
export function registroMovimiento(
	formulario: Partial<Record<'tipo' | 'fecha' | 'concepto' | 'monto', unknown>>,
	id: string
): Movimiento | null {
	return core().registroMovimiento(formulario, id);
}

/**
 * "caja-ventola.pdf" as bytes for these movements and the month filter, or
 * null when it could not be made (the reason is on the console).
 */
export function pdfCaja(
	movimientos: readonly object[],
	filtro: string,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfCaja(movimientos, filtro, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt) fails here.
		console.error('pdfCaja:', error);
		return null;
	}
}
