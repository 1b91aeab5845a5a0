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

type Exportacion = ((...args: unknown[]) => unknown) & { argCount: number };

function esExportacion(valor: unknown): valor is Exportacion {
	return (
		typeof valor === 'function' && typeof (valor as { argCount?: unknown }).argCount === 'number'
	);
}

class Ilegible extends Error {}

/** A text as UTF-8 can carry it: a lone surrogate becomes U+FFFD instead of eating the next character. */
function bienFormado(texto: string): string {
	const t = texto as string & { toWellFormed?: () => string };
	return t.toWellFormed ? t.toWellFormed() : texto;
}

function copiaLegible(valor: unknown, abiertos: Set<object>): unknown {
	switch (typeof valor) {
		case 'string':
			return bienFormado(valor);
		case 'number':
		case 'boolean':
		case 'undefined':
			return valor;
		case 'object':
			break;
		default:
			throw new Ilegible();
	}
	if (valor === null || ArrayBuffer.isView(valor)) return valor;
	if (abiertos.has(valor)) throw new Ilegible();
	const conJson = (valor as { toJSON?: unknown }).toJSON;
	if (typeof conJson === 'function') return copiaLegible(conJson.call(valor), abiertos);
	abiertos.add(valor);
	let copia: unknown;
	if (Array.isArray(valor)) {
		copia = Array.from(valor, (v) => copiaLegible(v, abiertos) ?? null);
	} else {
		const objeto: Record<string, unknown> = {};
		for (const clave of Object.keys(valor)) {
			const v = copiaLegible((valor as Record<string, unknown>)[clave], abiertos);
			if (v !== undefined) objeto[bienFormado(clave)] = v;
		}
		copia = objeto;
	}
	abiertos.delete(valor);
	return copia;
}

/**
 * What crosses into the module: a copy as JSON would carry it, every text well
 * formed. A value JSON cannot carry (a BigInt, a cycle, a getter or proxy that
 * throws, a symbol) crosses as null, the answer every export has for what it
 * cannot read; the binding code then never meets a JavaScript exception.
 */
function legible(valor: unknown, exportacion: string): unknown {
	try {
		return copiaLegible(valor, new Set());
	} catch (error) {
		console.error(`${exportacion}: un valor no se pudo leer y se toma como vacío`, error);
		return null;
	}
}

/**
 * Embind throws when an export gets more or fewer arguments than it declares;
 * each export instead reads missing ones as undefined and ignores extra ones,
 * as a JavaScript function would. The argument count stays readable on each.
 */
function blindar(modulo: ModuloVentola): ModuloVentola {
	const exportaciones = modulo as unknown as Record<string, unknown>;
	// The exports the module guards itself (the cash book's, caja.js).
	const sinCopia = new Set(modulo.exportacionesSinCopia);
	for (const [nombre, original] of Object.entries(exportaciones)) {
		if (!esExportacion(original)) continue;
		const aridad = original.argCount;
		const cruzar = sinCopia.has(nombre) ? (v: unknown) => v : legible;
		const envuelta = (...args: unknown[]) =>
			original(...Array.from({ length: aridad }, (_, i) => cruzar(args[i], nombre)));
		Object.defineProperties(envuelta, {
			name: { value: nombre },
			argCount: { value: aridad }
		});
		exportaciones[nombre] = envuelta;
	}
	return modulo;
}

export async function cargarModulo(): Promise<ModuloVentola> {
	if (import.meta.env.SSR) return blindar(await crearModulo({ wasmBinary: await binarioEnNode() }));
	return blindar(await crearModulo({ locateFile: () => urlWasm }));
}
