/**
 * An entry's lines as the history shows them, for the history and for the
 * screens that name a saved record the same way.
 *
 *   lineaEntrada(entrada, 'primera')      "Sueldo $600,00": the amount the core asks to append
 *   primeraLinea(clave, registro)         the first line of `registro` of list `clave`, or null
 */
import { seccionesHistorial, type EntradaHistorial } from '$lib/core';
import { dineroPantalla } from '$lib/platform/moneda';

export function lineaEntrada(entrada: EntradaHistorial, cual: 'primera' | 'segunda'): string {
	const texto = entrada[cual];
	return entrada.dinero?.linea === cual
		? `${texto} ${dineroPantalla(entrada.dinero.valor)}`
		: texto;
}

export function primeraLinea(clave: string, registro: object): string | null {
	const [seccion] = seccionesHistorial({ [clave]: JSON.stringify([registro]) });
	const entrada = seccion?.entradas[0];
	return entrada ? lineaEntrada(entrada, 'primera') : null;
}
