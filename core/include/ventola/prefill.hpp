#pragma once
// The prefill hand-off: {tool, campos} left for one tool screen, which
// applies it to its form once. These are the data rules every tool shares;
// the interface holds the value and runs them.

#include <optional>
#include <span>
#include <string_view>

#include "ventola/json.hpp"

namespace ventola {

enum class ModoPrefill {
  fusion,    // every member of `campos` replaces (or adds) the form field of that name
  porCampo,  // each accepted field is taken only when it passes the tool's checks
};

/// A tool's own checks, copying what passes from `campos` into `formulario`.
using ReglaPrefill = void (*)(Json& formulario, const Json& campos);

/// A tool's prefill rule; each lives beside its tool and has one row in the table.
struct HerramientaPrefill {
  std::string_view tool;  // identifier, e.g. "liquidacion"
  std::string_view ruta;  // e.g. "/liquidacion"
  ModoPrefill modo;
  std::span<const std::string_view> campos;           // the form fields it accepts
  ReglaPrefill regla = nullptr;                       // porCampo: the tool's checks
  std::span<const std::string_view> formulario = {};  // the form's members, where the core has them
};

/// The eleven tools that accept a hand-off, in the assistant's table order.
std::span<const HerramientaPrefill> herramientasPrefill();

/// The tool with this identifier, or nullptr: buscarPrefill("cv")->ruta == "/cv".
const HerramientaPrefill* buscarPrefill(std::string_view tool);

/// The form after applying `prefill` on the screen of `tool`, or nullopt when
/// the hand-off is not for it (empty, another tool, no `campos`, or a tool
/// that accepts none): then nothing changes and the hand-off stays pending.
/// Otherwise the caller empties the hand-off, even when no field passed.
///   aplicarPrefill("liquidacion", {{"sueldo", 0}, {"motivo", "renuncia"}},
///                  {{"tool", "liquidacion"}, {"campos", {{"sueldo", 600}}}})
///     == Json{{"sueldo", 600}, {"motivo", "renuncia"}}
std::optional<Json> aplicarPrefill(std::string_view tool, const Json& formulario,
                                   const Json& prefill);

}  // namespace ventola
