#pragma once
// Conversions between JavaScript values and the core's plain records, shared
// by the module's binding files. Whatever a caller passes (a BigInt, a cyclic
// object, a getter that throws, a text with lone surrogates, a huge text) is
// read here without letting a JavaScript exception cross the module: those
// skip the destructors that release value handles. Values that cannot be
// read become null; texts over their limit throw EntradaDemasiadoGrande,
// which protegido turns into the export's failure answer.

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

/// Size limits at the boundary, in UTF-16 code units as JavaScript counts a
/// text's length. A single text or a value's JSON: the whole Local store
/// (a few megabytes in every web view) fits in it. A comma list is typed by a
/// person. A backup file carries at most the whole store.
inline constexpr double kLargoMaximoTexto = 10 * 1024 * 1024;
inline constexpr double kLargoMaximoLista = 100'000;
inline constexpr double kLargoMaximoRespaldo = 10 * 1024 * 1024;

struct EntradaDemasiadoGrande : std::exception {
  const char* what() const noexcept override { return "entrada demasiado grande"; }
};

namespace detail {
// Defined in puente.cpp, where they run as JavaScript that cannot throw.
val jsonJs(const val& v, double maximo);
val miembroJs(const val& objeto, const std::string& nombre);
val construirJs(const double* programa, std::size_t largo, const char* textos, const val& claves);
}  // namespace detail

/// A UTF-8 text as a JavaScript text, decoded in one pass.
val textoJs(std::string_view utf8);

/// A JSON value as a JavaScript value, through JSON.parse of JavaScript-exact text.
inline val aJs(const Json& valor) {
  return val::global("JSON").call<val>("parse", textoJs(escribirJson(valor)));
}

/// A text as UTF-8, lone surrogates as U+FFFD; nullopt for anything else;
/// EntradaDemasiadoGrande past `maximo` UTF-16 units.
std::optional<std::string> textoOpcional(const val& v, double maximo = kLargoMaximoTexto);

/// A JavaScript value as JSON, as JSON.stringify sees it; undefined,
/// functions and the like read as null, and so does a value JSON.stringify
/// refuses (a cycle, a BigInt, a getter that throws).
inline Json desdeJs(const val& v) {
  if (v.isUndefined() || v.isNull()) return nullptr;
  const val texto = detail::jsonJs(v, kLargoMaximoTexto);
  if (texto.isFalse()) throw EntradaDemasiadoGrande{};
  const auto utf8 = textoOpcional(texto);
  return utf8 ? leerJson(*utf8).value_or(nullptr) : nullptr;
}

inline std::string texto(const val& v, double maximo = kLargoMaximoTexto) {
  return textoOpcional(v, maximo).value_or(std::string());
}

/// objeto[nombre], undefined when `objeto` is no object or reading throws.
inline val miembro(const val& objeto, const std::string& nombre) {
  return detail::miembroJs(objeto, nombre);
}

inline double numero(const val& v) { return v.isNumber() ? v.as<double>() : 0.0; }

inline val nulo() { return val::null(); }
inline val arregloVacio() { return val::array(); }
inline val objetoVacio() { return val::object(); }
inline val textoVacio() { return val(std::string()); }
inline val textoONulo(const std::optional<std::string>& t) { return t ? textoJs(*t) : val::null(); }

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
    const val v = miembro(objeto, std::string(nombre));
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

/// The moment a document is made, from the page's clock: the core has none.
inline double ahoraMs() { return val::global("Date").call<double>("now"); }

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
