// The calculators and the sale price through the wasm module in Node, called
// the way the screens call them on each keystroke (form values in, a plain
// result out), next to the thinnest export in the same process as the
// baseline: one number in and one out, the bare cost of crossing.
// Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/calculadoras-node.mjs [calls per batch] [batches]

import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { performance } from "node:perf_hooks";

// VENTOLA_WASM names another build folder, e.g. an earlier build to compare with.
const raiz = process.env.VENTOLA_WASM
  ? `${process.env.VENTOLA_WASM.replace(/\/$/, "")}/`
  : fileURLToPath(new URL("../../build/wasm/", import.meta.url));
const { default: crearModuloVentola } = await import(`${raiz}ventola.mjs`);
const modulo = await crearModuloVentola({
  wasmBinary: readFileSync(`${raiz}ventola.wasm`),
});

const porLote = Number(process.argv[2] ?? 5000);
const lotes = Number(process.argv[3] ?? 41);

// A wrong answer would make the timing meaningless.
const comprobaciones = [
  [modulo.decimoTerceroProporcional(600, 7), 350],
  [modulo.cuotaPrestamo(1000, 16, 12).totalPagar, 1088.77],
  [modulo.precioVenta(10, 30, "margen", 15).precioConIva, 16.43],
];
for (const [obtenido, esperado] of comprobaciones) {
  if (obtenido !== esperado)
    throw new Error(`the module gives ${obtenido}, not ${esperado}`);
}

// Median of per-call times over batches, in microseconds.
function mediana(llamar) {
  for (let i = 0; i < porLote; i++) llamar(); // warm-up
  const tiempos = [];
  for (let l = 0; l < lotes; l++) {
    const inicio = performance.now();
    for (let i = 0; i < porLote; i++) llamar();
    tiempos.push(((performance.now() - inicio) * 1000) / porLote);
  }
  tiempos.sort((a, b) => a - b);
  return tiempos[Math.floor(tiempos.length / 2)];
}

// Texts as a field holds them while typing, so the lenient reading is timed too.
const casos = [
  [
    "decimoTerceroProporcional('600.50', 7)",
    () => modulo.decimoTerceroProporcional("600.50", 7),
  ],
  [
    "decimoCuartoProporcional(482, 7)",
    () => modulo.decimoCuartoProporcional(482, 7),
  ],
  ["calcularIva('115', 15, true)", () => modulo.calcularIva("115", 15, true)],
  ["repartoUtilidades('10000')", () => modulo.repartoUtilidades("10000")],
  ["cuotaPrestamo('1000', 16, 12)", () => modulo.cuotaPrestamo("1000", 16, 12)],
  [
    "precioVenta('10', 30, 'margen', 15)",
    () => modulo.precioVenta("10", 30, "margen", 15),
  ],
  [
    "baseline: redondearCentavos (bare crossing)",
    () => modulo.redondearCentavos(1.005),
  ],
];
const resultados = casos.map(([nombre, llamar]) => [nombre, mediana(llamar)]);
const base = resultados.at(-1)[1];
console.log(
  `node ${process.version}, ${lotes} batches of ${porLote} calls, median per call`,
);
for (const [nombre, us] of resultados) {
  console.log(
    `${nombre.padEnd(48)} ${us.toFixed(2).padStart(8)} µs  ${(us / base).toFixed(1).padStart(6)}× baseline`,
  );
}
const peor = Math.max(...resultados.slice(0, -1).map(([, us]) => us));
console.log(
  `target < 20 µs per call: ${peor < 20 ? "met" : "missed"} (slowest ${peor.toFixed(2)} µs)`,
);
