// The cost of an image the module has not seen yet: pdfProforma and
// pdfRecibo with a logo and a signature it has never prepared, against
// pdfLiquidacion's report (no image) in the same run. The module keeps its
// last few prepared images, so each document here takes the next of more
// images than it keeps. Needs `make wasm` first (build/wasm/ventola.*);
// VENTOLA_WASM_ANTES=<folder> times an earlier build in the same run.
//
//   node core/bench/imagenes-node.mjs [documents per round]

import { liquidacionEjemplo, medirDocumentos, modulos } from "./medir.mjs";
import { firma, logo } from "./png.mjs";

const porRonda = Number(process.argv[2] ?? 60);
// More than the module keeps (4), so every use is a first use.
const distintas = 7;
const logosRgba = Array.from({ length: distintas }, (_, k) => logo(k));
const logosRgb = Array.from({ length: distintas }, (_, k) => logo(k, "rgb"));
const firmas = Array.from({ length: distintas }, (_, k) => firma(k));

const proforma = (logoUrl, firmaUrl) => ({
  emisor: { nombre: "Ferretería Luz", ruc: "1790012345001", direccion: "Av. Amazonas N24 y Colón, Quito", logo: logoUrl },
  cliente: { nombre: "Ana Pérez", identificacion: "0102030405" },
  items: [
    { descripcion: "Cable sólido 12 AWG", cantidad: 2, precio: 18.5 },
    { descripcion: "Tubo PVC 1/2", cantidad: 10, precio: 1.35 },
    { descripcion: "Mano de obra", cantidad: 1, precio: 40 },
  ],
  conIva: true,
  numero: "P-0004",
  notas: "Validez 15 días.",
  firma: firmaUrl,
  fecha: "2026-07-08",
});
const recibo = (firmaUrl) => ({
  emisor: "Ferretería Luz",
  recibiDe: "Juan Pérez",
  monto: 1250.5,
  concepto: "Arreglo de pantalla y cambio de batería",
  fecha: "2026-07-08",
  firma: firmaUrl,
});

const cargados = await modulos();
const escritores = [];
for (const [etiqueta, m] of cargados) {
  const con = (nombre) => (etiqueta ? `${etiqueta}: ${nombre}` : nombre);
  const resultado = m.calcularLiquidacion(liquidacionEjemplo, undefined);
  let k = 0;
  const siguiente = () => (k = (k + 1) % distintas);
  escritores.push(
    { nombre: con("pdfLiquidacion (baseline)"), hacer: () => m.pdfLiquidacion(resultado, liquidacionEjemplo, "descargar") },
    {
      nombre: con("pdfProforma, new RGBA logo + signature"),
      hacer: () => m.pdfProforma(proforma(logosRgba[siguiente()], firmas[k]), 15, "descargar"),
    },
    {
      nombre: con("pdfProforma, new opaque RGB logo"),
      hacer: () => m.pdfProforma(proforma(logosRgb[siguiente()], ""), 15, "descargar"),
    },
    { nombre: con("pdfRecibo, new signature"), hacer: () => m.pdfRecibo(recibo(firmas[siguiente()]), "descargar") },
    {
      nombre: con("pdfProforma, images seen before"),
      hacer: () => m.pdfProforma(proforma(logosRgba[0], firmas[0]), 15, "descargar"),
    },
  );
}
for (const { nombre, hacer } of escritores) {
  const bytes = hacer();
  if (!bytes || bytes.length < 1000) throw new Error(`${nombre}: no document`);
}

const medidas = medirDocumentos(escritores, porRonda);
const base = (nombre) => medidas.find((d) => d.nombre.split(": ")[0] === nombre.split(": ")[0] && d.nombre.includes("pdfLiquidacion"));
const ancho = Math.max(...medidas.map((d) => d.nombre.length));
console.log(`Median of 7 rounds of ${porRonda} documents each`);
for (const d of medidas) {
  const b = cargados.length > 1 ? base(d.nombre) : medidas[0];
  let linea = `${d.nombre.padEnd(ancho)} ${d.ms.toFixed(3).padStart(8)} ms ${String(d.bytes).padStart(7)} bytes ${(d.ms / b.ms).toFixed(2).padStart(6)}× liquidation`;
  if (d.nombre.startsWith("ahora: ")) {
    const antes = medidas.find((m) => m.nombre === `antes: ${d.nombre.slice(7)}`);
    if (antes) linea += `  ${(d.ms / antes.ms).toFixed(2)}× antes`;
  }
  console.log(linea);
}
