// The web deployment's RUC lookup: the public data of a company's RUC.

/** The answer's fields the screen shows; any may be missing. */
export interface DatosRuc {
	razonSocial?: string;
	nombreComercial?: string;
	estado?: string;
	tipo?: string;
	regimen?: string;
	actividad?: string;
	contabilidad?: string;
}

export type RespuestaRuc = { datos: DatosRuc } | { error: string };

export const errorConsultaRuc = 'No se pudo consultar el SRI. Intenta de nuevo.';

const campos = [
	'razonSocial',
	'nombreComercial',
	'estado',
	'tipo',
	'regimen',
	'actividad',
	'contabilidad'
] as const satisfies readonly (keyof DatosRuc)[];

function textoDe(cuerpo: unknown, clave: string): string {
	if (typeof cuerpo !== 'object' || cuerpo === null) return '';
	const v = (cuerpo as Record<string, unknown>)[clave];
	if (typeof v === 'string') return v.trim();
	return typeof v === 'number' && Number.isFinite(v) ? String(v) : '';
}

/**
 * Asks for the data of `ruc`. Never rejects: a failed request gives the `error`
 * text of its body or the generic notice, and an answer without any of the
 * fields is a failure too (an empty card would look like a result).
 */
export async function consultarRuc(
	ruc: string,
	pedir: typeof fetch = fetch
): Promise<RespuestaRuc> {
	try {
		const respuesta = await pedir(`/api/ruc?ruc=${encodeURIComponent(ruc)}`);
		let cuerpo: unknown = null;
		try {
			cuerpo = await respuesta.json();
		} catch {
			cuerpo = null;
		}
		const error = textoDe(cuerpo, 'error');
		if (error) return { error };
		if (!respuesta.ok) return { error: errorConsultaRuc };
		const datos: DatosRuc = {};
		for (const campo of campos) {
			const texto = textoDe(cuerpo, campo);
			if (texto) datos[campo] = texto;
		}
		return Object.keys(datos).length ? { datos } : { error: errorConsultaRuc };
	} catch {
		return { error: errorConsultaRuc };
	}
}
