// The payroll, overtime and settlement exports through the wasm module in
// Node, called the way the facade calls them, against two baselines measured
// in the same process: the bare crossing (one number in, one out) for the
// computations, and the liquidation report for the documents.
// Needs `make wasm` first (build/wasm/ventola.*). Documents are timed 20
// calls per batch unless the command line sets it.
//
//   node core/bench/nomina-node.mjs [calls per batch] [batches]

import { informe, liquidacionEjemplo, medir, medirJuntos, modulos, porModulo } from "./medir.mjs";

// VENTOLA_WASM names another build folder; VENTOLA_WASM_ANTES an earlier
// build whose computations are timed beside it.
const cargados = await modulos();
const [, modulo] = cargados.at(-1);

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
const liquidacion = liquidacionEjemplo;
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

const calculos = [
  ["calcularRol (worked example)", (m) => m.calcularRol(rol, undefined)],
  ["calcularHorasExtra (worked example)", (m) => m.calcularHorasExtra(horas)],
  ["liquidacionActa (liquidation inside the record)", (m) => m.liquidacionActa(acta, undefined)],
  ["vistaActa (the whole preview)", (m) => m.vistaActa(acta)],
  ["calcularLiquidacion (for comparison)", (m) => m.calcularLiquidacion(liquidacion, undefined)],
];
// Both builds must answer alike, or the comparison times different work.
for (const [nombre, llamar] of calculos) {
  const respuestas = cargados.map(([, m]) => JSON.stringify(llamar(m)));
  if (respuestas.some((r) => r !== respuestas[0])) throw new Error(`${nombre}: the builds differ`);
}
const documentos = [
  ["pdfRol", () => modulo.pdfRol(rol, resultadoRol, "descargar")],
  [
    "pdfHorasExtra",
    () => modulo.pdfHorasExtra(resultadoHoras, 482, "descargar"),
  ],
  ["pdfActa", () => modulo.pdfActa(acta, undefined, "descargar")],
];

const cruce = "baseline: redondearCentavos (bare crossing)";
for (const [nombre, llamar] of calculos) porModulo(cargados, nombre, llamar, { meta: 30 });
medir(cruce, () => modulo.redondearCentavos(1.005));
informe(cruce);
// Documents take milliseconds: fewer calls per batch.
const informeLiq = "baseline: pdfLiquidacion (liquidation report)";
medirJuntos(documentos, { iteraciones: 20, lotes: 31, veces: 3 });
medir(informeLiq, () => modulo.pdfLiquidacion(resultadoLiq, liquidacion, "descargar"), {
  iteraciones: 20,
  lotes: 31,
});
informe(informeLiq);
