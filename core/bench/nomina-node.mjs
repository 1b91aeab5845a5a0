// The payroll, overtime and settlement exports through the wasm module in
// Node, called the way the facade calls them, against two baselines measured
// in the same process: the bare crossing (one number in, one out) for the
// computations, and the liquidation report for the documents.
// Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/nomina-node.mjs [calls per batch] [batches]

import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { performance } from "node:perf_hooks";

const raiz = process.env.VENTOLA_WASM
  ? `${process.env.VENTOLA_WASM.replace(/\/$/, "")}/`
  : fileURLToPath(new URL("../../build/wasm/", import.meta.url));
const { default: crearModuloVentola } = await import(`${raiz}ventola.mjs`);
const modulo = await crearModuloVentola({
  wasmBinary: readFileSync(`${raiz}ventola.wasm`),
});

const porLote = Number(process.argv[2] ?? 2000);
const lotes = Number(process.argv[3] ?? 31);
// Documents take milliseconds: fewer calls per batch.
const porLoteDocumento = Math.max(1, Math.round(porLote / 100));

const rol = {
  empresa: "Ferretería Andina",
  empleado: "Luis Toapanta",
  cargo: "Bodeguero",
  periodo: "Julio 2026",
  sueldo: 482,
  horasExtra: 50,
  otrosIngresos: 0,
  anticipos: 100,
  otrosDescuentos: 0,
  fondosReserva: true,
};
const horas = {
  sueldo: 482,
  suplementariasDiurnas: 10,
  suplementariasNocturnas: 4,
  extraordinarias: 8,
};
const liquidacion = {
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
const acta = {
  ...liquidacion,
  empleador: "Comercial Andrade",
  rucEmpleador: "1790012345001",
  trabajador: "Rosa Quishpe",
  cedula: "1712345678",
  cargo: "Cajera",
  ciudad: "Quito",
  fecha: "2026-07-08",
  firmaEmpleador: "",
  firmaTrabajador: "",
};
delete acta.proteccion;

const resultadoRol = modulo.calcularRol(rol, undefined);
const resultadoHoras = modulo.calcularHorasExtra(horas);
const resultadoLiq = modulo.calcularLiquidacion(liquidacion, undefined);
if (
  resultadoRol.neto !== 381.73 ||
  resultadoHoras.total !== 78.33 ||
  resultadoLiq.total !== 5351.96
) {
  throw new Error("the module does not give the worked examples");
}
if (modulo.vistaActa(acta).liquidacion.total !== resultadoLiq.total) {
  throw new Error(
    "the settlement's liquidation differs from the liquidation's",
  );
}

function mediana(llamar, n) {
  for (let i = 0; i < n; i++) llamar(); // warm-up
  const tiempos = [];
  for (let l = 0; l < lotes; l++) {
    const inicio = performance.now();
    for (let i = 0; i < n; i++) llamar();
    tiempos.push(((performance.now() - inicio) * 1000) / n);
  }
  tiempos.sort((a, b) => a - b);
  return tiempos[Math.floor(tiempos.length / 2)];
}

const calculos = [
  ["calcularRol (worked example)", () => modulo.calcularRol(rol, undefined)],
  [
    "calcularHorasExtra (worked example)",
    () => modulo.calcularHorasExtra(horas),
  ],
  [
    "liquidacionActa (liquidation inside the record)",
    () => modulo.liquidacionActa(acta, undefined),
  ],
  ["vistaActa (the whole preview)", () => modulo.vistaActa(acta)],
  [
    "calcularLiquidacion (for comparison)",
    () => modulo.calcularLiquidacion(liquidacion, undefined),
  ],
];
const documentos = [
  ["pdfRol", () => modulo.pdfRol(rol, resultadoRol, "descargar")],
  [
    "pdfHorasExtra",
    () => modulo.pdfHorasExtra(resultadoHoras, 482, "descargar"),
  ],
  ["pdfActa", () => modulo.pdfActa(acta, undefined, "descargar")],
];

const cruce = mediana(() => modulo.redondearCentavos(1.005), porLote);
const informe = mediana(
  () => modulo.pdfLiquidacion(resultadoLiq, liquidacion, "descargar"),
  porLoteDocumento,
);

console.log(`node ${process.version}, ${lotes} batches, median per call`);
console.log(
  `${"baseline: redondearCentavos (bare crossing)".padEnd(50)} ${cruce.toFixed(2).padStart(9)} µs`,
);
for (const [nombre, llamar] of calculos) {
  const us = mediana(llamar, porLote);
  const meta = us < 30 ? "under 30 µs" : "OVER 30 µs";
  console.log(
    `${nombre.padEnd(50)} ${us.toFixed(2).padStart(9)} µs  ${(us / cruce).toFixed(1).padStart(6)}× crossing  ${meta}`,
  );
}
console.log(
  `${"baseline: pdfLiquidacion (liquidation report)".padEnd(50)} ${informe.toFixed(1).padStart(9)} µs`,
);
for (const [nombre, llamar] of documentos) {
  const us = mediana(llamar, porLoteDocumento);
  const razon = us / informe;
  console.log(
    `${nombre.padEnd(50)} ${us.toFixed(1).padStart(9)} µs  ${razon.toFixed(2).padStart(6)}× report  ${razon <= 3 ? "within 3×" : "OVER 3×"}`,
  );
}
