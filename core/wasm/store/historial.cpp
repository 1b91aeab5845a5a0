// The history: its sections from the stored texts, each entry's document made
// again, a deleted record put back, and what a backup would replace.

#include "ventola/historial.hpp"

#include <cmath>
#include <limits>

#include "../puente.hpp"
#include "almacen_js.hpp"
#include "ventola/rol.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// The table in force unless the caller passes one; a partial table keeps the
// rates it does not name.
ventola::TasasLegales tasasDe(const val& tabla) {
  return tabla.isUndefined() || tabla.isNull() ? ventola::kTasas
                                               : ventola::leerTasas(desdeJs(tabla));
}

Json entradaJson(const ventola::EntradaHistorial& e) {
  Json j = Json::object();
  j["id"] = e.id;
  j["indice"] = e.indice;
  j["primera"] = e.lineas.primera;
  j["segunda"] = e.lineas.segunda;
  j["monto"] = e.lineas.monto ? Json(*e.lineas.monto) : Json(nullptr);
  if (e.lineas.dinero) {
    const bool primera = e.lineas.dinero->linea == ventola::DineroHistorial::Linea::primera;
    j["dinero"] =
        Json{{"linea", primera ? "primera" : "segunda"}, {"valor", e.lineas.dinero->valor}};
  } else {
    j["dinero"] = nullptr;
  }
  return j;
}

val clavesHistorial() {
  Json claves = Json::array();
  for (const auto& tipo : ventola::tiposHistorial()) claves.push_back(std::string(tipo.clave));
  return aJs(claves);
}

val seccionesHistorial(val almacen, val tabla) {
  return protegido(
      [&] {
        Json salida = Json::array();
        for (const auto& s : ventola::seccionesHistorial(almacenDesdeJs(almacen), tasasDe(tabla))) {
          Json entradas = Json::array();
          for (const auto& e : s.entradas) entradas.push_back(entradaJson(e));
          Json seccion = Json::object();
          seccion["clave"] = s.clave;
          seccion["titulo"] = s.titulo;
          seccion["ruta"] = s.ruta;
          seccion["archivo"] = s.archivo;
          seccion["entradas"] = std::move(entradas);
          salida.push_back(std::move(seccion));
        }
        return aJs(salida);
      },
      arregloVacio);
}

val pdfHistorial(val clave, val registro, val tabla, val modo) {
  return protegido(
      [&] {
        // Not a kind of the history, or no record to make it from: no
        // document, and nothing to report.
        const std::string tipo = texto(clave);
        if (!ventola::tipoHistorial(tipo)) return val::null();
        const Json leido = desdeJs(registro);
        if (!leido.is_object()) return val::null();
        const ventola::TasasLegales tasas = tasasDe(tabla);
        const ventola::ModoEntrega entrega = ventola::leerModoEntrega(texto(modo));
        return documentoProtegido("pdfHistorial", [&] {
          const double ahora = ahoraMs();
          return ventola::pdfHistorial(tipo, leido, tasas, entrega, {.creationTimeMs = ahora});
        });
      },
      nulo);
}

// A position as the screen counts it: anything but a number reads as the
// front, a fraction as the place before it, past the end as the end.
std::size_t indiceDe(const val& indice) {
  const double n = numero(indice);
  if (!(n > 0)) return 0;
  if (n >= static_cast<double>(std::numeric_limits<std::size_t>::max() / 2))
    return std::numeric_limits<std::size_t>::max() / 2;
  return static_cast<std::size_t>(std::floor(n));
}

val reponerRegistro(val clave, val almacenado, val registro, val indice) {
  return protegido(
      [&] {
        return cambioAJs(ventola::reponerRegistro(texto(clave), textoOpcional(almacenado),
                                                  desdeJs(registro), indiceDe(indice)));
      },
      nulo);
}

val resumenRespaldo(val textoRespaldo, val almacen) {
  return protegido(
      [&] {
        const auto leido = textoOpcional(textoRespaldo, kLargoMaximoRespaldo);
        if (!leido) return val::null();
        const auto cambios = ventola::resumenRespaldo(*leido, almacenDesdeJs(almacen));
        if (!cambios) return val::null();
        Json salida = Json::array();
        for (const auto& c : *cambios) {
          salida.push_back(Json{{"clave", c.clave},
                                {"titulo", c.titulo},
                                {"ahora", c.ahora},
                                {"enArchivo", c.enArchivo},
                                {"idsNuevos", c.idsNuevos}});
        }
        return aJs(salida);
      },
      nulo);
}

}  // namespace

EMSCRIPTEN_BINDINGS(historial) {
  using emscripten::function;
  function("clavesHistorial", &clavesHistorial);
  function("seccionesHistorial", &seccionesHistorial);
  function("pdfHistorial", &pdfHistorial);
  function("reponerRegistro", &reponerRegistro);
  function("resumenRespaldo", &resumenRespaldo);
}
