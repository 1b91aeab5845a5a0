// The tool registry, the palette search and the recent tools.

#include "ventola/registro.hpp"

#include "../puente.hpp"
#include "ventola/recientes.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// The registry, the flat list and the search all describe a tool through this function, so the
// screen can treat their entries alike. A new member added here appears in all three.
Json herramientaJson(const ventola::Herramienta& h) {
  return Json{{"label", h.label}, {"to", h.to}, {"icon", h.icon}, {"keywords", h.keywords}};
}

val registro() {
  return protegido(
      [] {
        // Groups and their tools keep the order the core gives them. Each group's list is moved
        // into place, which is fine because `items` is made afresh on every turn.
        Json grupos = Json::array();
        for (const ventola::Grupo& g : ventola::registro()) {
          Json items = Json::array();
          for (const auto& h : g.items) items.push_back(herramientaJson(h));
          grupos.push_back(Json{{"titulo", g.titulo}, {"items", std::move(items)}});
        }
        return aJs(grupos);
      },
      arregloVacio);
}

// The same tool objects as registro, without the group level or its titles.
val registroPlano() {
  return protegido(
      [] {
        Json items = Json::array();
        for (const auto& h : ventola::registroPlano()) items.push_back(herramientaJson(h));
        return aJs(items);
      },
      arregloVacio);
}

val buscarHerramientas(val consulta) {
  return protegido(
      [&] {
        Json items = Json::array();
        // The search yields pointers to tools; each is copied into Json here, so the result sent
        // to JavaScript does not depend on them. The core's order is kept.
        for (const auto* h : ventola::buscarHerramientas(texto(consulta))) {
          items.push_back(herramientaJson(*h));
        }
        return aJs(items);
      },
      arregloVacio);
}

// Nothing is stored here: the caller passes the text it has kept, which may be absent, and
// receives the text to keep next. A failure gives null.
val registrarReciente(val almacenado, val ruta) {
  return protegido(
      [&] {
        return textoONulo(ventola::registrarReciente(textoOpcional(almacenado), texto(ruta)));
      },
      nulo);
}

// Takes the same optional stored text as registrarReciente, but returns a list, which is empty on
// failure.
val leerRecientes(val almacenado) {
  return protegido([&] { return aJs(Json(ventola::leerRecientes(textoOpcional(almacenado)))); },
                   arregloVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(registro) {
  using emscripten::function;
  function("registro", &registro);
  function("registroPlano", &registroPlano);
  function("buscarHerramientas", &buscarHerramientas);
  function("registrarReciente", &registrarReciente);
  function("leerRecientes", &leerRecientes);
}
