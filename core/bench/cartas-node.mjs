// The resignation and collection letters through the wasm module in Node,
// called the way the facade calls them: their text functions (per keystroke)
// against the bare crossing, and their PDFs against pdfLiquidacion's report
// in the same process.
// Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/cartas-node.mjs [calls per batch] [batches] [documents per round]

import {
  cargarModulo,
  comprobar,
  informe,
  liquidacionEjemplo,
  medirDocumentos,
  medirJuntos,
} from "./medir.mjs";

// VENTOLA_WASM names another build folder, e.g. an earlier build to compare with.
const modulo = await cargarModulo();
const porRonda = Number(process.argv[4] ?? 100);

const carta = {
  tipo: "renuncia",
  trabajador: "María Pérez",
  cedula: "1712345678",
  cargo: "Cajera",
  empresa: "Comercial Andes",
  representante: "Juan Vela",
  ciudad: "Quito",
  fecha: "2026-07-08",
  ultimoDia: "2026-08-31",
  motivo: "motivos personales",
  agradecimiento: true,
  firma: "",
};
const cobro = {
  acreedor: "Ferretería Luz",
  deudor: "Ana Torres",
  monto: "150",
  concepto: "Factura 001",
  fechaVencimiento: "2026-06-30",
  ciudad: "Loja",
  fecha: "2026-07-08",
  tono: "cordial",
  firma: "",
};

// A wrong answer makes a time meaningless.
comprobar([
  [modulo.textoCarta(carta).length, 4],
  [
    modulo.textoCobro(cobro)[0],
    "Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo pendiente de $ 150.00 por concepto de Factura 001 con vencimiento el 30 de junio de 2026.",
  ],
]);

const base = "baseline: redondearCentavos (bare crossing)";
medirJuntos([
  ["textoCarta (4 paragraphs)", () => modulo.textoCarta(carta)],
  ["textosCarta (the preview)", () => modulo.textosCarta(carta)],
  ["textoCobro (cordial)", () => modulo.textoCobro(cobro)],
  ["textosCobro (the preview)", () => modulo.textosCobro(cobro)],
  [
    "textosRecibo (a preview measured elsewhere)",
    () =>
      modulo.textosRecibo({
        emisor: "Luz",
        recibiDe: "Ana",
        monto: 5,
        concepto: "Abono",
        fecha: "2026-07-08",
        firma: "",
      }),
  ],
  [base, () => modulo.redondearCentavos(1.005)],
]);
const figuras = informe(base);
for (const { nombre, us } of figuras.filter(
  (f) => f.nombre.startsWith("texto") && !f.nombre.startsWith("textosRecibo"),
)) {
  console.log(
    `target ${nombre} < 30 µs per call: ${us < 30 ? "met" : "missed"} (${us.toFixed(2)} µs)`,
  );
}

const resultado = modulo.calcularLiquidacion(liquidacionEjemplo, undefined);
const documentos = medirDocumentos(
  [
    {
      nombre: "pdfLiquidacion (baseline)",
      hacer: () =>
        modulo.pdfLiquidacion(resultado, liquidacionEjemplo, "descargar"),
    },
    { nombre: "pdfCarta", hacer: () => modulo.pdfCarta(carta, "descargar") },
    { nombre: "pdfCobro", hacer: () => modulo.pdfCobro(cobro, "descargar") },
  ],
  porRonda,
);
const [liq, ...cartas] = documentos;
console.log(`\nMedian of 7 rounds of ${porRonda} documents each`);
for (const d of documentos) {
  console.log(
    `${d.nombre.padEnd(28)} ${d.ms.toFixed(3).padStart(8)} ms  ${String(d.bytes).padStart(7)} bytes  ${(d.ms / liq.ms).toFixed(2).padStart(6)}× liquidation`,
  );
}
for (const d of cartas) {
  console.log(
    `target ${d.nombre} within 3× pdfLiquidacion: ${d.ms <= 3 * liq.ms ? "met" : "missed"} (${(d.ms / liq.ms).toFixed(2)}×)`,
  );
}
