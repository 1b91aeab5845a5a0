// Loading the wasm core once, and the handle the per-tool wrappers call.
import type { ModuloVentola } from './generated/ventola.mjs';
import { cargarModulo } from './cargar';

let modulo: ModuloVentola | undefined;
let cargando: Promise<void> | undefined;

/** Loads the core once; later calls share the same load. */
export function iniciarCore(): Promise<void> {
	cargando ??= cargarModulo().then(
		(m) => {
			modulo = m;
		},
		(error: unknown) => {
			cargando = undefined; // let a later call try again
			throw error;
		}
	);
	return cargando;
}

export function core(): ModuloVentola {
	if (!modulo) throw new Error('El núcleo de Ventola aún no está cargado (iniciarCore).');
	return modulo;
}
