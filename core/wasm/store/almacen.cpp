// The Local store's rules: record lists, the issuer profile and the backup.

#include "ventola/almacen.hpp"

#include "../puente.hpp"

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
        return textoONulo(
            ventola::guardarRegistro(texto(clave), textoOpcional(almacenado), desdeJs(registro)));
      },
      nulo);
}

val eliminarRegistro(val almacenado, val id) {
  return protegido(
      [&] { return textoONulo(ventola::eliminarRegistro(textoOpcional(almacenado), desdeJs(id))); },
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

val exportarRespaldo(val almacen) {
  return protegido(
      [&] {
        ventola::Almacen contenido;
        if (almacen.isArray() || !(almacen.typeOf().as<std::string>() == "object") ||
            almacen.isNull()) {
          return val(ventola::exportarRespaldo(contenido));
        }
        for (auto clave : ventola::clavesRespaldo()) {
          const val v = almacen[std::string(clave)];
          if (v.isString()) contenido.emplace(std::string(clave), v.as<std::string>());
        }
        return val(ventola::exportarRespaldo(contenido));
      },
      [] { return val(ventola::exportarRespaldo({})); });
}

val importarRespaldo(val textoRespaldo) {
  return protegido(
      [&] {
        if (!textoRespaldo.isString()) return val::null();
        const auto escrituras = ventola::importarRespaldo(textoRespaldo.as<std::string>());
        if (!escrituras) return val::null();
        Json salida = Json::array();
        for (const auto& e : *escrituras)
          salida.push_back(Json{{"clave", e.clave}, {"texto", e.texto}});
        return aJs(salida);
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
  function("leerEmisor", &leerEmisor);
  function("textoEmisor", &textoEmisor);
  function("exportarRespaldo", &exportarRespaldo);
  function("importarRespaldo", &importarRespaldo);
  function("nombreRespaldo", &nombreRespaldo);
}
