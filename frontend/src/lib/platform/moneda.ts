/**
 * The screen money format: es-EC currency from the platform's locale data.
 *
 *   dineroPantalla(482) → "$482,00"; dineroPantalla(1234.5) → "$1.234,50"
 *
 * Screens only; PDFs and previews print `textoDinero` ("$ 482.00") from the core.
 */

let formato: Intl.NumberFormat | undefined;

/** An amount in US dollars as es-EC writes it; a value that is not a number shows as 0. */
export function dineroPantalla(valor: number): string {
	formato ??= new Intl.NumberFormat('es-EC', { style: 'currency', currency: 'USD' });
	return formato.format(Number.isFinite(valor) ? valor : 0);
}

let formatoNumero: Intl.NumberFormat | undefined;

/** A number as es-EC writes it, with at least two decimals: 1150 → "1.150,00". */
export function numeroPantalla(valor: number): string {
	formatoNumero ??= new Intl.NumberFormat('es-EC', {
		minimumFractionDigits: 2,
		maximumFractionDigits: 10
	});
	return formatoNumero.format(Number.isFinite(valor) ? valor : 0);
}
