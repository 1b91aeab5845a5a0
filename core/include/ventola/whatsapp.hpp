#pragma once
// The WhatsApp message templates: the six messages a small business sends
// its customers, built from one shared set of fields, and the click-to-chat
// link that opens one of them.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "ventola/json.hpp"

namespace ventola {

/// The shared fields, all texts: every template takes some of them.
inline constexpr std::array<std::string_view, 6> kCamposWhatsapp{"cliente",  "negocio", "monto",
                                                                 "concepto", "fecha",   "link"};

struct PlantillaWhatsapp {
  std::string_view id;
  std::string_view label;
  std::span<const std::string_view> usa;  // the fields it uses, in the form's order
};

/// The six templates in the order the screen offers them; the first is the
/// one chosen at start.
std::span<const PlantillaWhatsapp> plantillasWhatsapp();

/// The message of template `id` with `campos` (an object of the fields; any
/// member may be missing or of another type, read as String(valor)). An
/// empty field prints "…" and an empty amount "$…"; texts are trimmed, the
/// amount is written as typed after "$". An unknown id gives "".
///   textoPlantilla("pedido", {cliente: "Ana", negocio: "Luz", monto: " 25.50 "})
///     == "Hola Ana, confirmamos su pedido en Luz. El total es $25.50. …"
std::string textoPlantilla(std::string_view id, const Json& campos);

/// WhatsApp's click-to-chat link for `mensaje`: "https://{host}/{número}?text=…"
/// with the number normalised (no digits: "/" alone) and the whole message
/// percent-encoded, a line feed as %0A.
///   enlaceWhatsapp("099 123 4567", "Hola") == "https://wa.me/593991234567?text=Hola"
std::string enlaceWhatsapp(std::string_view numero, std::string_view mensaje);

}  // namespace ventola
