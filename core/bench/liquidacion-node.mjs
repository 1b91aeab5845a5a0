// calcularLiquidacion through the wasm module in Node, called the way the
// facade calls it (a plain form object in, a plain result object out), next to
// the thinnest export in the same process as the baseline: one number in and
// one out, which is the bare cost of crossing into the module.
// Needs `make wasm` first (build/wasm/ventola.*); VENTOLA_WASM_ANTES=<folder>
// times an earlier build in the same run.
//
//   node core/bench/liquidacion-node.mjs [calls per batch] [batches]

import { comprobar, informe, liquidacionEjemplo, medir, modulos, porModulo } from "./medir.mjs";

const entrada = liquidacionEjemplo;

const cargados = await modulos();
for (const [, modulo] of cargados) {
  comprobar([
    [modulo.calcularLiquidacion(entrada, undefined).total, 5351.96],
    [modulo.estadoLiquidacion(entrada), "completa"],
  ]);
}
porModulo(cargados, "calcularLiquidacion (worked example)", (m) =>
  m.calcularLiquidacion(entrada, undefined),
  { meta: 50 },
);
porModulo(cargados, "estadoLiquidacion (what the screen asks first)", (m) =>
  m.estadoLiquidacion(entrada),
);
const [, actual] = cargados.at(-1);
medir("baseline: redondearCentavos (bare crossing)", () => actual.redondearCentavos(1.005));
informe("baseline: redondearCentavos (bare crossing)");
