// The identity validator and the tax calendar through the wasm module in Node,
// called the way the facade calls them, next to the thinnest export in the
// same process as the baseline (one number in and one out: the bare cost of
// crossing into the module). Needs `make wasm` first (build/wasm/ventola.*);
// VENTOLA_WASM_ANTES=<folder> times an earlier build in the same run.
//
//   node core/bench/validador-calendario-node.mjs [calls per batch] [batches]

import { comprobar, informe, medir, modulos, porModulo } from "./medir.mjs";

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
const privada = [4, 3, 2, 7, 6, 5, 4, 3, 2];

const cargados = await modulos();
// Both builds must answer alike, or the comparison times different work.
const respuestas = cargados.map(([, modulo]) => {
  const grupos = modulo.feriadosIncluidos();
  comprobar([
    [modulo.validarIdentificacion("ruc", "2490123450001").valido, true],
    [modulo.vistasMes(2026, grupos).length, 8],
  ]);
  return [
    modulo.agruparFeriados(registros),
    modulo.celdasMes(2028, 1),
    modulo.vistasMes(2026, grupos),
    modulo.feriadosAnio(2027, registros),
    modulo.feriadosAnio(2030, []),
    modulo.textoVencimiento("9"),
    modulo.obligacionesAnuales(),
    grupos,
  ];
});
comprobar(respuestas.slice(1).map((r) => [r, respuestas[0]]));

const grupos = cargados[0][1].feriadosIncluidos();
const casos = [
  ["limpiarNumero (pasted RUC)", (m) => m.limpiarNumero("2490-1234-5000-1", "ruc"), 20],
  ["validarIdentificacion (cédula)", (m) => m.validarIdentificacion("cedula", "2450123456"), 20],
  ["validarIdentificacion (RUC)", (m) => m.validarIdentificacion("ruc", "2490123450001"), 20],
  ["digitoMod11", (m) => m.digitoMod11("249012345", privada), 20],
  ["diaVencimiento", (m) => m.diaVencimiento("9"), 20],
  ["textoVencimiento", (m) => m.textoVencimiento("9"), 20],
  ["agruparFeriados (a year's 11 records)", (m) => m.agruparFeriados(registros), 20],
  ["celdasMes", (m) => m.celdasMes(2028, 1), 20],
  ["vistasMes (a year, built-in list)", (m) => m.vistasMes(2026, grupos), 100],
  ["feriadosAnio (a year's 11 records)", (m) => m.feriadosAnio(2027, registros), 20],
];
for (const [nombre, llamar, meta] of casos) porModulo(cargados, nombre, llamar, { meta });
const [, actual] = cargados.at(-1);
medir("baseline: redondearCentavos (bare crossing)", () => actual.redondearCentavos(1.005));
informe("baseline: redondearCentavos (bare crossing)");
