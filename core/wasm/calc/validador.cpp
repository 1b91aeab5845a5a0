// Identification numbers: cleaning, the part-by-part explanation and the
// modulus-11 check digit.

#include "ventola/calc/validador.hpp"

#include <cstddef>

#include "../puente.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// The screen explains the number on every keystroke: the result is built as
// JavaScript values directly, with its member names made once, rather than
// written as JSON text for JSON.parse.
val validacionJs(const ventola::Validacion& v) {
  static const val kValido("valido"), kVeredicto("veredicto"), kExplicacion("explicacion"),
      kProvincia("provincia"), kTipo("tipo"), kOk("ok"), kTexto("texto");
  val lineas = val::array();
  for (std::size_t i = 0; i < v.explicacion.size(); ++i) {
    val linea = val::object();
    linea.set(kOk, v.explicacion[i].ok);
    linea.set(kTexto, v.explicacion[i].texto);
    lineas.set(i, linea);
  }
  val o = val::object();
  o.set(kValido, v.valido);
  o.set(kVeredicto, v.veredicto);
  o.set(kExplicacion, lineas);
  o.set(kProvincia, v.provincia);
  o.set(kTipo, v.tipo);
  return o;
}

val limpiarNumero(val texto, val modo) {
  return protegido(
      [&] {
        return val(ventola::limpiarNumero(ventola::leerTextoNumero(escalarDesdeJs(texto)),
                                          ventola::leerModoIdentificacion(escalarDesdeJs(modo))));
      },
      textoVacio);
}

val validarIdentificacion(val modo, val numero) {
  return protegido(
      [&] {
        return validacionJs(
            ventola::validarIdentificacion(ventola::leerModoIdentificacion(escalarDesdeJs(modo)),
                                           ventola::leerTextoNumero(escalarDesdeJs(numero))));
      },
      [] { return validacionJs({}); });
}

val digitoMod11(val digitos, val coeficientes) {
  return protegido(
      [&] {
        const auto c = ventola::leerCoeficientes(desdeJs(coeficientes));
        // Nothing to weigh the digits with is no check at all, not a digit 0.
        if (c.empty()) return val::null();
        const auto d = ventola::digitoMod11(ventola::leerTextoNumero(escalarDesdeJs(digitos)), c);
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
