#pragma once
// Results built as JavaScript values member by member: the labour screens
// recompute on every keystroke, and a JSON round trip costs more than the
// computation itself.

#include <emscripten/val.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/liquidacion.hpp"

namespace ventola::wasm {

/// A member name made once per program: decoding the same name again on
/// every call is the expensive part of setting a member.
inline const emscripten::val& clave(std::string_view nombre) {
  static std::unordered_map<std::string_view, emscripten::val> claves;
  auto it = claves.find(nombre);
  if (it == claves.end()) it = claves.emplace(nombre, emscripten::val(std::string(nombre))).first;
  return it->second;
}

/// The named members of a form object, as miembrosDesdeJs reads them but
/// with the names made once: numbers, texts and yes/no values cross, anything
/// else reads as null, absent members stay absent.
inline Json miembrosJs(const emscripten::val& objeto, std::span<const std::string_view> nombres) {
  Json j = Json::object();
  if (objeto.isNull() || objeto.isUndefined()) return j;
  for (auto nombre : nombres) {
    const emscripten::val v = objeto[clave(nombre)];
    if (v.isUndefined()) continue;
    Json& destino = j[std::string(nombre)];
    if (v.isNumber()) {
      destino = v.as<double>();
    } else if (v.isString()) {
      destino = v.as<std::string>();
    } else if (v.isTrue() || v.isFalse()) {
      destino = v.isTrue();
    } else {
      destino = nullptr;
    }
  }
  return j;
}

/// {concepto, valor} lines as a JavaScript array.
inline emscripten::val lineasJs(const std::vector<Rubro>& lineas) {
  emscripten::val lista = emscripten::val::array();
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    emscripten::val l = emscripten::val::object();
    l.set(clave("concepto"), emscripten::val(lineas[i].concepto));
    l.set(clave("valor"), emscripten::val(lineas[i].valor));
    lista.set(i, l);
  }
  return lista;
}

/// The liquidation's writer for escribirResultado.
struct EscritorLiquidacionJs {
  static emscripten::val objeto() { return emscripten::val::object(); }
  static emscripten::val lista() { return emscripten::val::array(); }
  static emscripten::val texto(const std::string& s) { return emscripten::val(s); }
  static emscripten::val numero(double x) { return emscripten::val(x); }
  static void poner(emscripten::val& o, MiembroResultado m, const emscripten::val& v) {
    o.set(clave(kNombresResultado[static_cast<std::size_t>(m)]), v);
  }
  static void agregar(emscripten::val& l, std::size_t i, const emscripten::val& v) { l.set(i, v); }
};

}  // namespace ventola::wasm
