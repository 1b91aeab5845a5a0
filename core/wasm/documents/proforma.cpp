// The proforma: totals and preview texts on every keystroke, the suggested
// number, the record to save and the PDF.

#include "ventola/proforma.hpp"

#include <array>
#include <string_view>

#include "valores_js.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;
using std::string_view_literals::operator""sv;

// An item crosses with these members alone; whatever else the screen keeps on a row is dropped
// before leerProforma.
constexpr std::array kCamposItem{"descripcion"sv, "cantidad"sv, "precio"sv};
constexpr std::array kCamposCliente{"nombre"sv, "identificacion"sv};
constexpr std::array kCamposEmisorTexto{"nombre"sv, "ruc"sv, "direccion"sv, "telefono"sv};
// Must stay equal to kCamposEmisorTexto plus the logo: a text field added to just one of them
// would show in the preview and be missing from the PDF, or the reverse.
constexpr std::array kCamposEmisorConLogo{"nombre"sv, "ruc"sv, "direccion"sv, "telefono"sv,
                                          "logo"sv};
constexpr std::array kCamposTexto{"fecha"sv, "numero"sv, "notas"sv, "conIva"sv};
// The same pairing as the issuer lists: kCamposTexto plus the signature image.
constexpr std::array kCamposConFirma{"fecha"sv, "numero"sv, "notas"sv, "conIva"sv, "firma"sv};

// Only the members the core uses cross: the preview runs per keystroke and
// need not copy the logo and signature images every time.
ventola::Proforma proformaDesdeJs(const val& p, bool conImagenes) {
  // The two lists have four and five names, so they are different array types and one conditional
  // cannot pick between them. Here it picks between two calls; for the issuer below, both lists
  // are first turned into spans.
  Json j = conImagenes ? miembrosDesdeJs(esObjeto(p) ? p : val::null(), kCamposConFirma)
                       : miembrosDesdeJs(esObjeto(p) ? p : val::null(), kCamposTexto);
  // miembroJs gives undefined when p is not an object, and the esObjeto test then turns that into
  // null, so nothing is read from a value without members.
  const val emisor = miembroJs(p, "emisor");
  j["emisor"] =
      miembrosDesdeJs(esObjeto(emisor) ? emisor : val::null(),
                      conImagenes ? std::span<const std::string_view>(kCamposEmisorConLogo)
                                  : std::span<const std::string_view>(kCamposEmisorTexto));
  const val cliente = miembroJs(p, "cliente");
  j["cliente"] = miembrosDesdeJs(esObjeto(cliente) ? cliente : val::null(), kCamposCliente);
  // Anything but a list becomes an empty array. Inside a list, an entry that is not an object
  // becomes null and keeps its place, so later rows do not move up.
  j["items"] = listaDesdeJs(miembroJs(p, "items"), kCamposItem);
  return ventola::leerProforma(j);
}

// The rate in force unless the caller passes one.
double tasaDe(const val& tasa) {
  // Undefined alone selects kTasas.iva. A null is a passed value: it goes through escalar and
  // leerCampo like a number or a text.
  return tasa.isUndefined() ? ventola::kTasas.iva : ventola::leerCampo(escalar(tasa));
}

val totalesJs(const ventola::TotalesProforma& t) {
  // Built on the first call and kept, because this runs per keystroke both for totalesProforma and
  // inside textosJs.
  static const val kSubtotal("subtotal"), kIva("iva"), kTotal("total"), kTasaIva("tasaIva");
  val o = val::object();
  o.set(kSubtotal, t.subtotal);
  o.set(kIva, t.iva);
  o.set(kTotal, t.total);
  o.set(kTasaIva, t.tasaIva);
  return o;
}

// Reads quantity and price straight from the items, without building a Proforma. If anything
// fails, the answer keeps its four members, with the rate set to 0.
val totalesProforma(val items, val conIva, val tasa) {
  return protegido(
      [&] {
        // Per keystroke: member names are made once, and a member of a
        // value that is not an object simply reads as undefined.
        static const val kCantidad("cantidad"), kPrecio("precio");
        std::vector<ventola::ItemProforma> lista;
        if (esLista(items)) {
          const auto n = items["length"].as<unsigned>();
          lista.reserve(n);
          for (unsigned i = 0; i < n; ++i) {
            const val item = items[i];
            // Reading a member of null or undefined throws in JavaScript, and one such row would
            // send the whole call to its fallback. A row of zeros stands in for it.
            if (item.isNull() || item.isUndefined()) {
              lista.push_back({"", 0, 0, ""});
              continue;
            }
            // The texts stay blank because the result carries figures alone. With {cantidad: 2,
            // precio: "3.5"}, escalar passes on the number 2 and the text "3.5", and leerCampo
            // turns each into the double the item holds.
            lista.push_back({"", ventola::leerCampo(escalar(item[kCantidad])),
                             ventola::leerCampo(escalar(item[kPrecio])), ""});
          }
        }
        // isTrue accepts the boolean true and nothing else: 1 or "true" counts as no IVA.
        return totalesJs(ventola::totalesProforma(lista, conIva.isTrue(), tasaDe(tasa)));
      },
      [&] { return totalesJs({.tasaIva = 0}); });
}

// `totales` nests the object totalesJs builds, so the preview finds the figures under the same
// names totalesProforma returns, beside the row and label texts.
val textosJs(const ventola::TextosProforma& t) {
  val filas = val::array();
  for (std::size_t i = 0; i < t.filas.size(); ++i) {
    val f = val::object();
    f.set("descripcion", t.filas[i].descripcion);
    f.set("cantidad", t.filas[i].cantidad);
    f.set("precio", t.filas[i].precio);
    f.set("subtotal", t.filas[i].subtotal);
    filas.set(i, f);
  }
  val o = val::object();
  o.set("filas", filas);
  o.set("totales", totalesJs(t.totales));
  o.set("subtotal", t.subtotal);
  o.set("iva", t.iva);
  o.set("total", t.total);
  o.set("etiquetaIva", t.etiquetaIva);
  o.set("nombreEmisor", t.nombreEmisor);
  o.set("lineasEmisor", listaTextosJs(t.lineasEmisor));
  o.set("nombreCliente", t.nombreCliente);
  o.set("lista", t.lista);
  return o;
}

// The images stay behind here. The fallback is the text of a default proforma at rate 0, in the
// same shape as a normal answer.
val textosProforma(val proforma, val tasa) {
  return protegido(
      [&] {
        return textosJs(ventola::textosProforma(proformaDesdeJs(proforma, false), tasaDe(tasa)));
      },
      [] { return textosJs(ventola::textosProforma({}, 0)); });
}

// Read without images, so readiness cannot depend on the logo or the signature; a rule about them
// would need `true` here.
val proformaLista(val proforma) {
  return protegido([&] { return val(ventola::proformaLista(proformaDesdeJs(proforma, false))); },
                   [] { return val(false); });
}

val numeroSugeridoProforma(val registros) {
  return protegido(
      [&] {
        // Of each saved record just its number crosses, since the history may hold images too.
        // Without a list the core receives a null Json, as in the fallback.
        static constexpr std::array kNumero{"numero"sv};
        return val(ventola::numeroSugeridoProforma(
            esLista(registros) ? listaDesdeJs(registros, kNumero) : Json()));
      },
      [] { return val(ventola::numeroSugeridoProforma(Json())); });
}

// Takes the whole form, nested objects and images included, and ignores the field lists above. A
// new form member therefore reaches the saved record at once, but the preview and the PDF see it
// after it is added to those lists.
val registroProforma(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroProforma(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

// The one call that asks for the logo and the signature, which are too heavy to copy per keystroke
// but have to be in the document.
val pdfProforma(val proforma, val tasa, val modo) {
  return documentoProtegido("pdfProforma", [&] {
    const double ahora = ahoraMs();
    return ventola::pdfProforma(proformaDesdeJs(proforma, true), tasaDe(tasa),
                                ventola::leerModoEntrega(texto(modo)), {.creationTimeMs = ahora});
  });
}

}  // namespace

// Parameters and results are all val, so embind converts no types at this border; the functions
// above check what they were given.
EMSCRIPTEN_BINDINGS(proforma) {
  using emscripten::function;
  function("totalesProforma", &totalesProforma);
  function("textosProforma", &textosProforma);
  function("proformaLista", &proformaLista);
  function("numeroSugeridoProforma", &numeroSugeridoProforma);
  function("registroProforma", &registroProforma);
  function("pdfProforma", &pdfProforma);
}
