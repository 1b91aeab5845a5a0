// Identification numbers: cleaning, the part-by-part explanation and the
// modulus-11 check digit.

#include "ventola/calc/validador.hpp"

#include "../puente.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

val limpiarNumero(val texto, val modo) {
  return protegido(
      [&] {
        return val(ventola::limpiarNumero(ventola::leerTextoNumero(desdeJs(texto)),
                                          ventola::leerModoIdentificacion(desdeJs(modo))));
      },
      textoVacio);
}

val validarIdentificacion(val modo, val numero) {
  return protegido(
      [&] {
        return aJs(ventola::validacionJson(
            ventola::validarIdentificacion(ventola::leerModoIdentificacion(desdeJs(modo)),
                                           ventola::leerTextoNumero(desdeJs(numero)))));
      },
      [] {
        return aJs(Json{{"valido", false},
                        {"veredicto", ""},
                        {"explicacion", Json::array()},
                        {"provincia", ""},
                        {"tipo", ""}});
      });
}

val digitoMod11(val digitos, val coeficientes) {
  return protegido(
      [&] {
        const auto c = ventola::leerCoeficientes(desdeJs(coeficientes));
        // Nothing to weigh the digits with is no check at all, not a digit 0.
        if (c.empty()) return val::null();
        const auto d = ventola::digitoMod11(ventola::leerTextoNumero(desdeJs(digitos)), c);
        return d ? val(*d) : val::null();
      },
      nulo);
}

}  // namespace

EMSCRIPTEN_BINDINGS(validador) {
  using emscripten::function;
  function("limpiarNumero", &limpiarNumero);
  function("validarIdentificacion", &validarIdentificacion);
  function("digitoMod11", &digitoMod11);
}
