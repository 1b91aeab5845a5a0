// Draws the kit sample page (band, six zebra rows, badge, two wrapped notes,
// footer) through the wasm core and through jsPDF with the same drawing
// calls, in this one process, and reports time per document, bytes and the
// ratios. Needs `make bench` first (build/bench-wasm/ventola_bench.*).
//
//   cd core/bench && npm ci && node pdf-vs-jspdf.mjs [iterations]

import { fileURLToPath } from "node:url";
import { jsPDF } from "jspdf";
import { cargarModulo, medirDocumentos } from "./medir.mjs";

// VENTOLA_WASM names another build folder, e.g. an earlier build to compare with.
const carpetaBench = fileURLToPath(new URL("../../build/bench-wasm/", import.meta.url));
const modulo = await cargarModulo(process.env.VENTOLA_WASM ?? carpetaBench, "ventola_bench");

const filas = [
  ["Décimo tercero", 150.25],
  ["Décimo cuarto", 120.5],
  ["Vacaciones no gozadas", 300],
  ["Fondos de reserva", 49.98],
  ["Bonificación por desahucio", 450],
  ["Indemnización (Art. 188)", 1800],
];
const nota1 =
  "Cálculo referencial según el Código del Trabajo; no reemplaza la liquidación oficial ni la " +
  "asesoría de un profesional. Los valores consideran la remuneración declarada y el tiempo " +
  "de servicio indicado en el formulario.";
const nota2 =
  "Incluye décimos proporcionales, vacaciones no gozadas y fondos de reserva.\n" +
  "Valores en dólares de los Estados Unidos de América.";
const dinero = (v) => `$ ${v.toFixed(2)}`;

function paginaJsPdf(compress) {
  const doc = new jsPDF({ unit: "mm", format: "a4", compress });
  doc.setFillColor(12, 35, 64);
  doc.rect(0, 0, 210, 22, "F");
  doc.setTextColor(255);
  doc.setFontSize(15);
  doc.text("Liquidación referencial", 14, 14);
  doc.setTextColor(200, 212, 228);
  doc.setFontSize(9);
  doc.text("Ventola", 196, 14, { align: "right" });
  doc.setTextColor(0);
  doc.setFontSize(10);
  let y = 40;
  let total = 0;
  filas.forEach(([etiqueta, monto], i) => {
    if (i % 2 === 1) {
      doc.setFillColor(245, 244, 241);
      doc.rect(14, y - 4.6, 182, 7, "F");
    }
    doc.setTextColor(0);
    doc.text(etiqueta, 16, y);
    doc.text(dinero(monto), 194, y, { align: "right" });
    total += monto;
    y += 7;
  });
  doc.setFillColor(180, 83, 9);
  doc.roundedRect(116, y, 80, 12, 2, 2, "F");
  doc.setTextColor(255);
  doc.setFont("helvetica", "bold");
  doc.setFontSize(12);
  doc.text("TOTAL", 120, y + 8);
  doc.text(dinero(total), 192, y + 8, { align: "right" });
  doc.setFont("helvetica", "normal");
  doc.setTextColor(0);
  y += 17;
  doc.setFontSize(9);
  const lineas1 = doc.splitTextToSize(nota1, 182);
  doc.text(lineas1, 14, y);
  y += lineas1.length * 5;
  doc.text(doc.splitTextToSize(nota2, 182), 14, y);
  doc.setFont("helvetica", "normal");
  doc.setFontSize(7);
  doc.setTextColor(150);
  doc.text("Generado con Ventola.", 14, 287);
  doc.text("ventola.ec", 196, 287, { align: "right" });
  return new Uint8Array(doc.output("arraybuffer"));
}

const iteraciones = Number(process.argv[2] ?? 200);
const lineas = medirDocumentos(
  [
    { nombre: "Ventola core (wasm)", hacer: () => modulo.paginaMuestra() },
    {
      nombre: `jsPDF ${jsPDF.version} compress: false`,
      hacer: () => paginaJsPdf(false),
    },
    {
      nombre: `jsPDF ${jsPDF.version} compress: true`,
      hacer: () => paginaJsPdf(true),
    },
  ],
  iteraciones,
  { calentar: 50 },
);
const ventola = lineas[0];

console.log(
  `One-page kit document, median of 7 rounds of ${iteraciones} documents each, Node ${process.version}\n`,
);
console.log(
  "document writer".padEnd(34),
  "ms/doc".padStart(9),
  "bytes".padStart(8),
  "speed-up".padStart(9),
  "size".padStart(7),
);
for (const r of lineas) {
  const rapidez = r === ventola ? "" : `${(r.ms / ventola.ms).toFixed(1)}×`;
  const tamano = r === ventola ? "" : `${(ventola.bytes / r.bytes).toFixed(2)}`;
  console.log(
    r.nombre.padEnd(34),
    r.ms.toFixed(3).padStart(9),
    String(r.bytes).padStart(8),
    rapidez.padStart(9),
    tamano.padStart(7),
  );
}
console.log(
  "\nspeed-up = jsPDF time / Ventola time; size = Ventola bytes / jsPDF bytes.",
);
