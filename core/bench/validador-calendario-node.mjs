// The identity validator and the tax calendar through the wasm module in Node,
// called the way the facade calls them, next to the thinnest export in the
// same process as the baseline (one number in and one out: the bare cost of
// crossing into the module). Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/validador-calendario-node.mjs [calls per batch] [batches]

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

const grupos = modulo.feriadosIncluidos();
const registros = [
  { date: "2027-01-01", nombre: "Año Nuevo" },
  { date: "2027-02-08", nombre: "Carnaval" },
  { date: "2027-02-09", nombre: "Carnaval" },
  { date: "2027-03-26", nombre: "Viernes Santo" },
  { date: "2027-05-01", nombre: "Día del Trabajo" },
  { date: "2027-05-24", nombre: "Batalla de Pichincha" },
  { date: "2027-08-10", nombre: "Primer Grito de Independencia" },
  { date: "2027-10-09", nombre: "Independencia de Guayaquil" },
  { date: "2027-11-02", nombre: "Día de los Difuntos" },
  { date: "2027-11-03", nombre: "Independencia de Cuenca" },
  { date: "2027-12-25", nombre: "Navidad" },
];

if (!modulo.validarIdentificacion("ruc", "2490123450001").valido) {
  throw new Error("the module does not accept the worked example's RUC");
}
if (modulo.vistasMes(2026, grupos).length !== 8) {
  throw new Error("the module does not give eight months for the built-in list");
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

const privada = [4, 3, 2, 7, 6, 5, 4, 3, 2];
const casos = [
  ["limpiarNumero (pasted RUC)", () => modulo.limpiarNumero("2490-1234-5000-1", "ruc"), 20],
  ["validarIdentificacion (cédula)", () => modulo.validarIdentificacion("cedula", "2450123456"), 20],
  ["validarIdentificacion (RUC)", () => modulo.validarIdentificacion("ruc", "2490123450001"), 20],
  ["digitoMod11", () => modulo.digitoMod11("249012345", privada), 20],
  ["diaVencimiento", () => modulo.diaVencimiento("9"), 20],
  ["textoVencimiento", () => modulo.textoVencimiento("9"), 20],
  ["agruparFeriados (a year's 11 records)", () => modulo.agruparFeriados(registros), 20],
  ["celdasMes", () => modulo.celdasMes(2028, 1), 20],
  ["vistasMes (a year, built-in list)", () => modulo.vistasMes(2026, grupos), 100],
  ["feriadosAnio (a year's 11 records)", () => modulo.feriadosAnio(2027, registros), 20],
  ["baseline: redondearCentavos (bare crossing)", () => modulo.redondearCentavos(1.005)],
];
const resultados = casos.map(([nombre, llamar, meta]) => [nombre, mediana(llamar), meta]);
const base = resultados.at(-1)[1];
console.log(`node ${process.version}, ${lotes} batches of ${porLote} calls, median per call`);
for (const [nombre, us, meta] of resultados) {
  const objetivo = meta ? `  target < ${meta} µs: ${us < meta ? "met" : "missed"}` : "";
  console.log(
    `${nombre.padEnd(46)} ${us.toFixed(2).padStart(8)} µs  ${(us / base).toFixed(1).padStart(6)}× baseline${objetivo}`,
  );
}
