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

// {valor: number | '' | null, agrupado}: '' for a blank text, null for one
// that is no number, so the field can tell them apart.
val leerTecleado(val escrito) {
  return protegido(
      [&] {
        const auto r = ventola::leerTecleado(texto(escrito));
        val o = val::object();
        switch (r.estado) {
          case ventola::LecturaNumero::Estado::vacio:
            o.set("valor", val(""));
            break;
          case ventola::LecturaNumero::Estado::ilegible:
            o.set("valor", val::null());
            break;
          case ventola::LecturaNumero::Estado::numero:
            o.set("valor", val(r.valor));
            break;
        }
        o.set("agrupado", val(r.agrupado));
        return o;
      },
      [] {
        val o = val::object();
        o.set("valor", val::null());
        o.set("agrupado", val(false));
        return o;
      });
}

val redondearCentavos(val x) {
  return protegido([&] { return val(ventola::redondearCentavos(numero(x))); },
                   [] { return val(0.0); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(numeros) {
  using emscripten::function;
  function("leerNumero", &leerNumero);
  function("leerTecleado", &leerTecleado);
  function("redondearCentavos", &redondearCentavos);
}
