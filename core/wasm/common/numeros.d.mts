export interface ModuloNumeros {
	leerNumero(valor: unknown): number;
	/** A typed text: '' when blank, null when no number; `agrupado` when a mark grouped thousands. */
	leerTecleado(texto: string): { valor: number | '' | null; agrupado: boolean };
	redondearCentavos(x: number): number;
}
