// The promissory note: its paragraphs, the preview's texts, readiness, the
// suggested number, the record to save and the PDF.

#include "ventola/pagare.hpp"

#include <array>
#include <span>
#include <string_view>

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;
using std::string_view_literals::operator""sv;

// The preview runs per keystroke: only the fields a call uses cross, directly,
// and never the signature image, which can weigh hundreds of kilobytes.
constexpr std::array kCamposParrafos{"acreedor"sv, "monto"sv,     "fechaVencimiento"sv,
                                     "ciudad"sv,   "lugarPago"sv, "interes"sv};
// Adds deudor, cedulaDeudor and fechaEmision to the paragraph fields. A field that textosPagare
// starts to use must be listed here too, or it never reaches leerPagare.
constexpr std::array kCamposVista{"deudor"sv, "cedulaDeudor"sv, "acreedor"sv,
                                  "monto"sv,  "fechaEmision"sv, "fechaVencimiento"sv,
                                  "ciudad"sv, "lugarPago"sv,    "interes"sv};
// The readiness check sees these three and nothing else, so a rule that looks at another field
// needs its name added here.
constexpr std::array kCamposListo{"deudor"sv, "acreedor"sv, "monto"sv};

// A value that is not an object is swapped for null before its members are read. A caller that
// gives no list gets kCamposPagare; pdfPagare relies on that, while the per-keystroke calls each
// pass a shorter list.
ventola::Pagare pagareDesdeJs(const val& p,
                              std::span<const std::string_view> campos = ventola::kCamposPagare) {
  return ventola::leerPagare(miembrosDesdeJs(esObjeto(p) ? p : val::null(), campos));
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

// The amount in words comes from the caller as `letras`, unlike textosPagare, which needs just the
// note. On failure the paragraphs of a default note are returned, so the screen still receives a
// list.
val textoPagare(val pagare, val letras) {
  return protegido(
      [&] {
        return listaTextos(
            ventola::textoPagare(pagareDesdeJs(pagare, kCamposParrafos), texto(letras)));
      },
      [] { return listaTextos(ventola::textoPagare({}, "")); });
}

// Result and fallback both go through textosJs, so the screen finds the same seven members even
// when the note could not be read.
val textosPagare(val pagare) {
  return protegido(
      [&] { return textosJs(ventola::textosPagare(pagareDesdeJs(pagare, kCamposVista))); },
      [] { return textosJs(ventola::textosPagare({})); });
}

val pagareListo(val pagare) {
  return protegido([&] { return val(ventola::pagareListo(pagareDesdeJs(pagare, kCamposListo))); },
                   [] { return val(false); });
}

val numeroSugeridoPagare(val registros) {
  return protegido(
      [&] {
        // Just `numero` crosses from each saved record. A value that is not a list goes in as a
        // null Json, the same input the fallback uses, and not as the empty array listaDesdeJs
        // would give.
        static constexpr std::array kNumero{"numero"sv};
        return val(ventola::numeroSugeridoPagare(
            esLista(registros) ? listaDesdeJs(registros, kNumero) : ventola::Json()));
      },
      [] { return val(ventola::numeroSugeridoPagare(ventola::Json())); });
}

// Reads the whole form through valorDesdeJs and not through a field list, so a new form member
// reaches the core without a change here. A form that contains itself makes that reader throw.
val registroPagare(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroPagare(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

val pdfPagare(val pagare, val modo) {
  return documentoProtegido("pdfPagare", [&] {
    const double ahora = ahoraMs();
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
