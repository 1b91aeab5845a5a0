// The collection letter: its title and paragraphs, the preview's texts,
// readiness, the record to save and the PDF.

#include "ventola/cobro.hpp"

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;

// The preview runs per keystroke: only the letter's fields cross, directly.
ventola::Cobro cobroDesdeJs(const val& c) {
  return ventola::leerCobro(miembrosDesdeJs(esObjeto(c) ? c : val::null(), ventola::kCamposCobro));
}

val textosJs(const ventola::TextosCobro& t) {
  val o = val::object();
  o.set("lugarFecha", t.lugarFecha);
  o.set("titulo", t.titulo);
  o.set("saludo", t.saludo);
  o.set("parrafos", listaTextos(t.parrafos));
  o.set("acreedor", t.acreedor);
  o.set("listo", t.listo);
  return o;
}

val textosCobro(val cobro) {
  return protegido([&] { return textosJs(ventola::textosCobro(cobroDesdeJs(cobro))); },
                   [] { return textosJs(ventola::textosCobro({})); });
}

val textoCobro(val cobro) {
  return protegido([&] { return listaTextos(ventola::textoCobro(cobroDesdeJs(cobro))); },
                   [] { return listaTextos(ventola::textoCobro({})); });
}

val tituloCobro(val cobro) {
  return protegido([&] { return val(ventola::tituloCobro(cobroDesdeJs(cobro))); },
                   [] { return val(ventola::tituloCobro({})); });
}

val cobroListo(val cobro) {
  return protegido([&] { return val(ventola::cobroListo(cobroDesdeJs(cobro))); },
                   [] { return val(false); });
}

val registroCobro(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroCobro(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

val pdfCobro(val cobro, val modo) {
  return documentoProtegido("pdfCobro", [&] {
    const double ahora = ahoraMs();
    return ventola::pdfCobro(cobroDesdeJs(cobro), ventola::leerModoEntrega(texto(modo)),
                             {.creationTimeMs = ahora});
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(cobro) {
  using emscripten::function;
  function("textosCobro", &textosCobro);
  function("textoCobro", &textoCobro);
  function("tituloCobro", &tituloCobro);
  function("cobroListo", &cobroListo);
  function("registroCobro", &registroCobro);
  function("pdfCobro", &pdfCobro);
}
