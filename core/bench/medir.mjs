// The timing harness the Node benchmarks share: load the wasm module, time a
// call as the median over batches, and print the table against a baseline.
//
//   import { cargarModulo, medir, informe } from "./medir.mjs";
//   const modulo = await cargarModulo();
//   medir("calcularIva", () => modulo.calcularIva("115", 15, true), { meta: 20 });
//   medir("baseline: bare crossing", () => modulo.redondearCentavos(1.005));
//   informe("baseline: bare crossing");
//
// `medirJuntos` times several calls batch by batch in turn, to compare them.
// VENTOLA_RELOJ=cpu times the process's CPU time instead of the wall clock:
// on a machine shared with other work, waiting for a core inflates wall
// times, and long batches more than short ones.
// Scripts take `[calls per batch] [batches]` on the command line. The module
// comes from build/wasm/, or from the folder VENTOLA_WASM names; with
// VENTOLA_WASM_ANTES naming an earlier build, `modulos()` gives both so one
// run times the same calls before and after a change (`porModulo`).

import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { performance } from "node:perf_hooks";

const carpetaPorDefecto = fileURLToPath(new URL("../../build/wasm/", import.meta.url));

const relojCpu = process.env.VENTOLA_RELOJ === "cpu";
// Milliseconds, of CPU time (user and system, every thread) or of the wall clock.
const ahoraMs = relojCpu
  ? () => {
      const { user, system } = process.cpuUsage();
      return (user + system) / 1000;
    }
  : () => performance.now();

const porLoteDado = process.argv[2] === undefined ? undefined : Number(process.argv[2]);
const lotesDados = process.argv[3] === undefined ? undefined : Number(process.argv[3]);

/** The product module (or `nombre`, e.g. "ventola_bench") built in `carpeta`. */
export async function cargarModulo(carpeta = process.env.VENTOLA_WASM, nombre = "ventola") {
  const raiz = `${(carpeta ?? carpetaPorDefecto).replace(/\/$/, "")}/`;
  const { default: crear } = await import(`${raiz}${nombre}.mjs`);
  return crear({ wasmBinary: readFileSync(`${raiz}${nombre}.wasm`) });
}

/**
 * The modules to time, each with a label: [["", actual]], or with
 * VENTOLA_WASM_ANTES set [["antes", earlier], ["ahora", actual]].
 */
export async function modulos() {
  const actual = await cargarModulo();
  const antes = process.env.VENTOLA_WASM_ANTES;
  if (!antes) return [["", actual]];
  return [
    ["antes", await cargarModulo(antes)],
    ["ahora", actual],
  ];
}

/** The liquidation's worked example, as the screen holds it (total 5351.96). */
export const liquidacionEjemplo = {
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

const medidas = [];

/**
 * Times `llamar(modulo)` on every module of `modulos()` together, each
 * figure named "antes: X" / "ahora: X" (just X with one module).
 */
export function porModulo(cargados, nombre, llamar, opciones) {
  return medirJuntos(
    cargados.map(([etiqueta, modulo]) => [
      etiqueta ? `${etiqueta}: ${nombre}` : nombre,
      () => llamar(modulo),
    ]),
    opciones,
  );
}

/**
 * Median time per call of `fn` in µs over `lotes` batches of `iteraciones`
 * calls, after one batch of warm-up. `meta`, in µs, and `veces`, a most
 * times the baseline, are targets the report checks. The figure is kept for
 * `informe`.
 */
export function medir(nombre, fn, opciones = {}) {
  return medirJuntos([[nombre, fn]], opciones)[0];
}

/**
 * Like `medir` for several [nombre, fn] at once, their batches taken in turn
 * so a load that comes and goes weighs on each alike: the way to compare
 * two builds or two ways of doing the same thing.
 */
export function medirJuntos(llamadas, { iteraciones = 2000, lotes = 41, meta, veces } = {}) {
  const porLote = porLoteDado ?? iteraciones;
  const cuantos = lotesDados ?? lotes;
  return medianas(llamadas, porLote, porLote, cuantos).map((us, k) => {
    medidas.push({ nombre: llamadas[k][0], us, meta, veces, porLote, cuantos });
    return us;
  });
}

// Median µs per call of each [nombre, fn], batches taken in turn after
// `calentar` calls of each.
function medianas(llamadas, calentar, porLote, cuantos) {
  for (const [, fn] of llamadas) for (let i = 0; i < calentar; i++) fn();
  const tiempos = llamadas.map(() => []);
  for (let l = 0; l < cuantos; l++) {
    llamadas.forEach(([, fn], k) => {
      const inicio = ahoraMs();
      for (let i = 0; i < porLote; i++) fn();
      tiempos[k].push(((ahoraMs() - inicio) * 1000) / porLote);
    });
  }
  return tiempos.map((t) => t.sort((a, b) => a - b)[Math.floor(t.length / 2)]);
}

/**
 * Whole documents from several writers ({ nombre, hacer } returning the
 * bytes), `rondas` rounds of `iteraciones` each taken in turn after
 * `calentar` warm-up documents: [{ nombre, ms, bytes }] per writer, ms
 * being the median round's time per document. Not kept for `informe`.
 */
export function medirDocumentos(escritores, iteraciones, { rondas = 7, calentar = 20 } = {}) {
  const bytes = escritores.map(() => 0);
  const llamadas = escritores.map(({ nombre, hacer }, k) => [
    nombre,
    () => {
      bytes[k] = hacer().length;
    },
  ]);
  return medianas(llamadas, calentar, iteraciones, rondas).map((us, k) => ({
    nombre: escritores[k].nombre,
    ms: us / 1000,
    bytes: bytes[k],
  }));
}

/**
 * Prints every figure taken so far next to the one named `base` (the same
 * process, so the ratio holds whatever the machine's load), with its target
 * when it has one; a figure named "ahora: X" also gets its ratio to
 * "antes: X". Returns the figures and forgets them.
 */
export function informe(base) {
  const referencia = medidas.find((m) => m.nombre === base);
  const ancho = Math.max(...medidas.map((m) => m.nombre.length));
  const { porLote, cuantos } = medidas[0] ?? {};
  const reloj = relojCpu ? "CPU time" : "wall clock";
  console.log(`node ${process.version}, ${reloj}, median per call over ${cuantos} batches of ${porLote}`);
  for (const { nombre, us, meta, veces } of medidas) {
    let linea = `${nombre.padEnd(ancho)} ${us.toFixed(2).padStart(8)} µs`;
    if (referencia) linea += `  ${(us / referencia.us).toFixed(1).padStart(6)}× baseline`;
    const antes = nombre.startsWith("ahora: ")
      ? medidas.find((m) => m.nombre === `antes: ${nombre.slice(7)}`)
      : undefined;
    if (antes) linea += `  ${(us / antes.us).toFixed(2).padStart(5)}× antes`;
    if (meta !== undefined) linea += `  target < ${meta} µs: ${us < meta ? "met" : "missed"}`;
    if (veces !== undefined && referencia) {
      linea += `  target ≤ ${veces}× baseline: ${us <= veces * referencia.us ? "met" : "missed"}`;
    }
    console.log(linea);
  }
  return medidas.splice(0);
}

/** Throws unless every [obtained, expected] pair is equal: a wrong answer makes a time meaningless. */
export function comprobar(pares) {
  for (const [obtenido, esperado] of pares) {
    const a = JSON.stringify(obtenido);
    const b = JSON.stringify(esperado);
    if (a !== b) throw new Error(`the module gives ${a}, not ${b}`);
  }
}
