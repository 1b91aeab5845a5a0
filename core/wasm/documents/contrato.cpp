// Contracts: the templates, the live text, readiness, the record to save and the PDF.

#include "ventola/contrato.hpp"

#include <array>

#include "../cruce.hpp"
#include "valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;
using std::string_view_literals::operator""sv;

// Gives JavaScript the contract templates, the live text, readiness, the record to save and the
// PDF. Two readers build the same nested Json for leerContrato: contratoSinFirmas serves the text
// and readiness, contratoConFirmas the PDF. The record takes the whole form instead, without
// either reader. Templates go back as objects set member by member, while the contract text goes
// back as one Constructor program.
constexpr std::array kCamposFirma{"tipo"sv, "ciudad"sv, "fecha"sv, "firmaA"sv, "firmaB"sv};
constexpr std::array kCamposParte{"nombre"sv, "id"sv};
// Every key a template prints; other members of `extra` never reach a text.
constexpr std::array kClavesExtra{
    "cargo"sv, "sueldo"sv, "jornada"sv,  "plazo"sv,  "inicio"sv,     "inmueble"sv, "destino"sv,
    "canon"sv, "meses"sv,  "garantia"sv, "objeto"sv, "honorarios"sv, "duracion"sv};

// What the preview prints, for a form read per keystroke in one crossing
// (cruce.hpp): the signatures are left out.
constexpr std::array kCamposVista{"tipo"sv,
                                  "ciudad"sv,
                                  "fecha"sv,
                                  "parteA.nombre"sv,
                                  "parteA.id"sv,
                                  "parteB.nombre"sv,
                                  "parteB.id"sv,
                                  "extra.cargo"sv,
                                  "extra.sueldo"sv,
                                  "extra.jornada"sv,
                                  "extra.plazo"sv,
                                  "extra.inicio"sv,
                                  "extra.inmueble"sv,
                                  "extra.destino"sv,
                                  "extra.canon"sv,
                                  "extra.meses"sv,
                                  "extra.garantia"sv,
                                  "extra.objeto"sv,
                                  "extra.honorarios"sv,
                                  "extra.duracion"sv};

// Dotted names come back nested: "parteA.nombre" lands in j["parteA"]["nombre"], the shape
// contratoConFirmas also builds. A key added to kClavesExtra needs its "extra." entry in
// kCamposVista too, or the PDF would receive a value that the preview never sees. The names array
// must keep static storage, since miembrosEnUnPaso caches the list by its address and size.
ventola::Contrato contratoSinFirmas(const val& c) {
  return ventola::leerContrato(miembrosEnUnPaso(c, kCamposVista));
}

// The document's signatures can weigh hundreds of kilobytes: read member by
// member, never copied through a JSON text.
ventola::Contrato contratoConFirmas(const val& c) {
  const val origen = esObjeto(c) ? c : val::null();
  ventola::Json j = miembrosDesdeJs(origen, kCamposFirma);
  for (const char* parte : {"parteA", "parteB"}) {
    const val p = miembroJs(origen, parte);
    // A part that is not an object stays absent from the Json, instead of arriving with a shape of
    // its own.
    if (esObjeto(p)) j[parte] = miembrosDesdeJs(p, kCamposParte);
  }
  const val extra = miembroJs(origen, "extra");
  if (esObjeto(extra)) j["extra"] = miembrosDesdeJs(extra, kClavesExtra);
  return ventola::leerContrato(j);
}

// Texts are copied into std::string, which embind hands over as JavaScript strings. The order of
// `campos` is kept, as each field is set at its own index.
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

// On failure the first template stands in, so the caller still gets an object with the usual
// members; front() relies on the core's list having at least one template.
val plantillaContrato(val id) {
  return protegido([&] { return plantillaJs(ventola::plantillaContrato(texto(id))); },
                   [] { return plantillaJs(ventola::plantillasContrato().front()); });
}

// Each value is an index into kClaves below, so both must keep the same order: Clave::clausulas is
// 2 and picks the third name, "clausulas". A value inserted in only one of them would shift every
// later member name.
enum class Clave { titulo, comparecientes, clausulas, cierre, t, d };

val textoContratoJs(const ventola::TextoContrato& texto) {
  static const val kClaves =
      listaTextos(std::array{"titulo", "comparecientes", "clausulas", "cierre", "t", "d"});
  Constructor c;
  c.objeto().clave(Clave::titulo).texto(texto.titulo);
  c.clave(Clave::comparecientes).texto(texto.comparecientes).clave(Clave::clausulas).lista();
  for (const auto& clausula : texto.clausulas) {
    // This fin() closes the clause's own object and leaves the list open for the next clause. With
    // no clauses the list is simply empty.
    c.objeto().clave(Clave::t).texto(clausula.t).clave(Clave::d).texto(clausula.d).fin();
  }
  // Closes the clause list first, so that `cierre` becomes a member of the outer object. That
  // object is left open here, and construir closes it.
  c.fin().clave(Clave::cierre).texto(texto.cierre);
  return c.construir(kClaves);
}

// The fallback is the text of an empty contract, so a failure still yields the same members as a
// normal answer.
val textoContrato(val contrato) {
  return protegido(
      [&] { return textoContratoJs(ventola::textoContrato(contratoSinFirmas(contrato))); },
      [] { return textoContratoJs(ventola::textoContrato({})); });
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
  // The PDF goes through contratoConFirmas because the preview's reader leaves out firmaA and
  // firmaB.
  return documentoProtegido("pdfContrato", [&] {
    const double ahora = ahoraMs();
    return ventola::pdfContrato(contratoConFirmas(contrato), ventola::leerModoEntrega(texto(modo)),
                                {.creationTimeMs = ahora});
  });
}

}  // namespace

// The quoted names are the ones JavaScript calls, so a C++ function can be renamed without
// touching its callers while its string stays the same.
EMSCRIPTEN_BINDINGS(contrato) {
  using emscripten::function;
  function("plantillasContrato", &plantillasContrato);
  function("plantillaContrato", &plantillaContrato);
  function("textoContrato", &textoContrato);
  function("contratoListo", &contratoListo);
  function("registroContrato", &registroContrato);
  function("pdfContrato", &pdfContrato);
}
