// Stubs of the two holiday services: the web deployment's /api/feriados and, inside
// the desktop host, the Nager.Date service. Each records the years it was asked for.
import type { BrowserContext, Route } from '@playwright/test';

export interface Feriado {
	date: string;
	nombre: string;
}

export type Respuesta = Feriado[] | 'falla' | 'error 500';

/** What a request for a year gets: the year's list, a dropped connection or a 500. */
async function responder(ruta: Route, respuesta: Respuesta | undefined, cuerpo: () => unknown) {
	if (respuesta === 'falla') return ruta.abort('internetdisconnected');
	if (respuesta === 'error 500')
		return ruta.fulfill({ status: 500, body: 'Internal Server Error' });
	return ruta.fulfill({ json: cuerpo() });
}

/** GET /api/feriados?anio={year} → {feriados}. */
export async function servirFeriadosWeb(
	context: BrowserContext,
	porAnio: Record<number, Respuesta>
): Promise<number[]> {
	const pedidos: number[] = [];
	await context.route('**/api/feriados?*', (ruta) => {
		const anio = Number(new URL(ruta.request().url()).searchParams.get('anio'));
		pedidos.push(anio);
		const respuesta = porAnio[anio] ?? [];
		return responder(ruta, respuesta, () => ({ feriados: respuesta }));
	});
	return pedidos;
}

/**
 * GET https://date.nager.at/api/v3/PublicHolidays/{year}/EC → the service's own
 * records: `localName` carries the name unless `soloNombreIngles` lists the date,
 * in which case `localName` is empty and only `name` has it.
 */
export async function servirFeriadosNager(
	context: BrowserContext,
	porAnio: Record<number, Respuesta>,
	soloNombreIngles: string[] = []
): Promise<number[]> {
	const pedidos: number[] = [];
	await context.route('https://date.nager.at/api/v3/PublicHolidays/*/EC', (ruta) => {
		const anio = Number(new URL(ruta.request().url()).pathname.split('/')[4]);
		pedidos.push(anio);
		const respuesta = porAnio[anio] ?? [];
		return responder(ruta, respuesta, () =>
			(respuesta as Feriado[]).map((f) => {
				const ingles = soloNombreIngles.includes(f.date);
				return {
					date: f.date,
					localName: ingles ? '' : f.nombre,
					name: ingles ? f.nombre : `${f.nombre} (en)`,
					countryCode: 'EC',
					global: true
				};
			})
		);
	});
	return pedidos;
}

/** Everything that would leave the machine fails, as with the network unplugged. */
export async function desenchufar(context: BrowserContext): Promise<string[]> {
	const intentos: string[] = [];
	await context.route(
		(url) => url.hostname !== '127.0.0.1',
		(ruta) => {
			intentos.push(ruta.request().url());
			return ruta.abort('internetdisconnected');
		}
	);
	return intentos;
}
