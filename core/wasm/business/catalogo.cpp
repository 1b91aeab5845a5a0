// The catalogue: preview texts on every keystroke, readiness, the record to
// save and the PDF.

#include "ventola/catalogo.hpp"

#include <array>
#include <string_view>

#include "../documents/valores_js.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;
using std::string_view_literals::operator""sv;

// Carries the catalogue form from JavaScript to the core and hands back plain objects, a record or
// a PDF. The preview, the readiness check and the PDF go through one reader, which copies the
// listed members into a Json and lets the core parse it, while the record is made from the whole
// form. Each entry point runs inside a wrapper, and no state is kept between calls.
constexpr std::array kCamposItem{"nombre"sv, "descripcion"sv, "precio"sv};
constexpr std::array kCamposEmisorTexto{"nombre"sv, "ruc"sv, "direccion"sv, "telefono"sv,
                                        "email"sv};
// Same as the list above plus the logo; a member added to just one of them would reach the PDF and
// not the preview, or the reverse.
constexpr std::array kCamposEmisorConLogo{"nombre"sv,   "ruc"sv,   "direccion"sv,
                                          "telefono"sv, "email"sv, "logo"sv};
constexpr std::array kCamposTexto{"titulo"sv, "notas"sv, "fecha"sv};

// Only the members the core uses cross: the preview runs per keystroke and
// need not copy the logo every time.
ventola::Catalogo catalogoDesdeJs(const val& c, bool conLogo) {
  Json j = miembrosDesdeJs(esObjeto(c) ? c : val::null(), kCamposTexto);
  const val emisor = miembroJs(c, "emisor");
  // The two arrays differ in length and so in type; both become spans so the conditional has a
  // single type.
  j["emisor"] = miembrosDesdeJs(esObjeto(emisor) ? emisor : val::null(),
                                conLogo ? std::span<const std::string_view>(kCamposEmisorConLogo)
                                        : std::span<const std::string_view>(kCamposEmisorTexto));
  j["items"] = listaDesdeJs(miembroJs(c, "items"), kCamposItem);
  return ventola::leerCatalogo(j);
}

val textosJs(const ventola::TextosCatalogo& t) {
  val filas = val::array();
  for (std::size_t i = 0; i < t.filas.size(); ++i) {
    val f = val::object();
    f.set("nombre", t.filas[i].nombre);
    f.set("descripcion", t.filas[i].descripcion);
    f.set("precio", t.filas[i].precio);
    // Rows are set at their own index, so the screen's order is that of t.filas.
    filas.set(i, f);
  }
  val o = val::object();
  o.set("titulo", t.titulo);
  o.set("nombreEmisor", t.nombreEmisor);
  o.set("contacto", listaTextosJs(t.contacto));
  o.set("filas", filas);
  o.set("listo", t.listo);
  return o;
}

val textosCatalogo(val catalogo) {
  // The fallback sends an empty catalogue through the same two steps, so the screen gets an object
  // with the same members either way.
  return protegido(
      [&] { return textosJs(ventola::textosCatalogo(catalogoDesdeJs(catalogo, false))); },
      [] { return textosJs(ventola::textosCatalogo({})); });
}

val catalogoListo(val catalogo) {
  return protegido([&] { return val(ventola::catalogoListo(catalogoDesdeJs(catalogo, false))); },
                   [] { return val(false); });
}

val registroCatalogo(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroCatalogo(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

val pdfCatalogo(val catalogo, val modo) {
  return documentoProtegido("pdfCatalogo", [&] {
    const double ahora = ahoraMs();
    // The one caller of the reader that asks for the logo.
    return ventola::pdfCatalogo(catalogoDesdeJs(catalogo, true),
                                ventola::leerModoEntrega(texto(modo)), {.creationTimeMs = ahora});
  });
}

}  // namespace

// These strings are the names JavaScript calls.
EMSCRIPTEN_BINDINGS(catalogo) {
  using emscripten::function;
  function("textosCatalogo", &textosCatalogo);
  function("catalogoListo", &catalogoListo);
  function("registroCatalogo", &registroCatalogo);
  function("pdfCatalogo", &pdfCatalogo);
}
