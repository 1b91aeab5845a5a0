// Writes the core's record lists ({clave, tope}[], backup order) as JSON, so
// the interface can name its lists while its modules load, before the module
// itself has started. `make wasm` runs it after linking.
//
//   node core/scripts/listas.mjs build/wasm > frontend/src/lib/core/generated/listas.json

import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const carpeta = resolve(process.argv[2] ?? "build/wasm");
const { default: crear } = await import(pathToFileURL(`${carpeta}/ventola.mjs`).href);
const modulo = await crear({ wasmBinary: readFileSync(`${carpeta}/ventola.wasm`) });
const listas = modulo.clavesListas();
if (!Array.isArray(listas) || listas.length === 0) {
  throw new Error("the module gave no record lists");
}
process.stdout.write(`${JSON.stringify(listas, null, "\t")}\n`);
