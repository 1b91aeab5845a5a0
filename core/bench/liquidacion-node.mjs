// calcularLiquidacion through the wasm module in Node, called the way the
// facade calls it (a plain form object in, a plain result object out), next to
// the thinnest export in the same process as the baseline: one number in and
// one out, which is the bare cost of crossing into the module.
// Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/liquidacion-node.mjs [calls per batch] [batches]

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

const porLote = Number(process.argv[2] ?? 2000);
const lotes = Number(process.argv[3] ?? 41);

// The worked example, as the screen holds it.
const entrada = {
  sueldo: 600,
  fechaIngreso: "2022-03-15",
  fechaSalida: "2025-06-30",
  motivo: "despido_intempestivo",
  region: "sierra_oriente",
  proteccion: "ninguna",
  periodoPrueba: false,
  decimosMensualizados: false,
  fondosMensualizados: false,
  diasVacacionesGozados: 0,
};

if (modulo.calcularLiquidacion(entrada, undefined).total !== 5351.96) {
  throw new Error("the module does not give the worked example's total");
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

const casos = [
  [
    "calcularLiquidacion (worked example)",
    () => modulo.calcularLiquidacion(entrada, undefined),
  ],
  [
    "estadoLiquidacion (what the screen asks first)",
    () => modulo.estadoLiquidacion(entrada),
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
const liquidacion = resultados[0][1];
console.log(
  `target < 50 µs per call: ${liquidacion < 50 ? "met" : "missed"} (${liquidacion.toFixed(2)} µs)`,
);
