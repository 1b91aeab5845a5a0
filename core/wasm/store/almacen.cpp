// The Local store's rules: record lists, the issuer profile and the backup.

#include "ventola/almacen.hpp"

#include "../puente.hpp"
#include "almacen_js.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

val clavesListas() {
  return protegido(
      [] {
        Json salida = Json::array();
        for (const auto& l : ventola::clavesListas())
          salida.push_back(Json{{"clave", l.clave}, {"tope", l.tope}});
        return aJs(salida);
      },
      arregloVacio);
}

val clavesRespaldo() {
  return protegido([] { return listaTextos(ventola::clavesRespaldo()); }, arregloVacio);
}

val cargarLista(val almacenado) {
  return protegido([&] { return aJs(ventola::cargarLista(textoOpcional(almacenado))); },
                   arregloVacio);
}

val guardarRegistro(val clave, val almacenado, val registro) {
  return protegido(
      [&] {
        return cambioAJs(
            ventola::guardarRegistro(texto(clave), textoOpcional(almacenado), desdeJs(registro)));
      },
      nulo);
}

val eliminarRegistro(val almacenado, val id) {
  return protegido(
      [&] { return cambioAJs(ventola::eliminarRegistro(textoOpcional(almacenado), desdeJs(id))); },
      nulo);
}

val leerRescate(val almacenado) {
  return protegido([&] { return aJs(ventola::leerRescate(textoOpcional(almacenado))); },
                   arregloVacio);
}

val anotarRescate(val rescate, val clave, val textoApartado) {
  return protegido(
      [&] {
        const auto apartado = textoOpcional(textoApartado);
        if (!apartado) return val::null();
        return textoJs(ventola::anotarRescate(textoOpcional(rescate), texto(clave), *apartado));
      },
      nulo);
}

val leerEmisor(val almacenado) {
  return protegido(
      [&] {
        const auto perfil = ventola::leerEmisor(textoOpcional(almacenado));
        return perfil ? aJs(*perfil) : val::null();
      },
      nulo);
}

val textoEmisor(val perfil) {
  return protegido([&] { return textoONulo(ventola::textoEmisor(desdeJs(perfil))); }, nulo);
}

// null when the store cannot be read whole or the core runs out of memory: an
// empty backup offered as the user's data would be a failure shown as success.
val exportarRespaldo(val almacen) {
  return protegido([&] { return textoJs(ventola::exportarRespaldo(almacenDesdeJs(almacen))); },
                   nulo);
}

val importarRespaldo(val textoRespaldo, val almacen, val idsNuevos) {
  return protegido(
      [&] {
        const auto leido = textoOpcional(textoRespaldo, kLargoMaximoRespaldo);
        if (!leido) return val::null();
        // Only the texts of a list are ids; anything else is passed over.
        std::vector<std::string> ids;
        const Json lista = desdeJs(idsNuevos);
        for (const Json& id : lista.is_array() ? lista : Json::array()) {
          if (id.is_string()) ids.push_back(id.get<std::string>());
        }
        const auto escrituras = ventola::importarRespaldo(*leido, almacenDesdeJs(almacen), ids);
        if (!escrituras) return val::null();
        // Built directly: the texts are the whole store, and writing them
        // into one JSON text for JSON.parse would escape and read each twice.
        val salida = val::array();
        for (std::size_t i = 0; i < escrituras->size(); ++i) {
          val e = val::object();
          e.set("clave", (*escrituras)[i].clave);
          e.set("texto", (*escrituras)[i].texto);
          salida.set(i, e);
        }
        return salida;
      },
      nulo);
}

val nombreRespaldo(val hoy) {
  return protegido([&] { return val(ventola::nombreRespaldo(texto(hoy))); }, textoVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(almacen) {
  using emscripten::function;
  function("clavesListas", &clavesListas);
  function("clavesRespaldo", &clavesRespaldo);
  function("cargarLista", &cargarLista);
  function("guardarRegistro", &guardarRegistro);
  function("eliminarRegistro", &eliminarRegistro);
  function("leerRescate", &leerRescate);
  function("anotarRescate", &anotarRescate);
  function("leerEmisor", &leerEmisor);
  function("textoEmisor", &textoEmisor);
  function("exportarRespaldo", &exportarRespaldo);
  function("importarRespaldo", &importarRespaldo);
  function("nombreRespaldo", &nombreRespaldo);
}
