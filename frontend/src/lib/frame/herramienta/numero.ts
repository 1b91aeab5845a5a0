/**
 * Reading what a person types into a number field. The comma and the point
 * are both taken as the decimal mark, whatever the system language, because
 * people here write "600,50" and "600.50" alike.
 *
 *   leerNumero('600,50')   → 600.5
 *   leerNumero('')         → ''      (an erased field)
 *   leerNumero('seiscientos') → null (unreadable)
 */
export function leerNumero(texto: string): number | '' | null {
	const limpio = texto.replace(/[\s\u00a0]/g, '');
	if (limpio === '') return '';
	const partes = partesNumero(limpio);
	if (!partes) return null;
	const [signo, enteros, decimales] = partes;
	if (enteros === '' && decimales === '') return null;
	return Number(`${signo}${enteros || '0'}.${decimales || '0'}`);
}

/**
 * Sign, whole digits and decimals. With both marks ("1.234,56", "1,234.56")
 * the last one is the decimal mark and the other only groups thousands.
 */
function partesNumero(texto: string): [string, string, string] | null {
	const simple = /^([+-]?)(\d*)(?:[.,](\d*))?$/.exec(texto);
	if (simple) return [simple[1], simple[2], simple[3] ?? ''];
	const agrupado = /^([+-]?)(\d{1,3}(?:([.,])\d{3})+)(?:([.,])(\d*))?$/.exec(texto);
	if (!agrupado) return null;
	const [, signo, grupos, marcaGrupo, marcaDecimal, decimales = ''] = agrupado;
	if (marcaDecimal === marcaGrupo) return null;
	return [signo, grupos.split(marcaGrupo).join(''), decimales];
}

/** The text a field shows for a value put there by the program. */
export function textoNumero(valor: number | string): string {
	return String(valor);
}
