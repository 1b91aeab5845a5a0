import { limitesEntrada } from '$lib/core';

const miles = new Intl.NumberFormat('es-EC');

// Far under any limit: ordinary typing never asks the module.
const kSiempreCabe = 1000;

/**
 * The notice under a field whose text the module would refuse for its size,
 * as a single text or as a comma list; undefined while it fits.
 */
export function avisoLargo(texto: unknown, clase: 'texto' | 'lista' = 'texto'): string | undefined {
	if (typeof texto !== 'string' || texto.length <= kSiempreCabe) return undefined;
	const maximo = limitesEntrada()[clase];
	if (texto.length <= maximo) return undefined;
	const cuenta = `tiene ${miles.format(texto.length)} caracteres y el máximo es ${miles.format(maximo)}`;
	return clase === 'lista'
		? `Esta lista es demasiado larga: ${cuenta}. Acórtala para poder usarla.`
		: `Este texto es demasiado largo: ${cuenta}. Acórtalo para poder usarlo.`;
}
