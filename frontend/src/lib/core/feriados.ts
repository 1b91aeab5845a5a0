// Public holidays; the interface makes the requests.
import type { AvisoFeriado, Feriado } from './generated/ventola.mjs';
import { core } from './modulo';

export type { AvisoFeriado, Feriado };

/** The Nager.Date answer as holidays: `localName`, or `name` when it is empty; not an array → []. */
export function leerFeriadosNager(respuesta: unknown): Feriado[] {
	return core().leerFeriadosNager(respuesta);
}

/** The web deployment's answer as holidays: its `feriados` list, [] when missing. */
export function leerFeriadosWeb(respuesta: unknown): Feriado[] {
	return core().leerFeriadosWeb(respuesta);
}

/** The first holiday on or after `desde` in date order; `desde` "" takes the first one. */
export function proximoFeriado(feriados: Feriado[], desde: string): Feriado | null {
	return core().proximoFeriado(feriados, desde);
}

/** The home screen's notice: {nombre, fecha: "1 de mayo", dias, cuando: "(en 1 día)"}; null when past. */
export function avisoFeriado(feriado: Feriado, hoy: string): AvisoFeriado | null {
	return core().avisoFeriado(feriado, hoy);
}
