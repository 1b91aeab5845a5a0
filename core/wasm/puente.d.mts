/** Size limits at the module's boundary, in characters (UTF-16 code units). */
export interface LimitesEntrada {
	/** Any single text, or the JSON of any value passed in. */
	texto: number;
	/** A comma list typed in a form. */
	lista: number;
	/** A backup file to import. */
	respaldo: number;
	/** The largest amount a form computes with, in dollars. */
	monto: number;
}

export interface ModuloPuente {
	limitesEntrada(): LimitesEntrada;
}
