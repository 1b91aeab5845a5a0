// The payroll, overtime and settlement exports through the wasm module in
// Node, called the way the facade calls them, against two baselines measured
// in the same process: the bare crossing (one number in, one out) for the
// computations, and the liquidation report for the documents.
// Needs `make wasm` first (build/wasm/ventola.*). Documents are timed 20
// calls per batch unless the command line sets it.
//
//   node core/bench/nomina-node.mjs [calls per batch] [batches]

import { cargarModulo, informe, liquidacionEjemplo, medir, medirJuntos } from "./medir.mjs";

// VENTOLA_WASM names another build folder, e.g. an earlier build to compare with.
const modulo = await cargarModulo();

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

const cruce = "baseline: redondearCentavos (bare crossing)";
medirJuntos(calculos, { meta: 30 });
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
