#pragma once
// Conversions between JavaScript values and the core's plain records, shared
// by the module's binding files.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"

namespace ventola::wasm {

using emscripten::val;

/// A JSON value as a JavaScript value, through JSON.parse of JavaScript-exact text.
inline val aJs(const Json& valor) {
  return val::global("JSON").call<val>("parse", escribirJson(valor));
}

/// A JavaScript value as JSON, as JSON.stringify sees it; undefined,
/// functions and the like read as null.
inline Json desdeJs(const val& v) {
  if (v.isUndefined() || v.isNull()) return nullptr;
  const val texto = val::global("JSON").call<val>("stringify", v);
  if (!texto.isString()) return nullptr;
  return leerJson(texto.as<std::string>()).value_or(nullptr);
}

inline std::optional<std::string> textoOpcional(const val& v) {
  if (v.isString()) return v.as<std::string>();
  return std::nullopt;
}

inline std::string texto(const val& v) {
  return v.isString() ? v.as<std::string>() : std::string();
}

inline double numero(const val& v) { return v.isNumber() ? v.as<double>() : 0.0; }

inline val nulo() { return val::null(); }
inline val arregloVacio() { return val::array(); }
inline val objetoVacio() { return val::object(); }
inline val textoVacio() { return val(std::string()); }
inline val textoONulo(const std::optional<std::string>& t) { return t ? val(*t) : val::null(); }

/// A form value as JSON without a JSON.stringify round trip: the screens call
/// per keystroke. Only numbers, texts and yes/no values cross; anything else
/// reads as null, like any value the core cannot use.
inline Json escalarDesdeJs(const val& v) {
  if (v.isNumber()) return v.as<double>();
  if (v.isString()) return texto(v);
  if (v.isTrue() || v.isFalse()) return v.isTrue();
  return nullptr;
}

/// The named members of a form object as JSON, each read by escalarDesdeJs.
inline Json miembrosDesdeJs(const val& objeto, std::span<const std::string_view> nombres) {
  Json j = Json::object();
  if (objeto.isNull() || objeto.isUndefined()) return j;
  for (auto nombre : nombres) {
    const val v = objeto[std::string(nombre)];
    if (v.isUndefined()) continue;
    j[std::string(nombre)] = escalarDesdeJs(v);
  }
  return j;
}

/// A list of texts as a JavaScript array.
template <class Lista>
val listaTextos(const Lista& lista) {
  Json salida = Json::array();
  for (const auto& t : lista) salida.push_back(std::string(t));
  return aJs(salida);
}

/// Bytes as a Uint8Array of their own: a view into the wasm heap would be
/// invalidated by the next allocation.
inline val aUint8Array(const std::vector<std::uint8_t>& bytes) {
  const val vista = val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
  return val::global("Uint8Array").new_(vista);
}

/// A document generator's bytes, or null when it failed: a failure is never
/// delivered as an empty file. The reason goes to the console for whoever
/// looks into it.
template <class F>
val documentoProtegido(const char* exportacion, F&& generar) {
  std::string motivo;
  try {
    const std::vector<std::uint8_t> bytes = generar();
    if (!bytes.empty()) return aUint8Array(bytes);
    motivo = "el documento quedó vacío";
  } catch (const std::exception& e) {
    motivo = e.what();
  } catch (...) {
    motivo = "error desconocido";
  }
  val::global("console").call<void>("error", std::string(exportacion) + ": " + motivo);
  return val::null();
}

/// Every export answers something sensible even if the core fails inside:
/// a bad input must never take the module down with it.
template <class F, class Fallback>
val protegido(F&& f, Fallback&& porDefecto) {
  try {
    return f();
  } catch (...) {
    return porDefecto();
  }
}

}  // namespace ventola::wasm
