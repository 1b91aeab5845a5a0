// The CV through the wasm module in Node, called the way the facade calls it:
// each template's two-page PDF per page against the liquidation report's one
// page in the same process (the baseline), the LaTeX source, and the record
// rebuilt from a form as the screen does on every keystroke.
// Needs `make wasm` first (build/wasm/ventola.*).
//
//   node core/bench/cv-node.mjs [calls per batch] [batches]

import { cargarModulo, informe, liquidacionEjemplo, medir, medirJuntos } from "./medir.mjs";

// VENTOLA_WASM names another build folder, e.g. an earlier build to compare with.
const modulo = await cargarModulo();
// Documents take milliseconds: few calls per batch.
const opciones = { iteraciones: 50, lotes: 21 };

function paginas(bytes) {
  if (!bytes) throw new Error("the module made no PDF");
  const texto = Buffer.from(bytes).toString("latin1");
  return (texto.match(/\/Type\s*\/Page[^s]/g) ?? []).length;
}

const entrada = liquidacionEjemplo;
const resultado = modulo.calcularLiquidacion(entrada, undefined);
if (paginas(modulo.pdfLiquidacion(resultado, entrada, "descargar")) !== 1) {
  throw new Error("the liquidation report is not one page");
}

// A realistic CV as the form holds it, with `n` jobs.
function formulario(n) {
  return {
    plantilla: "clasica",
    nombre: "María Fernanda Chiluisa",
    profesion: "Contadora pública autorizada",
    telefono: "0991234567",
    email: "maria.chiluisa@correo.ec",
    ciudad: "Quito",
    web: "linkedin.com/in/mfchiluisa",
    perfil:
      "Contadora con doce años en comercio y manufactura. Llevo la contabilidad completa, " +
      "las declaraciones al SRI y las planillas del IESS.",
    experiencia: Array.from({ length: n }, (_, i) => ({
      cargo: `Contadora general ${i + 1}`,
      empresa: `Ferretería El Clavo ${i + 1} Cía. Ltda.`,
      periodo: "2019 - 2025",
      descripcion:
        "Cierre mensual de estados financieros, declaraciones de IVA y renta, conciliaciones " +
        "bancarias y control de inventarios con costeo promedio.",
    })),
    educacion: [
      { titulo: "Ingeniería en Contabilidad y Auditoría", institucion: "Universidad Central del Ecuador", periodo: "2008 - 2013" },
      { titulo: "Bachillerato en Comercio", institucion: "Colegio Mejía", periodo: "2002 - 2008" },
    ],
    habilidades: [
      { categoria: "Oficina", items: "Excel avanzado, tablas dinámicas, Word" },
      { categoria: "Tributación", items: "IVA, renta, anexos, DIMM" },
    ],
    idiomas: "Español nativo, Inglés B1",
    proyectos: [{ nombre: "Control de inventarios", enlace: "https://github.com/mf/inventarios", descripcion: "Hoja de cálculo con kárdex y alertas." }],
    certificaciones: [{ nombre: "NIIF para PYMES", entidad: "SECAP", anio: "2023" }],
    publicaciones: "Chiluisa, M. Costos en la ferretería. Quito, 2022.",
  };
}

// For each template, the fewest jobs that fill exactly two pages.
const plantillas = modulo.plantillasCv().map((p) => p.id);
const cvs = {};
for (const plantilla of plantillas) {
  let n = 1;
  while (paginas(modulo.pdfHojaDeVida(modulo.normalizarCv(formulario(n)), plantilla, "descargar")) < 2) n++;
  const cv = modulo.normalizarCv(formulario(n));
  if (paginas(modulo.pdfHojaDeVida(cv, plantilla, "descargar")) !== 2) {
    throw new Error(`no two-page CV found for ${plantilla}`);
  }
  cvs[plantilla] = cv;
}

const base = "baseline: pdfLiquidacion (1 page)";
const porCv = medirJuntos(
  [
    [base, () => modulo.pdfLiquidacion(resultado, entrada, "descargar")],
    ...plantillas.map((plantilla) => [
      `pdfHojaDeVida ${plantilla} (2 pages, ${cvs[plantilla].experiencia.length} jobs)`,
      () => modulo.pdfHojaDeVida(cvs[plantilla], plantilla, "descargar"),
    ]),
  ],
  opciones,
);
const latex = medir("latexHojaDeVida (the clasica CV)", () => modulo.latexHojaDeVida(cvs.clasica), opciones);
medir("normalizarCv (a form with 3 jobs)", () => modulo.normalizarCv(formulario(3)), opciones);
informe(base);
// On a shared machine wall time includes waiting for a core; CPU time does not.
const cpu = (() => {
  const veces = opciones.iteraciones * opciones.lotes;
  const inicio = process.cpuUsage();
  for (let i = 0; i < veces; i++) modulo.latexHojaDeVida(cvs.clasica);
  const uso = process.cpuUsage(inicio);
  return (uso.user + uso.system) / veces;
})();
const [liquidacion, ...cvPorPlantilla] = porCv;
plantillas.forEach((plantilla, k) => {
  const razon = cvPorPlantilla[k] / 2 / liquidacion;
  console.log(
    `target ≤ 3× the liquidation per page, ${plantilla}: ${razon <= 3 ? "met" : "missed"} (${razon.toFixed(2)}×)`,
  );
});
console.log(
  `target LaTeX < 1 ms of CPU: ${cpu < 1000 ? "met" : "missed"} (${cpu.toFixed(0)} µs CPU, ${latex.toFixed(0)} µs wall)`,
);
