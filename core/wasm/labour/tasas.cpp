// The legal rates in force, the "Base legal" lists and the official links.

#include "ventola/tasas.hpp"

#include <span>

#include "../puente.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// Hands the core's fixed legal data to the page: the rates in force, the reference lists and the
// official links. Each of these is built as JSON and parsed on the JavaScript side by aJs, so
// every call returns a fresh object that the page may change without touching the core's tables.
// Only the rate label takes an argument.
val tasas() {
  return protegido(
      [] {
        const auto& t = ventola::kTasas;
        return aJs(Json{{"vigencia", t.vigencia},
                        {"sbu", t.sbu},
                        {"iva", t.iva},
                        {"iessPersonal", t.iessPersonal},
                        {"iessPatronal", t.iessPatronal},
                        {"fondosReserva", t.fondosReserva},
                        {"_nota", t.nota}});
      },
      objetoVacio);
}

val etiquetaTasa(val tasa) {
  // Anything but a number is read as 0 by numero, so the label for such input is the one for a
  // zero rate.
  return protegido([&] { return val(ventola::etiquetaTasa(numero(tasa))); }, textoVacio);
}

Json lista(std::span<const ventola::ReferenciaLegal> filas) {
  Json salida = Json::array();
  for (const auto& r : filas)
    salida.push_back(Json{{"art", r.art}, {"tema", r.tema}, {"url", r.url}});
  return salida;
}

val referenciasLegales() {
  return protegido(
      [] {
        // Starting from an object makes an empty table cross as {} and not as null. Assigning by
        // key means that a repeated clave would keep only its last list.
        Json salida = Json::object();
        for (const auto& h : ventola::referenciasLegales()) {
          salida[std::string(h.clave)] = lista(h.lista());
        }
        return aJs(salida);
      },
      objetoVacio);
}

val enlacesLegales() {
  return protegido(
      [] {
        const auto& e = ventola::enlaces();
        return aJs(Json{{"codigoTrabajo", e.codigoTrabajo},
                        {"sriFacturacion", e.sriFacturacion},
                        {"iess", e.iess},
                        {"leyDiscapacidades", e.leyDiscapacidades}});
      },
      objetoVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tasas) {
  using emscripten::function;
  function("tasas", &tasas);
  function("etiquetaTasa", &etiquetaTasa);
  function("referenciasLegales", &referenciasLegales);
  function("enlacesLegales", &enlacesLegales);
}
