/**
 * Opening a saved record for editing: the hand-off value that carries it, and
 * how a tool's form is made from it.
 *
 *   herramientaDeLista(clave)              the tool that owns list `clave`: { tool, ruta, nombre }
 *   leerApertura(valor)                    a pending hand-off read as an opening, or null
 *   formularioAbierto(inicial, registro, normalizar?)   the form that shows `registro` whole
 *
 * An opening is the hand-off {tool, campos} with the record's `id` beside it:
 * `campos` is then the stored record, taken whole instead of field by field.
 */

export interface Apertura {
	tool: string;
	campos: Record<string, unknown>;
	/** The id of the saved record: saving the opened form replaces it. */
	id: string;
}

export interface HerramientaDeLista {
	/** The screen's identifier for hand-offs and drafts. */
	tool: string;
	ruta: string;
	/** "la proforma", as a question about its draft names it. */
	nombre: string;
}

const porLista: Readonly<Record<string, HerramientaDeLista>> = {
	'ventola:proformas': { tool: 'proforma', ruta: '/proforma', nombre: 'la proforma' },
	'ventola:recibos': { tool: 'recibo', ruta: '/recibo', nombre: 'el recibo' },
	'ventola:nominas': { tool: 'nomina', ruta: '/nomina', nombre: 'el rol de pagos' },
	'ventola:liquidaciones': { tool: 'liquidacion', ruta: '/liquidacion', nombre: 'la liquidación' },
	'ventola:horas': {
		tool: 'horasExtra',
		ruta: '/horas-extra',
		nombre: 'el cálculo de horas extra'
	},
	'ventola:cartas': { tool: 'carta', ruta: '/carta', nombre: 'la carta' },
	'ventola:cv': { tool: 'cv', ruta: '/cv', nombre: 'la hoja de vida' },
	'ventola:contratos': { tool: 'contrato', ruta: '/contrato', nombre: 'el contrato' },
	'ventola:finiquitos': { tool: 'finiquito', ruta: '/finiquito', nombre: 'el acta de finiquito' },
	'ventola:cobros': { tool: 'cobro', ruta: '/cobro', nombre: 'la carta de cobro' },
	'ventola:pagares': { tool: 'pagare', ruta: '/pagare', nombre: 'el pagaré' },
	'ventola:catalogos': { tool: 'catalogo', ruta: '/catalogo', nombre: 'el catálogo' }
};

/** The tool that saves its records under `clave`, or null for a key no tool edits. */
export function herramientaDeLista(clave: string): HerramientaDeLista | null {
	return Object.hasOwn(porLista, clave) ? porLista[clave] : null;
}

export function esObjeto(valor: unknown): valor is Record<string, unknown> {
	return typeof valor === 'object' && valor !== null && !Array.isArray(valor);
}

/** `valor` as an opening of a saved record, or null when it is an ordinary hand-off or nothing. */
export function leerApertura(valor: unknown): Apertura | null {
	if (!esObjeto(valor)) return null;
	const { tool, campos, id } = valor;
	if (typeof tool !== 'string' || typeof id !== 'string' || id === '') return null;
	if (!esObjeto(campos)) return null;
	return { tool, campos, id };
}

/**
 * The form showing every member of `registro` over the screen's fresh form,
 * read by the tool's own `normalizar` when it has one. Without it, a member
 * whose kind the form does not take (text for a switch, a list for a text)
 * keeps the fresh value, so an old or altered record still opens. The
 * business block is merged: the record is stored without the logo, which the
 * screen has from the issuer profile.
 */
export function formularioAbierto<F extends Record<string, unknown>>(
	inicial: F,
	registro: Record<string, unknown>,
	normalizar?: (form: F) => F
): F {
	// eslint-disable-next-line @typescript-eslint/no-unused-vars
	const { id, ...miembros } = registro;
	const form: Record<string, unknown> = { ...inicial };
	for (const [clave, valor] of Object.entries(miembros)) {
		// A parsed text may hold it as a member; set here, it would replace the prototype.
		if (clave === '__proto__') continue;
		if (clave === 'emisor' && esObjeto(inicial.emisor) && esObjeto(valor))
			form.emisor = { ...inicial.emisor, ...valor };
		else if (normalizar || !Object.hasOwn(inicial, clave) || mismaClase(inicial[clave], valor))
			form[clave] = valor;
	}
	return normalizar ? normalizar(form as F) : (form as F);
}

/** Whether `valor` may stand where the form holds `fresco`; numbers may be typed text. */
function mismaClase(fresco: unknown, valor: unknown): boolean {
	if (typeof fresco === 'number') return typeof valor === 'number' || typeof valor === 'string';
	if (Array.isArray(fresco)) return Array.isArray(valor);
	if (esObjeto(fresco)) return esObjeto(valor);
	return typeof valor === typeof fresco;
}
