#pragma once
// The document bindings read records straight from JavaScript values, member
// by member: a logo or signature can weigh hundreds of kilobytes, and a
// JSON.stringify round trip would copy it twice per call.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../puente.hpp"

namespace ventola::wasm::documentos {

// Records are a few levels deep: deeper values read as null. A value that
// contains itself, or has more members than any form holds, is refused as
// JSON.stringify refuses it, instead of walked for ever.
inline constexpr int kProfundidadMaxima = 16;
inline constexpr std::size_t kValoresMaximos = 200000;

inline bool esLista(const val& v) {
  static const val kArray = val::global("Array");
  return v.instanceof (kArray);
}

inline bool esObjeto(const val& v) {
  return !v.isNull() && !v.isUndefined() && v.typeOf().as<std::string>() == "object";
}

/// A number, text or yes/no as JSON; anything else reads as null.
inline Json escalar(const val& v) {
  if (v.isNumber()) return v.as<double>();
  if (v.isString()) return texto(v);
  if (v.isTrue() || v.isFalse()) return v.isTrue();
  return nullptr;
}

struct LectorJs {
  std::size_t leidos = 0;
  std::vector<val> camino;  // the objects being read, outermost first

  Json leer(const val& v, int profundidad = 0) {
    if (++leidos > kValoresMaximos) throw std::length_error("valor demasiado grande");
    if (v.isNumber() || v.isString() || v.isTrue() || v.isFalse()) return escalar(v);
    if (!esObjeto(v) || profundidad >= kProfundidadMaxima) return nullptr;
    for (const val& antes : camino) {
      if (v.strictlyEquals(antes)) throw std::invalid_argument("valor circular");
    }
    camino.push_back(v);
    Json salida = leerCompuesto(v, profundidad);
    camino.pop_back();
    return salida;
  }

  Json leerCompuesto(const val& v, int profundidad) {
    if (esLista(v)) {
      Json lista = Json::array();
      const auto n = v["length"].as<unsigned>();
      for (unsigned i = 0; i < n; ++i) lista.push_back(leer(v[i], profundidad + 1));
      return lista;
    }
    Json objeto = Json::object();
    const val claves = val::global("Object").call<val>("keys", v);
    const auto n = claves["length"].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) {
      const val clave = claves[i];
      const val miembro = v[clave];
      // JSON.stringify leaves out undefined members and functions.
      if (miembro.isUndefined() || miembro.typeOf().as<std::string>() == "function") continue;
      objeto[texto(clave)] = leer(miembro, profundidad + 1);
    }
    return objeto;
  }
};

/// A whole plain value (a record with its nested objects and lists) as JSON.
inline Json valorDesdeJs(const val& v) {
  LectorJs lector;
  return lector.leer(v);
}

/// The member `nombre` of an object, or undefined.
inline val miembroJs(const val& objeto, const char* nombre) {
  return esObjeto(objeto) ? objeto[nombre] : val::undefined();
}

/// Only the named members of each object of a list, as miembrosDesdeJs reads them.
inline Json listaDesdeJs(const val& lista, std::span<const std::string_view> nombres) {
  Json salida = Json::array();
  if (!esLista(lista)) return salida;
  const auto n = lista["length"].as<unsigned>();
  for (unsigned i = 0; i < n; ++i) {
    const val e = lista[i];
    salida.push_back(esObjeto(e) ? miembrosDesdeJs(e, nombres) : Json(nullptr));
  }
  return salida;
}

/// A JSON value as a JavaScript value, built directly.
inline val jsDesdeJson(const Json& j) {
  switch (j.type()) {
    case Json::value_t::object: {
      val o = val::object();
      for (const auto& [clave, valor] : j.items()) o.set(clave, jsDesdeJson(valor));
      return o;
    }
    case Json::value_t::array: {
      val l = val::array();
      for (std::size_t i = 0; i < j.size(); ++i) l.set(i, jsDesdeJson(j[i]));
      return l;
    }
    case Json::value_t::string:
      return val(j.get_ref<const std::string&>());
    case Json::value_t::boolean:
      return val(j.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return val(j.get<double>());
    default:
      return val::null();
  }
}

inline val listaTextosJs(std::span<const std::string> textos) {
  val l = val::array();
  for (std::size_t i = 0; i < textos.size(); ++i) l.set(i, val(textos[i]));
  return l;
}

}  // namespace ventola::wasm::documentos
