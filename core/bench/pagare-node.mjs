// The promissory note through the wasm module in Node, called the way the
// facade calls it, against baselines in the same process: textoPagare and
// textosPagare (the preview, per keystroke) against the bare crossing
// (redondearCentavos); pdfPagare against pdfLiquidacion's report.
// Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/pagare-node.mjs [calls per batch] [batches] [documents per round]

import { deflateSync } from "node:zlib";
import {
  cargarModulo,
  comprobar,
  informe,
  liquidacionEjemplo,
  medirDocumentos,
  medirJuntos,
} from "./medir.mjs";

const modulo = await cargarModulo();
const porRonda = Number(process.argv[4] ?? 100);

// A 320 × 120 pad signature as a PNG data URL: one dark stroke on transparency.
function firmaPng() {
  const ancho = 320;
  const alto = 120;
  const crudo = Buffer.alloc((ancho * 4 + 1) * alto);
  for (let y = 0; y < alto; y++) {
    for (let x = 0; x < ancho; x++) {
      if (Math.abs(y - 60 - 30 * Math.sin(x / 25)) < 1.5) {
        crudo.set([28, 25, 23, 255], y * (ancho * 4 + 1) + 1 + x * 4);
      }
    }
  }
  const tabla = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = tabla[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const trozo = (tipo, datos) => {
    const cuerpo = Buffer.concat([Buffer.from(tipo, "latin1"), datos]);
    const cabeza = Buffer.alloc(4);
    cabeza.writeUInt32BE(datos.length);
    const cola = Buffer.alloc(4);
    cola.writeUInt32BE(crc(cuerpo));
    return Buffer.concat([cabeza, cuerpo, cola]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(ancho, 0);
  ihdr.writeUInt32BE(alto, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  const archivo = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    trozo("IHDR", ihdr),
    trozo("IDAT", deflateSync(crudo)),
    trozo("IEND", Buffer.alloc(0)),
  ]);
  return `data:image/png;base64,${archivo.toString("base64")}`;
}

// The note as the screen holds it, interest paragraph included.
const pagare = {
  numero: "PG-0008",
  deudor: "Juan Pérez",
  cedulaDeudor: "0102030405",
  acreedor: "Ferretería Luz",
  monto: 1500,
  fechaEmision: "2026-07-08",
  fechaVencimiento: "2026-12-31",
  ciudad: "Quito",
  lugarPago: "Av. Amazonas N24 y Colón",
  interes: 2.5,
  firma: firmaPng(),
};
const letras = modulo.montoEnLetras(modulo.leerNumero(pagare.monto));
const resultadoLiquidacion = modulo.calcularLiquidacion(liquidacionEjemplo, undefined);

const parrafos = modulo.textoPagare(pagare, letras);
comprobar([
  [letras, "mil quinientos con 00/100 dólares"],
  [parrafos.length, 4],
  [parrafos[0].includes("(USD 1500.00)"), true],
  [modulo.textosPagare(pagare).parrafos, parrafos],
]);
const pdf = modulo.pdfPagare(pagare, "descargar");
if (!pdf || pdf.length < 1000) throw new Error("the note's document was not produced");

const base = "baseline: redondearCentavos (bare crossing)";
medirJuntos([
  ["textoPagare (four paragraphs)", () => modulo.textoPagare(pagare, letras)],
  ["textosPagare (the preview, words included)", () => modulo.textosPagare(pagare)],
  [base, () => modulo.redondearCentavos(1.005)],
]);
const figuras = informe(base);
const texto = figuras[0].us;
console.log(
  `target textoPagare < 30 µs per call: ${texto < 30 ? "met" : "missed"} (${texto.toFixed(2)} µs)\n`,
);

const documentos = medirDocumentos(
  [
    {
      nombre: "pdfLiquidacion (baseline)",
      hacer: () => modulo.pdfLiquidacion(resultadoLiquidacion, liquidacionEjemplo, "descargar"),
    },
    { nombre: "pdfPagare (signature)", hacer: () => modulo.pdfPagare(pagare, "descargar") },
    {
      nombre: "pdfPagare (no signature)",
      hacer: () => modulo.pdfPagare({ ...pagare, firma: "" }, "descargar"),
    },
  ],
  porRonda,
);
const [liq, conFirma, sinFirma] = documentos;
console.log(`Median of 7 rounds of ${porRonda} documents each`);
for (const d of documentos) {
  console.log(
    `${d.nombre.padEnd(30)} ${d.ms.toFixed(3).padStart(8)} ms  ${String(d.bytes).padStart(7)} bytes  ${(d.ms / liq.ms).toFixed(2).padStart(6)}× liquidation`,
  );
}
for (const d of [conFirma, sinFirma]) {
  console.log(
    `target ${d.nombre} within 3× pdfLiquidacion: ${d.ms <= 3 * liq.ms ? "met" : "missed"} (${(d.ms / liq.ms).toFixed(2)}×)`,
  );
}
