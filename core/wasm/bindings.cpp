// The WebAssembly surface of the core: plain JavaScript values in and out.
// This is the only file that knows JavaScript exists.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "ventola/json.hpp"
#include "ventola/recientes.hpp"
#include "ventola/registro.hpp"

namespace {

using emscripten::val;
using ventola::Json;

val aJs(const Json& valor) { return val::global("JSON").call<val>("parse", valor.dump()); }

std::optional<std::string> textoOpcional(const val& v) {
  if (v.isString()) return v.as<std::string>();
  return std::nullopt;
}

std::string texto(const val& v) { return v.isString() ? v.as<std::string>() : std::string(); }

Json herramientaJson(const ventola::Herramienta& h) {
  return Json{{"label", h.label}, {"to", h.to}, {"icon", h.icon}, {"keywords", h.keywords}};
}

// Every export answers something sensible even if the core fails inside:
// a bad input must never take the module down with it.
template <class F, class Fallback>
val protegido(F&& f, Fallback&& porDefecto) {
  try {
    return f();
  } catch (...) {
    return porDefecto();
  }
}

val registro() {
  return protegido(
      [] {
        Json grupos = Json::array();
        for (const ventola::Grupo& g : ventola::registro()) {
          Json items = Json::array();
          for (const auto& h : g.items) items.push_back(herramientaJson(h));
          grupos.push_back(Json{{"titulo", g.titulo}, {"items", std::move(items)}});
        }
        return aJs(grupos);
      },
      [] { return val::array(); });
}

val registroPlano() {
  return protegido(
      [] {
        Json items = Json::array();
        for (const auto& h : ventola::registroPlano()) items.push_back(herramientaJson(h));
        return aJs(items);
      },
      [] { return val::array(); });
}

val buscarHerramientas(val consulta) {
  return protegido(
      [&] {
        Json items = Json::array();
        for (const auto* h : ventola::buscarHerramientas(texto(consulta))) {
          items.push_back(herramientaJson(*h));
        }
        return aJs(items);
      },
      [] { return val::array(); });
}

val registrarReciente(val almacenado, val ruta) {
  return protegido(
      [&] {
        auto nuevo = ventola::registrarReciente(textoOpcional(almacenado), texto(ruta));
        return nuevo ? val(*nuevo) : val::null();
      },
      [] { return val::null(); });
}

val leerRecientes(val almacenado) {
  return protegido([&] { return aJs(Json(ventola::leerRecientes(textoOpcional(almacenado)))); },
                   [] { return val::array(); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(ventola) {
  emscripten::function("registro", &registro);
  emscripten::function("registroPlano", &registroPlano);
  emscripten::function("buscarHerramientas", &buscarHerramientas);
  emscripten::function("registrarReciente", &registrarReciente);
  emscripten::function("leerRecientes", &leerRecientes);
}
