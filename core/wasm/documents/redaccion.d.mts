export interface ModuloRedaccion {
	textoDinero(valor: unknown): string;
	montoEnLetras(monto: number): string;
	fechaLarga(fecha: string): string;
	fechaHoy(ahoraMs: number): string;
	listaComas(texto: string): string[];
	nombreArchivo(documento: string): string;
	simbolosSinImprimir(formulario: unknown): boolean;
}
