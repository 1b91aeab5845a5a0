import { core } from './modulo';

/** Money text for PDFs and previews: 1234.5 → "$ 1234.50", "" → "$ 0.00". */
export function textoDinero(valor: number | string | null | undefined): string {
	return core().textoDinero(valor);
}

/** Amount in words: 1234.56 → "mil doscientos treinta y cuatro con 56/100 dólares". */
export function montoEnLetras(monto: number): string {
	return core().montoEnLetras(monto);
}

/** Long date: "2026-07-08" → "8 de julio de 2026"; other texts come back unchanged. */
export function fechaLarga(fecha: string): string {
	return core().fechaLarga(fecha);
}

/**
 * The UTC calendar date of an instant as "YYYY-MM-DD" (the core has no clock).
 * The user's today is `hoy()` of the platform, which hands the local day here.
 */
export function fechaHoy(ahoraMs: number): string {
	return core().fechaHoy(ahoraMs);
}

/** "Excel, , ventas," → ["Excel", "ventas"]. */
export function listaComas(texto: string): string[] {
	return core().listaComas(texto);
}

/** "liquidacion" → "liquidacion-ventola.pdf". */
export function nombreArchivo(documento: string): string {
	return core().nombreArchivo(documento);
}

/** Whether a document made from the form would leave out a symbol its fonts lack (an emoji). */
export function simbolosSinImprimir(formulario: unknown): boolean {
	return core().simbolosSinImprimir(formulario);
}
