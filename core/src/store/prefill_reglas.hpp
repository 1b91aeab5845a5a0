#pragma once
// What the tools' prefill rules share: each tool's row, defined beside the
// tool, and JavaScript's view of values, which the forms were written in.

#include <span>
#include <string>
#include <string_view>

#include "ventola/miembros.hpp"
#include "ventola/prefill.hpp"

namespace ventola {

// One row per tool, in the assistant's table order (prefill.cpp).
extern const HerramientaPrefill kPrefillLiquidacion;
extern const HerramientaPrefill kPrefillProforma;
extern const HerramientaPrefill kPrefillRecibo;
extern const HerramientaPrefill kPrefillNomina;
extern const HerramientaPrefill kPrefillCarta;
extern const HerramientaPrefill kPrefillCv;
extern const HerramientaPrefill kPrefillContrato;
extern const HerramientaPrefill kPrefillFiniquito;
extern const HerramientaPrefill kPrefillCobro;
extern const HerramientaPrefill kPrefillPagare;
extern const HerramientaPrefill kPrefillCatalogo;

namespace prefill {

/// A text taken "when not empty".
inline bool textoNoVacio(const Json* v) {
  return v != nullptr && !v->is_null() && !comoTexto(*v).empty();
}

inline bool listaNoVacia(const Json* v) { return v != nullptr && v->is_array() && !v->empty(); }

/// Copies the members of `origen` over the object `formulario[nombre]`.
inline void fusionarEn(Json& formulario, std::string_view nombre, const Json& origen) {
  Json& destino = formulario[std::string(nombre)];
  if (!destino.is_object()) destino = Json::object();
  for (const auto& [clave, valor] : origen.items()) destino[clave] = valor;
}

/// An item or entry rebuilt with these text fields, missing ones empty.
inline Json entrada(const Json& origen, std::span<const std::string_view> campos) {
  Json e = Json::object();
  for (auto campo : campos) e[std::string(campo)] = textoDe(origen, campo);
  return e;
}

/// Array#join(separador): null elements become empty pieces.
inline std::string unir(const Json& lista, std::string_view separador) {
  std::string s;
  bool primero = true;
  for (const Json& e : lista) {
    if (!primero) s += separador;
    primero = false;
    if (!e.is_null()) s += comoTexto(e);
  }
  return s;
}

/// A list joined with `separador`, any other value as text.
inline std::string listaOTexto(const Json& v, std::string_view separador) {
  return v.is_array() ? unir(v, separador) : comoTexto(v);
}

}  // namespace prefill
}  // namespace ventola
