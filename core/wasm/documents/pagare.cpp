// The promissory note: its paragraphs, the preview's texts, readiness, the
// suggested number, the record to save and the PDF.

#include "ventola/pagare.hpp"

#include <array>
#include <string_view>

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;
using std::string_view_literals::operator""sv;

// The preview runs per keystroke: only the form's fields cross, directly.
ventola::Pagare pagareDesdeJs(const val& p) {
  return ventola::leerPagare(
      miembrosDesdeJs(esObjeto(p) ? p : val::null(), ventola::kCamposPagare));
}

val textosJs(const ventola::TextosPagare& t) {
  val o = val::object();
  o.set("monto", t.monto);
  o.set("letras", t.letras);
  o.set("lugarFecha", t.lugarFecha);
  o.set("apertura", t.apertura);
  o.set("parrafos", listaTextos(t.parrafos));
  o.set("deudor", t.deudor);
  o.set("listo", t.listo);
  return o;
}

val textoPagare(val pagare, val letras) {
  return protegido(
      [&] { return listaTextos(ventola::textoPagare(pagareDesdeJs(pagare), texto(letras))); },
      [] { return listaTextos(ventola::textoPagare({}, "")); });
}

val textosPagare(val pagare) {
  return protegido([&] { return textosJs(ventola::textosPagare(pagareDesdeJs(pagare))); },
                   [] { return textosJs(ventola::textosPagare({})); });
}

val pagareListo(val pagare) {
  return protegido([&] { return val(ventola::pagareListo(pagareDesdeJs(pagare))); },
                   [] { return val(false); });
}

val numeroSugeridoPagare(val registros) {
  return protegido(
      [&] {
        static constexpr std::array kNumero{"numero"sv};
        return val(ventola::numeroSugeridoPagare(
            esLista(registros) ? listaDesdeJs(registros, kNumero) : ventola::Json()));
      },
      [] { return val(ventola::numeroSugeridoPagare(ventola::Json())); });
}

val registroPagare(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroPagare(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

val pdfPagare(val pagare, val modo) {
  return documentoProtegido("pdfPagare", [&] {
    // The core has no clock: the document's date comes from here.
    const double ahora = val::global("Date").call<double>("now");
    return ventola::pdfPagare(pagareDesdeJs(pagare), ventola::leerModoEntrega(texto(modo)),
                              {.creationTimeMs = ahora});
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(pagare) {
  using emscripten::function;
  function("textoPagare", &textoPagare);
  function("textosPagare", &textosPagare);
  function("pagareListo", &pagareListo);
  function("numeroSugeridoPagare", &numeroSugeridoPagare);
  function("registroPagare", &registroPagare);
  function("pdfPagare", &pdfPagare);
}
