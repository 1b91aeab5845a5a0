// The proforma and the receipt through the wasm module in Node, called the
// way the facade calls them, against baselines in the same process:
// totalesProforma (10 items) against the bare crossing (redondearCentavos);
// pdfProforma (logo and signature) and pdfRecibo against pdfLiquidacion's
// report and against the same proforma page drawn with jsPDF.
// Needs `make wasm` first (build/wasm/ventola.*) and `npm ci` in core/bench.
//
//   cd core/bench && npm ci && node documentos-node.mjs [calls per batch] [batches] [documents per round]

import { jsPDF } from "jspdf";
import { cargarModulo, informe, liquidacionEjemplo, medirDocumentos, medirJuntos } from "./medir.mjs";
import { firma as firmaPng, logo as logoPng } from "./png.mjs";

// VENTOLA_WASM names another build folder, e.g. an earlier build to compare with.
const modulo = await cargarModulo();

const porRonda = Number(process.argv[4] ?? 100);

// --- Images as the screens hand them over: PNG data URLs -----------------------

// A 300 × 100 logo and a 320 × 120 pad signature: dark strokes on transparency.
const logo = logoPng();
const firma = firmaPng();

// --- The documents, as the screens hold them -----------------------------------

const items = Array.from({ length: 10 }, (_, i) => ({
  descripcion: `Artículo ${i + 1}: cable, tubo o mano de obra`,
  cantidad: i % 3 === 0 ? "2" : i + 1,
  precio: i % 2 ? 12.35 + i : `${4.5 * (i + 1)}`,
}));
const proforma = {
  emisor: {
    nombre: "Ferretería Luz",
    ruc: "1790012345001",
    direccion: "Av. Amazonas N24 y Colón, Quito",
    telefono: "0991234567",
    email: "",
    logo,
  },
  cliente: { nombre: "Ana Pérez", identificacion: "0102030405" },
  items: items.slice(0, 3),
  conIva: true,
  numero: "P-0004",
  notas: "Validez 15 días. Pago 50% por adelantado y el resto contra entrega.",
  firma,
  fecha: "2026-07-08",
};
const recibo = {
  emisor: "Ferretería Luz",
  recibiDe: "Juan Pérez",
  monto: 1250.5,
  concepto: "Arreglo de pantalla y cambio de batería",
  fecha: "2026-07-08",
  firma,
};
const liquidacion = liquidacionEjemplo;
const resultadoLiquidacion = modulo.calcularLiquidacion(liquidacion, undefined);

const totales = modulo.totalesProforma(items, true, 15);
if (
  !(totales.total > 0) ||
  modulo.textosRecibo(recibo).palabras !==
    "mil doscientos cincuenta con 50/100 dólares"
) {
  throw new Error("the module does not give the expected totals and words");
}
for (const bytes of [
  modulo.pdfProforma(proforma, 15, "descargar"),
  modulo.pdfRecibo(recibo, "descargar"),
]) {
  if (!bytes || bytes.length < 1000)
    throw new Error("a document was not produced");
}

// The same proforma page with jsPDF, drawn call for call as the core draws it.
const dinero = (v) => `$ ${Number(v).toFixed(2)}`;
function proformaJsPdf() {
  const doc = new jsPDF({ unit: "mm", format: "a4", compress: true });
  const p = proforma;
  const subtotal = p.items.reduce(
    (s, i) => s + Number(i.cantidad) * Number(i.precio),
    0,
  );
  const iva = Math.round(subtotal * 15) / 100;
  doc.setFillColor(12, 35, 64);
  doc.rect(0, 0, 210, 22, "F");
  doc.setTextColor(255);
  doc.setFontSize(15);
  doc.text("PROFORMA", 14, 14);
  doc.setTextColor(200, 212, 228);
  doc.setFontSize(9);
  doc.text("Ventola", 196, 14, { align: "right" });
  const props = doc.getImageProperties(p.emisor.logo);
  const ancho = 30;
  const alto = (30 * props.height) / props.width;
  doc.addImage(p.emisor.logo, "PNG", 196 - ancho, 3, ancho, alto);
  doc.setFontSize(8);
  doc.setTextColor(150);
  doc.text(
    "Documento no tributario, no válido como comprobante autorizado por el SRI",
    14,
    30,
  );
  doc.setTextColor(0);
  doc.setFontSize(11);
  doc.text(p.emisor.nombre, 14, 37);
  doc.setFontSize(9);
  doc.setTextColor(90);
  doc.text(`RUC/CI: ${p.emisor.ruc}`, 14, 42);
  doc.text(p.emisor.direccion, 14, 46);
  doc.text(`Tel: ${p.emisor.telefono}`, 14, 50);
  doc.setTextColor(0);
  doc.text(`Nº: ${p.numero}`, 196, 37, { align: "right" });
  doc.text(`Fecha: ${p.fecha}`, 196, 42, { align: "right" });
  doc.text(`Cliente: ${p.cliente.nombre}`, 196, 47, { align: "right" });
  let y = 54;
  doc.setFillColor(12, 35, 64);
  doc.rect(14, y, 182, 8, "F");
  doc.setTextColor(255);
  doc.text("Descripción", 16, y + 5.5);
  doc.text("Cant.", 128, y + 5.5);
  doc.text("Precio", 150, y + 5.5);
  doc.text("Subtotal", 194, y + 5.5, { align: "right" });
  y += 8;
  doc.setFontSize(10);
  p.items.forEach((it, i) => {
    if (i % 2 === 1) {
      doc.setFillColor(245, 244, 241);
      doc.rect(14, y, 182, 7, "F");
    }
    doc.setTextColor(0);
    doc.text(String(it.descripcion).slice(0, 55), 16, y + 5);
    doc.text(String(it.cantidad), 128, y + 5);
    doc.text(dinero(it.precio), 150, y + 5);
    doc.text(dinero(Number(it.cantidad) * Number(it.precio)), 194, y + 5, {
      align: "right",
    });
    y += 7;
  });
  y += 4;
  doc.text("Subtotal", 150, y);
  doc.text(dinero(subtotal), 194, y, { align: "right" });
  y += 5;
  doc.text("IVA 15%", 150, y);
  doc.text(dinero(iva), 194, y, { align: "right" });
  y += 7;
  doc.setFillColor(180, 83, 9);
  doc.roundedRect(116, y, 80, 12, 2, 2, "F");
  doc.setTextColor(255);
  doc.setFont("helvetica", "bold");
  doc.setFontSize(12);
  doc.text("TOTAL", 120, y + 8);
  doc.text(dinero(subtotal + iva), 192, y + 8, { align: "right" });
  doc.setFont("helvetica", "normal");
  y += 17;
  doc.setFontSize(9);
  doc.setTextColor(80);
  doc.text(doc.splitTextToSize(`Notas: ${p.notas}`, 182), 14, y + 4);
  doc.addImage(p.firma, "PNG", 134, 232, 48, 18);
  doc.setDrawColor(120);
  doc.line(120, 252, 196, 252);
  doc.text(p.emisor.nombre, 158, 257, { align: "center" });
  doc.text("Firma autorizada", 158, 261, { align: "center" });
  doc.setFontSize(7);
  doc.setTextColor(150);
  doc.text("Generado con Ventola.", 14, 287);
  doc.text("ventola.ec", 196, 287, { align: "right" });
  return new Uint8Array(doc.output("arraybuffer"));
}

const base = "baseline: redondearCentavos (bare crossing)";
medirJuntos([
  [
    "totalesProforma (10 items, VAT)",
    () => modulo.totalesProforma(items, true, 15),
  ],
  [
    "textosProforma (3 items, the preview)",
    () => modulo.textosProforma(proforma, 15),
  ],
  ["textosRecibo (the preview)", () => modulo.textosRecibo(recibo)],
  [
    "calcularLiquidacion (another per-keystroke export)",
    () => modulo.calcularLiquidacion(liquidacion, undefined),
  ],
  [base, () => modulo.redondearCentavos(1.005)],
]);
const [{ us: totalesUs }] = informe(base);
console.log(
  `target totalesProforma < 20 µs per call: ${totalesUs < 20 ? "met" : "missed"} (${totalesUs.toFixed(2)} µs)\n`,
);

const documentos = medirDocumentos(
  [
    {
      nombre: "pdfLiquidacion (baseline)",
      hacer: () =>
        modulo.pdfLiquidacion(resultadoLiquidacion, liquidacion, "descargar"),
    },
    {
      nombre: "pdfProforma (logo, signature)",
      hacer: () => modulo.pdfProforma(proforma, 15, "descargar"),
    },
    {
      nombre: "pdfRecibo (signature)",
      hacer: () => modulo.pdfRecibo(recibo, "descargar"),
    },
    {
      nombre: "pdfProforma (no logo, no signature)",
      hacer: () =>
        modulo.pdfProforma(
          { ...proforma, emisor: { ...proforma.emisor, logo: "" }, firma: "" },
          15,
          "descargar",
        ),
    },
    {
      nombre: "pdfRecibo (no signature)",
      hacer: () => modulo.pdfRecibo({ ...recibo, firma: "" }, "descargar"),
    },
    {
      nombre: `jsPDF ${jsPDF.version}: the same proforma`,
      hacer: proformaJsPdf,
    },
  ],
  porRonda,
);
const [liq, pro, rec, , , js] = documentos;
console.log(`Median of 7 rounds of ${porRonda} documents each`);
for (const d of documentos) {
  console.log(
    `${d.nombre.padEnd(46)} ${d.ms.toFixed(3).padStart(8)} ms  ${String(d.bytes).padStart(7)} bytes  ${(d.ms / liq.ms).toFixed(2).padStart(6)}× liquidation`,
  );
}
console.log(
  `\ntarget pdfProforma within 3× pdfLiquidacion: ${pro.ms <= 3 * liq.ms ? "met" : "missed"} (${(pro.ms / liq.ms).toFixed(2)}×)`,
);
console.log(
  `target pdfRecibo within 3× pdfLiquidacion: ${rec.ms <= 3 * liq.ms ? "met" : "missed"} (${(rec.ms / liq.ms).toFixed(2)}×)`,
);
console.log(
  `jsPDF / Ventola for the same proforma: ${(js.ms / pro.ms).toFixed(1)}× the time, ${(pro.bytes / js.bytes).toFixed(2)} the size`,
);
