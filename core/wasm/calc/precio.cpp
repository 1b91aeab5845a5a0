// The sale price from cost and percentage, as markup or margin.

#include "ventola/calc/precio.hpp"

#include "../puente.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// Built member by member: a JSON.parse per keystroke costs more than the computation.
val precioJs(const ventola::PrecioVenta& p) {
  val o = val::object();
  o.set("precio", p.precio);
  o.set("ganancia", p.ganancia);
  o.set("iva", p.iva);
  o.set("precioConIva", p.precioConIva);
  o.set("markup", p.markup);
  o.set("margen", p.margen);
  o.set("textoMarkup", p.textoMarkup);
  o.set("textoMargen", p.textoMargen);
  return o;
}

val precioVenta(val costo, val porcentaje, val modo, val tasaIva) {
  return protegido(
      [&] {
        return precioJs(ventola::precioVenta(ventola::leerCampo(escalarDesdeJs(costo)),
                                             ventola::leerCampo(escalarDesdeJs(porcentaje)),
                                             ventola::leerModoPrecio(escalarDesdeJs(modo)),
                                             ventola::leerCampo(escalarDesdeJs(tasaIva))));
      },
      [] { return precioJs({}); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(precio) { emscripten::function("precioVenta", &precioVenta); }
