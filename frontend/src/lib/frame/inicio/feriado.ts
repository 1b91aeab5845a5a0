import { avisoFeriado, proximoFeriado, type AvisoFeriado, type Feriado } from '$lib/core';
import { obtenerFeriados } from '$lib/platform/feriados';
import { fechaDeHoy } from '$lib/platform/reloj';

/**
 * The notice of the next public holiday for the home screen's strip: this year's
 * holidays first (the year of the local clock), and when none is left, the first of
 * next year. Rejects when a request fails.
 */
export async function buscarAvisoFeriado(
	ahora: Date = new Date(),
	obtener: (anio: number) => Promise<Feriado[]> = obtenerFeriados
): Promise<AvisoFeriado | null> {
	const hoy = fechaDeHoy(ahora);
	const anio = Number(hoy.slice(0, 4));
	const feriado =
		proximoFeriado(await obtener(anio), hoy) ?? proximoFeriado(await obtener(anio + 1), '');
	return feriado && avisoFeriado(feriado, hoy);
}
