// Puts platform modules into a page of the built app, to call them with cases
// no screen reaches. Vite bundles them from the sources, as the app's build
// does, into one script that defines `window.plataforma`.
import type { Page } from '@playwright/test';
import { fileURLToPath } from 'node:url';
import { build, type Rollup } from 'vite';

export interface Plataforma {
	dineroPantalla: typeof import('../../src/lib/platform/moneda').dineroPantalla;
}

declare global {
	interface Window {
		plataforma: Plataforma;
	}
}

const carpeta = fileURLToPath(new URL('../../src/lib/platform/', import.meta.url));
const entrada = 'entrada-plataforma';
let codigo: Promise<string> | undefined;

async function empaquetar(): Promise<string> {
	const salida = (await build({
		configFile: false,
		logLevel: 'silent',
		plugins: [
			{
				name: entrada,
				resolveId: (id) => (id.endsWith(entrada) ? `\0${entrada}` : null),
				load: (id) =>
					id === `\0${entrada}` ? `export { dineroPantalla } from '${carpeta}moneda.ts';` : null
			}
		],
		build: {
			write: false,
			minify: false,
			lib: { entry: entrada, formats: ['iife'], name: 'plataforma' }
		}
	})) as Rollup.RollupOutput[];
	return salida[0].output[0].code;
}

/** Defines `window.plataforma` in the page's current document. */
export async function cargarPlataforma(page: Page): Promise<void> {
	codigo ??= empaquetar();
	await page.addScriptTag({ content: await codigo });
}
