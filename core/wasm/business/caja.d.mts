/** A stored movement under ventola:movimientos. */
export interface Movimiento {
	/** "ingreso" or "gasto" */
	tipo: 'ingreso' | 'gasto';
	/** "YYYY-MM-DD" */
	fecha: string;
	concepto: string;
	/** USD, above 0, as typed */
	monto: number;
	id: string;
}

/** The month's income, expenses and balance, each rounded to cents. */
export interface TotalesCaja {
	ingresos: number;
	gastos: number;
	balance: number;
}

export interface ModuloCaja {
	/**
	 * The movements whose `fecha` begins with `filtro` ("2026-03"; '' keeps all),
	 * latest date first, one date's in stored order: the same objects.
	 */
	movimientosDelMes<T extends object = Movimiento>(movimientos: unknown, filtro: unknown): T[];
	/** Unreadable amounts count as 0. */
	calcularTotales(movimientos: unknown): TotalesCaja;
	/** "Marzo 2026"; '' for an empty filter. */
	etiquetaMes(filtro: unknown): string;
	/** The CSV text, U+FEFF first; null when the list is past the size limit. */
	csvCaja(movimientos: unknown): string | null;
	/** "caja-2026-03.csv" */
	nombreCsv(filtro: unknown): string;
	/** A concept, a date and an amount above 0. */
	puedeAgregar(concepto: unknown, monto: unknown, fecha: unknown): boolean;
	/** The record to save, or null when the form could not be read. */
	registroMovimiento(formulario: unknown, id: string): Movimiento | null;
	/** The report's bytes ("caja-ventola.pdf"), or null when it could not be made. */
	pdfCaja(movimientos: unknown, filtro: unknown, modo: string): Uint8Array | null;
	/** The exports above that take their arguments as they are, uncopied. */
	readonly exportacionesSinCopia: readonly string[];
}
