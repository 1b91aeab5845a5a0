// The receipt: preview texts with the amount in words, readiness, the record
// to save and the PDF.

#include "ventola/recibo.hpp"

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;

// The preview runs per keystroke: only the six fields cross, directly.
ventola::Recibo reciboDesdeJs(const val& r) {
  return ventola::leerRecibo(
      miembrosDesdeJs(esObjeto(r) ? r : val::null(), ventola::kCamposRecibo));
}

val textosJs(const ventola::TextosRecibo& t) {
  val o = val::object();
  o.set("recibiDe", t.recibiDe);
  o.set("monto", t.monto);
  o.set("palabras", t.palabras);
  o.set("palabrasTitulo", t.palabrasTitulo);
  o.set("concepto", t.concepto);
  o.set("emisor", t.emisor);
  o.set("listo", t.listo);
  return o;
}

val textosRecibo(val recibo) {
  return protegido([&] { return textosJs(ventola::textosRecibo(reciboDesdeJs(recibo))); },
                   [] { return textosJs(ventola::textosRecibo({})); });
}

val reciboListo(val recibo) {
  return protegido([&] { return val(ventola::reciboListo(reciboDesdeJs(recibo))); },
                   [] { return val(false); });
}

val registroRecibo(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroRecibo(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

val pdfRecibo(val recibo, val modo) {
  return documentoProtegido("pdfRecibo", [&] {
    const double ahora = ahoraMs();
    return ventola::pdfRecibo(reciboDesdeJs(recibo), ventola::leerModoEntrega(texto(modo)),
                              {.creationTimeMs = ahora});
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(recibo) {
  using emscripten::function;
  function("textosRecibo", &textosRecibo);
  function("reciboListo", &reciboListo);
  function("registroRecibo", &registroRecibo);
  function("pdfRecibo", &pdfRecibo);
}
