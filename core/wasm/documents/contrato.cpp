// Contracts: the templates, the live text, readiness, the record to save and the PDF.

#include "ventola/contrato.hpp"

#include <array>

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;
using std::string_view_literals::operator""sv;

constexpr std::array kCamposTexto{"tipo"sv, "ciudad"sv, "fecha"sv};
constexpr std::array kCamposFirma{"tipo"sv, "ciudad"sv, "fecha"sv, "firmaA"sv, "firmaB"sv};
constexpr std::array kCamposParte{"nombre"sv, "id"sv};
// Every key a template prints; other members of `extra` never reach a text.
constexpr std::array kClavesExtra{
    "cargo"sv, "sueldo"sv, "jornada"sv,  "plazo"sv,  "inicio"sv,     "inmueble"sv, "destino"sv,
    "canon"sv, "meses"sv,  "garantia"sv, "objeto"sv, "honorarios"sv, "duracion"sv};

// The preview runs per keystroke: only the members a text prints cross, directly,
// and the signatures only when the document needs them.
ventola::Contrato contratoDesdeJs(const val& c, bool conFirmas) {
  const val origen = esObjeto(c) ? c : val::null();
  ventola::Json j =
      conFirmas ? miembrosDesdeJs(origen, kCamposFirma) : miembrosDesdeJs(origen, kCamposTexto);
  for (const char* parte : {"parteA", "parteB"}) {
    const val p = miembroJs(origen, parte);
    if (esObjeto(p)) j[parte] = miembrosDesdeJs(p, kCamposParte);
  }
  const val extra = miembroJs(origen, "extra");
  if (esObjeto(extra)) j["extra"] = miembrosDesdeJs(extra, kClavesExtra);
  return ventola::leerContrato(j);
}

val plantillaJs(const ventola::PlantillaContrato& p) {
  val o = val::object();
  o.set("id", std::string(p.id));
  o.set("label", std::string(p.label));
  o.set("titulo", std::string(p.titulo));
  o.set("rolA", std::string(p.rolA));
  o.set("rolB", std::string(p.rolB));
  val campos = val::array();
  for (std::size_t i = 0; i < p.campos.size(); ++i) {
    val campo = val::object();
    campo.set("key", std::string(p.campos[i].key));
    campo.set("label", std::string(p.campos[i].label));
    // A text field has no `tipo`.
    if (!p.campos[i].tipo.empty()) campo.set("tipo", std::string(p.campos[i].tipo));
    campos.set(i, campo);
  }
  o.set("campos", campos);
  return o;
}

val plantillasContrato() {
  return protegido(
      [] {
        val lista = val::array();
        const auto plantillas = ventola::plantillasContrato();
        for (std::size_t i = 0; i < plantillas.size(); ++i)
          lista.set(i, plantillaJs(plantillas[i]));
        return lista;
      },
      arregloVacio);
}

val plantillaContrato(val id) {
  return protegido([&] { return plantillaJs(ventola::plantillaContrato(texto(id))); },
                   [] { return plantillaJs(ventola::plantillasContrato().front()); });
}

val textoJs(const ventola::TextoContrato& t) {
  val o = val::object();
  o.set("titulo", t.titulo);
  o.set("comparecientes", t.comparecientes);
  val clausulas = val::array();
  for (std::size_t i = 0; i < t.clausulas.size(); ++i) {
    val c = val::object();
    c.set("t", t.clausulas[i].t);
    c.set("d", t.clausulas[i].d);
    clausulas.set(i, c);
  }
  o.set("clausulas", clausulas);
  o.set("cierre", t.cierre);
  return o;
}

val textoContrato(val contrato) {
  return protegido(
      [&] { return textoJs(ventola::textoContrato(contratoDesdeJs(contrato, false))); },
      [] { return textoJs(ventola::textoContrato({})); });
}

val contratoListo(val contrato) {
  return protegido([&] { return val(ventola::contratoListo(contratoDesdeJs(contrato, false))); },
                   [] { return val(false); });
}

val registroContrato(val formulario, val id) {
  // A record is never half made: any failure reads as null and nothing is saved.
  return protegido(
      [&] { return jsDesdeJson(ventola::registroContrato(valorDesdeJs(formulario), texto(id))); },
      nulo);
}

val pdfContrato(val contrato, val modo) {
  return documentoProtegido("pdfContrato", [&] {
    // The core has no clock: the document's date comes from here.
    const double ahora = val::global("Date").call<double>("now");
    return ventola::pdfContrato(contratoDesdeJs(contrato, true),
                                ventola::leerModoEntrega(texto(modo)), {.creationTimeMs = ahora});
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(contrato) {
  using emscripten::function;
  function("plantillasContrato", &plantillasContrato);
  function("plantillaContrato", &plantillaContrato);
  function("textoContrato", &textoContrato);
  function("contratoListo", &contratoListo);
  function("registroContrato", &registroContrato);
  function("pdfContrato", &pdfContrato);
}
