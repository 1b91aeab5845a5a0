export interface ModuloNumeros {
	leerNumero(valor: unknown): number;
	redondearCentavos(x: number): number;
}
