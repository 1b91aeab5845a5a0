#pragma once
// The issuer profile: the business's own data, typed once and reused by
// every document. Which form fields each screen fills from it, the copy a
// record keeps, and which logo images the program accepts.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "ventola/json.hpp"

namespace ventola {

/// The profile's fields, in the order a new business block holds them.
inline constexpr std::array<std::string_view, 6> kCamposEmisor{"nombre",   "ruc",   "direccion",
                                                               "telefono", "email", "logo"};

/// The form fields the screen of `herramienta` (a tool identifier: "proforma",
/// "recibo", "finiquito", …) takes from `perfil` when it opens, before any
/// hand-off. The proforma and the catalogue take the whole profile as their
/// business block `emisor` (every field as text, missing ones empty, added
/// keys kept); the single-field readers take `nombre` only when it is not
/// empty, and the settlement record its `ruc` only after a name. An empty
/// object when nothing applies (no profile, no name, a tool that reads none).
///   camposEmisor("recibo", {"nombre": "Ferretería Luz"}) == {"emisor": "Ferretería Luz"}
///   camposEmisor("finiquito", {"ruc": "1790012345001"}) == {}
Json camposEmisor(std::string_view herramienta, const Json& perfil);

/// The business block as a record keeps it: every member but `logo`, in its
/// order. Anything but an object gives an empty object.
Json copiaEmisor(const Json& bloque);

/// The largest logo file the profile takes. The profile lives in the web
/// view's small local store, beside every saved record.
inline constexpr std::size_t kMaxBytesLogo = 500 * 1024;

struct ValidacionLogo {
  bool ok = false;
  std::string mensaje;  // empty when ok; otherwise the notice to show
  bool operator==(const ValidacionLogo&) const = default;
};

/// Whether a chosen file (as a data URL) can be the logo: a PNG or JPEG image
/// that decodes whole and weighs at most kMaxBytesLogo. Otherwise a Spanish
/// notice saying why, and the screen keeps the logo it had.
ValidacionLogo validarLogo(std::string_view dataUrl);

}  // namespace ventola
