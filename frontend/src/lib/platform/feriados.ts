import { leerFeriadosNager, leerFeriadosWeb, type Feriado } from '$lib/core';
import { servicioFeriados } from '$lib/frame/ajustes';
import { escritorio } from '$lib/frame/escritorio';

export type { Feriado };

interface Opciones {
	/** Inside the desktop host (the public service) or not (the web deployment's endpoint). */
	escritorio?: boolean;
	fetch?: typeof fetch;
}

/**
 * The public holidays of Ecuador in `anio`. Failures are not caught: no network,
 * a refused request, an error status or a body that is not JSON reject, and the
 * caller decides what to show instead.
 */
export async function obtenerFeriados(anio: number, opciones: Opciones = {}): Promise<Feriado[]> {
	const pedir = opciones.fetch ?? fetch;
	const enEscritorio = opciones.escritorio ?? escritorio;
	const url = enEscritorio
		? `${servicioFeriados}/api/v3/PublicHolidays/${anio}/EC`
		: `/api/feriados?anio=${anio}`;
	const respuesta = await pedir(url);
	if (!respuesta.ok) throw new Error(`Feriados ${anio}: HTTP ${respuesta.status}`);
	const cuerpo: unknown = await respuesta.json();
	return enEscritorio ? leerFeriadosNager(cuerpo) : leerFeriadosWeb(cuerpo);
}
