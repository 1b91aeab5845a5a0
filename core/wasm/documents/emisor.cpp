// The issuer profile: what each screen takes from it, the copy a record
// keeps, and which logo files are accepted.

#include "ventola/emisor.hpp"

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;

val camposEmisor(val herramienta, val perfil) {
  return protegido(
      [&] { return jsDesdeJson(ventola::camposEmisor(texto(herramienta), valorDesdeJs(perfil))); },
      objetoVacio);
}

val copiaEmisor(val bloque) {
  return protegido([&] { return jsDesdeJson(ventola::copiaEmisor(valorDesdeJs(bloque))); },
                   objetoVacio);
}

val validacionJs(const ventola::ValidacionLogo& v) {
  val o = val::object();
  o.set("ok", v.ok);
  o.set("mensaje", v.mensaje);
  return o;
}

val validarLogo(val dataUrl) {
  // Whatever the picker handed over, a value that is not text is no image.
  return protegido([&] { return validacionJs(ventola::validarLogo(texto(dataUrl))); },
                   [] { return validacionJs(ventola::validarLogo("")); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(emisor) {
  using emscripten::function;
  function("camposEmisor", &camposEmisor);
  function("copiaEmisor", &copiaEmisor);
  function("validarLogo", &validarLogo);
}
