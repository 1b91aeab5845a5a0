// Stub of the web deployment's RUC lookup, GET /api/ruc?ruc={13 digits}. Records
// the numbers it was asked for.
import type { BrowserContext } from '@playwright/test';

export type RespuestaRuc =
	| { estado: number; cuerpo: unknown }
	| 'falla'
	| { esperar: Promise<void>; estado: number; cuerpo: unknown };

export async function servirRuc(
	context: BrowserContext,
	respuesta: RespuestaRuc
): Promise<string[]> {
	const pedidos: string[] = [];
	await context.route('**/api/ruc?*', async (ruta) => {
		pedidos.push(new URL(ruta.request().url()).searchParams.get('ruc') ?? '');
		if (respuesta === 'falla') return ruta.abort('internetdisconnected');
		if ('esperar' in respuesta) await respuesta.esperar;
		return ruta.fulfill({ status: respuesta.estado, json: respuesta.cuerpo });
	});
	return pedidos;
}
