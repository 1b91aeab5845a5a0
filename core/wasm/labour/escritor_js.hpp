#pragma once
// Forms read and results built for the labour screens, which recompute on
// every keystroke: a JSON round trip, or a crossing per member, costs more
// than the computation itself.

#include <emscripten/val.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../cruce.hpp"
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

/// A liquidation result as a piece of a value built in one crossing: the
/// table of names it is built with begins with kNombresResultado.
inline Constructor liquidacionPieza(const ResultadoLiquidacion& r) {
  EscritorConstructor<MiembroResultado> e;
  return escribirResultado(r, e);
}

}  // namespace ventola::wasm
