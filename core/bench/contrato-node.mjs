// Contracts through the wasm module in Node, called the way the facade calls
// them: textoContrato (the live preview, per keystroke) against the bare
// crossing, and a two-page pdfContrato per page against pdfLiquidacion's
// report per page, in the same run.
// Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/contrato-node.mjs [calls per batch] [batches] [documents per round]

import {
  comprobar,
  informe,
  liquidacionEjemplo,
  medirDocumentos,
  medirJuntos,
  modulos,
  porModulo,
} from "./medir.mjs";

// VENTOLA_WASM_ANTES names an earlier build whose textoContrato is timed beside this one.
const cargados = await modulos();
const [, modulo] = cargados.at(-1);
const porRonda = Number(process.argv[4] ?? 50);

// The preview's call: the form without its signatures.
const contrato = {
  tipo: "trabajo",
  parteA: { nombre: "Ferretería Luz", id: "1790012345001" },
  parteB: { nombre: "Juan Pérez", id: "1710034065" },
  ciudad: "Quito",
  fecha: "2026-07-08",
  extra: {
    cargo: "vendedor",
    sueldo: 500.5,
    jornada: "40 horas semanales",
    plazo: "indefinido",
    inicio: "2026-03-01",
    objeto: "un valor de otro tipo, que no se imprime",
  },
};
// Long enough clauses to need a second page.
const largo = {
  ...contrato,
  tipo: "servicios",
  extra: {
    objeto: Array.from({ length: 60 }, (_, i) => `diseño y mantenimiento del sitio web número ${i}`).join(", "),
    honorarios: 1500,
    plazo: "90 días",
  },
};

const contarPaginas = (bytes) =>
  new TextDecoder("latin1").decode(bytes).match(/\/Type\s*\/Page[^s]/g)?.length ?? 0;
const resultado = modulo.calcularLiquidacion(liquidacionEjemplo, undefined);
const paginasLiquidacion = contarPaginas(modulo.pdfLiquidacion(resultado, liquidacionEjemplo, "descargar"));
const paginasContrato = contarPaginas(modulo.pdfContrato(largo, "descargar"));
comprobar([
  [modulo.textoContrato(contrato).clausulas[2].d.includes("de USD 500.5,"), true],
  [paginasContrato, 2],
  [paginasLiquidacion >= 1, true],
]);

const base = "baseline: redondearCentavos (bare crossing)";
comprobar(cargados.map(([, m]) => [m.textoContrato(contrato), modulo.textoContrato(contrato)]));
porModulo(cargados, "textoContrato (the preview)", (m) => m.textoContrato(contrato));
medirJuntos([[base, () => modulo.redondearCentavos(1.005)]]);
const textoUs = informe(base).at(-2).us;
console.log(`target textoContrato < 50 µs per call: ${textoUs < 50 ? "met" : "missed"} (${textoUs.toFixed(2)} µs)\n`);

const [liq, con] = medirDocumentos(
  [
    { nombre: "pdfLiquidacion (baseline)", hacer: () => modulo.pdfLiquidacion(resultado, liquidacionEjemplo, "descargar") },
    { nombre: "pdfContrato (two pages)", hacer: () => modulo.pdfContrato(largo, "descargar") },
  ],
  porRonda,
);
const porPaginaLiq = liq.ms / paginasLiquidacion;
const porPaginaCon = con.ms / paginasContrato;
for (const [d, paginas, porPagina] of [
  [liq, paginasLiquidacion, porPaginaLiq],
  [con, paginasContrato, porPaginaCon],
]) {
  console.log(
    `${d.nombre.padEnd(26)} ${d.ms.toFixed(3).padStart(8)} ms, ${paginas} page(s), ${porPagina.toFixed(3)} ms per page, ${d.bytes} bytes`,
  );
}
const razon = porPaginaCon / porPaginaLiq;
console.log(`pdfContrato per page: ${razon.toFixed(2)}× pdfLiquidacion's; target ≤ 3×: ${razon <= 3 ? "met" : "missed"}`);
