/** VAT added to or taken out of an amount, in cents. */
export interface ResultadoIva {
	base: number;
	iva: number;
	total: number;
}

/** The 15 % profit share; each figure rounded from the profit on its own. */
export interface RepartoUtilidades {
	total: number;
	trabajadores: number;
	cargas: number;
}

/** A loan's level monthly instalment; `totalPagar` multiplies the unrounded one. */
export interface CuotaPrestamo {
	cuota: number;
	totalPagar: number;
	interesTotal: number;
}

export interface ModuloCalculadoras {
	decimoTerceroProporcional(sueldo: unknown, meses: unknown): number;
	decimoCuartoProporcional(sbu: unknown, meses: unknown): number;
	calcularIva(monto: unknown, tasa: unknown, incluido: unknown): ResultadoIva;
	repartoUtilidades(utilidad: unknown): RepartoUtilidades;
	cuotaPrestamo(monto: unknown, tasa: unknown, meses: unknown): CuotaPrestamo;
}
