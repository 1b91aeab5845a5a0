// The cash book through the wasm module in Node with a full book of 1000
// movements, called the way the screen calls them: the month and its totals,
// the CSV, the save of one more movement into a book of 999 (against
// JSON.parse + JSON.stringify of the same list), and the month's report
// against the same report drawn with jsPDF in the same process. Needs the
// module (make wasm) and `npm ci` here; VENTOLA_WASM_ANTES=<folder> times the
// save of an earlier build in the same run.
//
//   cd core/bench && npm ci && node caja-node.mjs [calls per batch] [batches] [documents per round]

import { jsPDF } from "jspdf";
import {
  cargarModulo,
  comprobar,
  informe,
  medirDocumentos,
  medirJuntos,
  modulos,
} from "./medir.mjs";

const modulo = await cargarModulo();
const porRonda = Number(process.argv[4] ?? 20);

// A full book, newest first, all in one month so the report has every row.
const libro = Array.from({ length: 1000 }, (_, i) => ({
  tipo: i % 3 === 0 ? "gasto" : "ingreso",
  fecha: `2026-03-${String(31 - Math.floor(i / 33)).padStart(2, "0")}`,
  concepto: `Venta del día ${1000 - i}, cliente de mostrador`,
  monto: Math.round((5 + ((i * 37) % 400) + i / 100) * 100) / 100,
  id: `m${1000 - i}`,
}));
const mes = modulo.movimientosDelMes(libro, "2026-03");

let ingresos = 0;
let gastos = 0;
for (const m of libro)
  m.tipo === "ingreso" ? (ingresos += m.monto) : (gastos += m.monto);
const redondear = (x) => Math.round(x * 100) / 100;
comprobar([
  [mes.length, 1000],
  [
    modulo.calcularTotales(mes),
    {
      ingresos: redondear(ingresos),
      gastos: redondear(gastos),
      balance: redondear(ingresos - gastos),
    },
  ],
  [modulo.csvCaja(mes).split("\n").length, 1001],
]);

// The same report with jsPDF, drawn call for call as the core draws it.
const dinero = (v) => `$ ${Number(v).toFixed(2)}`;
function cajaJsPdf(movimientos) {
  const doc = new jsPDF({ unit: "mm", format: "a4", compress: true });
  doc.setFillColor(12, 35, 64);
  doc.rect(0, 0, 210, 22, "F");
  doc.setTextColor(255);
  doc.setFontSize(15);
  doc.text("Caja: ingresos y gastos", 14, 14);
  doc.setTextColor(200, 212, 228);
  doc.setFontSize(9);
  doc.text("Ventola", 196, 14, { align: "right" });
  doc.setFontSize(10);
  doc.setTextColor(110);
  doc.text("Periodo: Marzo 2026", 14, 32);
  doc.setFillColor(12, 35, 64);
  doc.rect(14, 41, 182, 8, "F");
  doc.setFontSize(9);
  doc.setTextColor(255);
  doc.text("Fecha", 16, 46.5);
  doc.text("Concepto", 46, 46.5);
  doc.text("Ingreso", 150, 46.5, { align: "right" });
  doc.text("Gasto", 194, 46.5, { align: "right" });
  doc.setFontSize(9.5);
  doc.setTextColor(0);
  doc.setFillColor(245, 244, 241);
  let y = 49;
  let ing = 0;
  let gas = 0;
  movimientos.forEach((m, i) => {
    if (y > 276) {
      doc.addPage();
      y = 20;
    }
    if (i % 2 === 1) doc.rect(14, y, 182, 6.5, "F");
    doc.text(m.fecha, 16, y + 4.5);
    doc.text(String(m.concepto).slice(0, 60) || "—", 46, y + 4.5);
    doc.text(dinero(m.monto), m.tipo === "ingreso" ? 150 : 194, y + 4.5, {
      align: "right",
    });
    if (m.tipo === "ingreso") ing += m.monto;
    else gas += m.monto;
    y += 6.5;
  });
  if (y + 26 > 287) {
    doc.addPage();
    y = 20;
  }
  y += 4;
  doc.setFontSize(10.5);
  doc.text("Total ingresos", 120, y);
  doc.text(dinero(redondear(ing)), 194, y, { align: "right" });
  y += 6;
  doc.text("Total gastos", 120, y);
  doc.text(dinero(redondear(gas)), 194, y, { align: "right" });
  y += 4;
  doc.setFillColor(180, 83, 9);
  doc.roundedRect(116, y, 80, 12, 2, 2, "F");
  doc.setTextColor(255);
  doc.setFont("helvetica", "bold");
  doc.setFontSize(12);
  doc.text("BALANCE", 120, y + 8);
  doc.text(dinero(redondear(ing - gas)), 192, y + 8, { align: "right" });
  doc.setFont("helvetica", "normal");
  doc.setFontSize(7);
  doc.setTextColor(150);
  doc.text("Generado con Ventola.", 14, 287);
  doc.text("ventola.ec", 196, 287, { align: "right" });
  return new Uint8Array(doc.output("arraybuffer"));
}

// The screen's recomputation on every change: the month, then its totals.
medirJuntos(
  [
    [
      "baseline: bare crossing (redondearCentavos)",
      () => modulo.redondearCentavos(1.005),
    ],
    [
      "movimientosDelMes + calcularTotales, 1000",
      () => modulo.calcularTotales(modulo.movimientosDelMes(libro, "2026-03")),
    ],
    [
      "movimientosDelMes, 1000",
      () => modulo.movimientosDelMes(libro, "2026-03"),
    ],
    ["calcularTotales, 1000", () => modulo.calcularTotales(mes)],
    ["csvCaja, 1000", () => modulo.csvCaja(mes)],
  ],
  { iteraciones: 50, lotes: 21 },
);
const medidas = informe("baseline: bare crossing (redondearCentavos)");
const metas = {
  "movimientosDelMes + calcularTotales, 1000": 1000,
  "csvCaja, 1000": 5000,
};
for (const { nombre, us } of medidas) {
  if (metas[nombre] !== undefined) {
    console.log(
      `${nombre}: ${(us / 1000).toFixed(3)} ms, target < ${metas[nombre] / 1000} ms: ${us < metas[nombre] ? "met" : "missed"}`,
    );
  }
}

// Enter on the screen: the stored book of 999 and the new movement, through
// the core's save; the bare baseline reads and writes the same list in JS.
const guardado = JSON.stringify(libro.slice(1));
const nuevo = libro[0];
const cargados = await modulos();
for (const [, m] of cargados) {
  const texto = m.guardarRegistro("ventola:movimientos", guardado, nuevo)?.texto;
  comprobar([[texto, JSON.stringify(libro)]]);
}
medirJuntos(
  [
    [
      "baseline: JSON.parse + JSON.stringify, 999",
      () => JSON.stringify([nuevo, ...JSON.parse(guardado)]),
    ],
    ...cargados.map(([etiqueta, m]) => [
      `${etiqueta ? `${etiqueta}: ` : ""}guardarRegistro, 999 + 1`,
      () => m.guardarRegistro("ventola:movimientos", guardado, nuevo),
    ]),
  ],
  { iteraciones: 20, lotes: 21 },
);
informe("baseline: JSON.parse + JSON.stringify, 999");

const paginas = (bytes) =>
  (new TextDecoder("latin1").decode(bytes).match(/\/Type\s*\/Page[^s]/g) ?? [])
    .length;
const documentos = medirDocumentos(
  [
    {
      nombre: "pdfCaja (wasm), 1000 movements",
      hacer: () => modulo.pdfCaja(mes, "2026-03", "descargar"),
    },
    { nombre: "jsPDF, the same report", hacer: () => cajaJsPdf(mes) },
  ],
  porRonda,
);
const [nuestro, jspdf] = documentos;
console.log(
  `pages: wasm ${paginas(modulo.pdfCaja(mes, "2026-03", "descargar"))}, jsPDF ${paginas(cajaJsPdf(mes))}`,
);
for (const d of documentos) {
  console.log(
    `${d.nombre.padEnd(34)} ${d.ms.toFixed(2).padStart(8)} ms  ${String(d.bytes).padStart(7)} bytes  ${(d.ms / jspdf.ms).toFixed(2)}× jsPDF`,
  );
}
console.log(`pdfCaja target < 20 ms: ${nuestro.ms < 20 ? "met" : "missed"}`);
