// Spanish wording shared by the documents: money, amounts in words, dates,
// file names, and whether a form holds symbols their fonts cannot print.

#include "ventola/redaccion.hpp"

#include "../puente.hpp"
#include "ventola/kit.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

val textoDinero(val valor) {
  return protegido(
      [&] {
        // A number goes to the core as a double, while a text goes as Json so that the core does
        // the parsing.
        if (valor.isNumber()) return val(ventola::textoDinero(valor.as<double>()));
        if (valor.isString()) return val(ventola::textoDinero(Json(texto(valor))));
        // Null, undefined, booleans and objects are shown as a zero amount, not as an error.
        return val(ventola::textoDinero(0.0));
      },
      [] { return val(std::string("$ 0.00")); });
}

// The value passes through numero and then leerNumero before it is worded. A failure gives empty
// text, not the words for zero.
val montoEnLetras(val monto) {
  return protegido([&] { return val(ventola::montoEnLetras(ventola::leerNumero(numero(monto)))); },
                   textoVacio);
}

val fechaLarga(val fecha) {
  return protegido([&] { return val(ventola::fechaLarga(texto(fecha))); }, textoVacio);
}

// The parameter hides the bridge's ahoraMs function: the caller supplies the moment, and no clock
// is read here.
val fechaHoy(val ahoraMs) {
  return protegido([&] { return val(ventola::fechaHoy(numero(ahoraMs))); }, textoVacio);
}

// Passes its own length limit to texto, where the other calls in this group keep the default one.
val listaComas(val textoLista) {
  return protegido(
      [&] { return listaTextos(ventola::listaComas(texto(textoLista, kLargoMaximoLista))); },
      arregloVacio);
}

val nombreArchivo(val documento) {
  return protegido([&] { return val(ventola::nombreArchivo(texto(documento))); }, textoVacio);
}

// Hands over the whole form, not a list of fields. The answer is false when the form cannot be
// read.
val simbolosSinImprimir(val formulario) {
  return protegido([&] { return val(ventola::simbolosSinImprimir(desdeJs(formulario))); },
                   [] { return val(false); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(redaccion) {
  using emscripten::function;
  function("textoDinero", &textoDinero);
  function("montoEnLetras", &montoEnLetras);
  function("fechaLarga", &fechaLarga);
  function("fechaHoy", &fechaHoy);
  function("listaComas", &listaComas);
  function("nombreArchivo", &nombreArchivo);
  function("simbolosSinImprimir", &simbolosSinImprimir);
}
