// Loads the wasm core once. In the browser the module file is fetched from
// the build's assets; in Node (prerendering, unit tests) it is read from disk
// because the Emscripten glue is built for the web only.
import crearModulo, { type ModuloVentola } from './generated/ventola.mjs';
import urlWasm from './generated/ventola.wasm?url';

async function binarioEnNode(): Promise<Uint8Array> {
	const { readFile } = await import('node:fs/promises');
	const { fileURLToPath } = await import('node:url');
	const candidatos = [
		// Source tree: unit tests run the module beside this file.
		new URL('./generated/ventola.wasm', import.meta.url),
		// Prerendering runs bundled code from elsewhere, with the frontend folder as cwd.
		new URL('src/lib/core/generated/ventola.wasm', `file://${process.cwd()}/`)
	];
	for (const candidato of candidatos) {
		try {
			return await readFile(fileURLToPath(candidato));
		} catch {
			// try the next place
		}
	}
	throw new Error('No se encontró ventola.wasm; ejecute `make wasm`.');
}

export async function cargarModulo(): Promise<ModuloVentola> {
	if (import.meta.env.SSR) return crearModulo({ wasmBinary: await binarioEnNode() });
	return crearModulo({ locateFile: () => urlWasm });
}
