#include "ventola/prefill.hpp"

#include <array>
#include <string>

#include "prefill_reglas.hpp"

namespace ventola {

namespace {

// What `if (valor)` accepts.
bool verdadero(const Json* v) {
  if (v == nullptr || v->is_null()) return false;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0;
  if (v->is_string()) return !v->get_ref<const std::string&>().empty();
  return true;
}

}  // namespace

std::span<const HerramientaPrefill> herramientasPrefill() {
  // One row per tool; the rules live beside their tools. Built on first use,
  // so no start-up order between the files matters.
  static const std::array kHerramientas{
      kPrefillLiquidacion, kPrefillProforma, kPrefillRecibo,   kPrefillNomina,
      kPrefillCarta,       kPrefillCv,       kPrefillContrato, kPrefillFiniquito,
      kPrefillCobro,       kPrefillPagare,   kPrefillCatalogo,
  };
  return kHerramientas;
}

const HerramientaPrefill* buscarPrefill(std::string_view tool) {
  for (const auto& h : herramientasPrefill()) {
    if (h.tool == tool) return &h;
  }
  return nullptr;
}

std::optional<Json> aplicarPrefill(std::string_view tool, const Json& formulario,
                                   const Json& prefill) {
  const HerramientaPrefill* h = buscarPrefill(tool);
  const Json* destino = miembro(prefill, "tool");
  const Json* campos = miembro(prefill, "campos");
  if (h == nullptr || destino == nullptr || !destino->is_string() || *destino != tool ||
      !verdadero(campos)) {
    return std::nullopt;
  }
  Json f = formulario.is_object() ? formulario : Json::object();
  if (!campos->is_object()) return f;  // nothing to copy, but the hand-off is spent
  if (h->modo == ModoPrefill::fusion) {
    for (const auto& [clave, valor] : campos->items()) f[clave] = valor;
  } else if (h->regla != nullptr) {
    h->regla(f, *campos);
  }
  return f;
}

}  // namespace ventola
