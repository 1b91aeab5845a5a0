// The calculators and the sale price through the wasm module in Node, called
// the way the screens call them on each keystroke (form values in, a plain
// result out), next to the thinnest export in the same process as the
// baseline: one number in and one out, the bare cost of crossing.
// Needs `make wasm` first (build/wasm/ventola.*); VENTOLA_WASM_ANTES=<folder>
// times an earlier build in the same run.
//
//   node core/bench/calculadoras-node.mjs [calls per batch] [batches]

import { comprobar, informe, medir, modulos, porModulo } from "./medir.mjs";

const cargados = await modulos();
for (const [, modulo] of cargados) {
  comprobar([
    [modulo.decimoTerceroProporcional(600, 7), 350],
    [modulo.cuotaPrestamo(1000, 16, 12).totalPagar, 1088.77],
    [modulo.precioVenta(10, 30, "margen", 15).precioConIva, 16.43],
  ]);
}
// Texts as a field holds them while typing, so the lenient reading is timed too.
const casos = [
  ["decimoTerceroProporcional('600.50', 7)", (m) => m.decimoTerceroProporcional("600.50", 7)],
  ["decimoCuartoProporcional(482, 7)", (m) => m.decimoCuartoProporcional(482, 7)],
  ["calcularIva('115', 15, true)", (m) => m.calcularIva("115", 15, true)],
  ["repartoUtilidades('10000')", (m) => m.repartoUtilidades("10000")],
  ["cuotaPrestamo('1000', 16, 12)", (m) => m.cuotaPrestamo("1000", 16, 12)],
  ["precioVenta('10', 30, 'margen', 15)", (m) => m.precioVenta("10", 30, "margen", 15)],
];
for (const [nombre, llamar] of casos) {
  porModulo(cargados, nombre, llamar, { iteraciones: 5000, meta: 20 });
}
const [, actual] = cargados.at(-1);
medir("baseline: redondearCentavos (bare crossing)", () => actual.redondearCentavos(1.005), {
  iteraciones: 5000,
});
informe("baseline: redondearCentavos (bare crossing)");
