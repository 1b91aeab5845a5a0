// The resignation or dismissal-notice letter: its title and paragraphs, the
// preview's texts, readiness, the record to save and the PDF.

#include "ventola/carta.hpp"

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;

// The preview runs per keystroke: only the letter's fields cross, directly.
ventola::Carta cartaDesdeJs(const val& c) {
  return ventola::leerCarta(miembrosDesdeJs(esObjeto(c) ? c : val::null(), ventola::kCamposCarta));
}

val textosJs(const ventola::TextosCarta& t) {
  val o = val::object();
  o.set("lugarFecha", t.lugarFecha);
  o.set("titulo", t.titulo);
  o.set("representante", t.representante);
  o.set("empresa", t.empresa);
  o.set("parrafos", listaTextos(t.parrafos));
  o.set("trabajador", t.trabajador);
  o.set("cedula", t.cedula);
  o.set("listo", t.listo);
  return o;
}

val textosCarta(val carta) {
  return protegido([&] { return textosJs(ventola::textosCarta(cartaDesdeJs(carta))); },
                   [] { return textosJs(ventola::textosCarta({})); });
}

val textoCarta(val carta) {
  return protegido([&] { return listaTextos(ventola::textoCarta(cartaDesdeJs(carta))); },
                   [] { return listaTextos(ventola::textoCarta({})); });
}

val tituloCarta(val carta) {
  return protegido([&] { return val(ventola::tituloCarta(cartaDesdeJs(carta))); },
                   [] { return val(ventola::tituloCarta({})); });
}

val cartaLista(val carta) {
  return protegido([&] { return val(ventola::cartaLista(cartaDesdeJs(carta))); },
                   [] { return val(false); });
}

val registroCarta(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroCarta(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

val pdfCarta(val carta, val modo) {
  return documentoProtegido("pdfCarta", [&] {
    const double ahora = ahoraMs();
    return ventola::pdfCarta(cartaDesdeJs(carta), ventola::leerModoEntrega(texto(modo)),
                             {.creationTimeMs = ahora});
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(carta) {
  using emscripten::function;
  function("textosCarta", &textosCarta);
  function("textoCarta", &textoCarta);
  function("tituloCarta", &tituloCarta);
  function("cartaLista", &cartaLista);
  function("registroCarta", &registroCarta);
  function("pdfCarta", &pdfCarta);
}
