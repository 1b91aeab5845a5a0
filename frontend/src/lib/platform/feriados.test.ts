// The holiday request in both deployments, through the real wasm core's reading.
import { beforeAll, describe, expect, it } from 'vitest';
import { iniciarCore } from '$lib/core';
import { obtenerFeriados } from './feriados';

beforeAll(() => iniciarCore());

/** A fetch that answers `cuerpo` with `estado` and records the URLs asked. */
function servicio(cuerpo: string, estado = 200) {
	const pedidas: string[] = [];
	const fetch = async (url: string | URL | Request) => {
		pedidas.push(String(url));
		return new Response(cuerpo, {
			status: estado,
			headers: { 'content-type': 'application/json' }
		});
	};
	return { pedidas, fetch: fetch as typeof globalThis.fetch };
}

const nager = JSON.stringify([
	{ date: '2026-05-01', localName: 'Día del Trabajo', name: 'Labour Day', global: true },
	{ date: '2026-08-10', localName: '', name: 'Declaration of Independence' }
]);
const web = JSON.stringify({
	feriados: [{ date: '2026-05-01', nombre: 'Día del Trabajo' }]
});

describe('obtenerFeriados', () => {
	it.each([
		{
			donde: 'desktop host',
			escritorio: true,
			cuerpo: nager,
			url: 'https://date.nager.at/api/v3/PublicHolidays/2026/EC',
			feriados: [
				{ date: '2026-05-01', nombre: 'Día del Trabajo' },
				{ date: '2026-08-10', nombre: 'Declaration of Independence' }
			]
		},
		{
			donde: 'web deployment',
			escritorio: false,
			cuerpo: web,
			url: '/api/feriados?anio=2026',
			feriados: [{ date: '2026-05-01', nombre: 'Día del Trabajo' }]
		}
	])('asks its own service in the $donde', async ({ escritorio, cuerpo, url, feriados }) => {
		const { pedidas, fetch } = servicio(cuerpo);
		await expect(obtenerFeriados(2026, { escritorio, fetch })).resolves.toEqual(feriados);
		expect(pedidas).toEqual([url]);
	});

	it.each([
		[true, '{"status":404}'],
		[true, 'null'],
		[false, '[]'],
		[false, '{"feriados":"ninguno"}'],
		[false, '{}']
	])(
		'an answer of the wrong shape gives no holidays (desktop %s: %s)',
		async (escritorio, cuerpo) => {
			await expect(obtenerFeriados(2026, { escritorio, ...servicio(cuerpo) })).resolves.toEqual([]);
		}
	);

	it.each([
		['an error status', servicio(nager, 500).fetch],
		['a body that is not JSON', servicio('<html>sin conexión</html>').fetch],
		[
			'no network',
			(async () => {
				throw new TypeError('Failed to fetch');
			}) as typeof fetch
		]
	])('%s reaches the caller', async (_caso, fetch) => {
		for (const escritorio of [true, false]) {
			await expect(obtenerFeriados(2026, { escritorio, fetch })).rejects.toThrow();
		}
	});
});
