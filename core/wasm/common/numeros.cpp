// Numeric reading and cents rounding, as every screen needs them.

#include "ventola/numeros.hpp"

#include "../puente.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

val leerNumero(val valor) {
  return protegido(
      [&] {
        if (valor.isNumber()) return val(ventola::leerNumero(valor.as<double>()));
        if (valor.isString()) return val(ventola::leerNumero(texto(valor)));
        return val(0.0);
      },
      [] { return val(0.0); });
}

val redondearCentavos(val x) {
  return protegido([&] { return val(ventola::redondearCentavos(numero(x))); },
                   [] { return val(0.0); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(numeros) {
  using emscripten::function;
  function("leerNumero", &leerNumero);
  function("redondearCentavos", &redondearCentavos);
}
