// Contracts: the templates, the live text, readiness, the record to save and the PDF.

#include "ventola/contrato.hpp"

#include <array>

#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;
using std::string_view_literals::operator""sv;

constexpr std::array kCamposFirma{"tipo"sv, "ciudad"sv, "fecha"sv, "firmaA"sv, "firmaB"sv};
constexpr std::array kCamposParte{"nombre"sv, "id"sv};
// Every key a template prints; other members of `extra` never reach a text.
constexpr std::array kClavesExtra{
    "cargo"sv, "sueldo"sv, "jornada"sv,  "plazo"sv,  "inicio"sv,     "inmueble"sv, "destino"sv,
    "canon"sv, "meses"sv,  "garantia"sv, "objeto"sv, "honorarios"sv, "duracion"sv};

// The preview runs per keystroke on a form without its signatures: one JSON
// text each way costs less than some forty member reads and writes.
ventola::Contrato contratoSinFirmas(const val& c) { return ventola::leerContrato(desdeJs(c)); }

// The document's signatures can weigh hundreds of kilobytes: read member by
// member, never copied through a JSON text.
ventola::Contrato contratoConFirmas(const val& c) {
  const val origen = esObjeto(c) ? c : val::null();
  ventola::Json j = miembrosDesdeJs(origen, kCamposFirma);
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

ventola::Json textoJson(const ventola::TextoContrato& t) {
  ventola::Json clausulas = ventola::Json::array();
  for (const auto& c : t.clausulas) clausulas.push_back({{"t", c.t}, {"d", c.d}});
  return {{"titulo", t.titulo},
          {"comparecientes", t.comparecientes},
          {"clausulas", std::move(clausulas)},
          {"cierre", t.cierre}};
}

val textoContrato(val contrato) {
  return protegido(
      [&] { return aJs(textoJson(ventola::textoContrato(contratoSinFirmas(contrato)))); },
      [] { return aJs(textoJson(ventola::textoContrato({}))); });
}

val contratoListo(val contrato) {
  return protegido([&] { return val(ventola::contratoListo(contratoSinFirmas(contrato))); },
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
    return ventola::pdfContrato(contratoConFirmas(contrato), ventola::leerModoEntrega(texto(modo)),
                                {.creationTimeMs = ahora});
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
