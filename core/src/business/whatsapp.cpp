/*
 * Composes the ready-made WhatsApp messages and the link that opens a chat with one typed in.
 * plantillasWhatsapp publishes the ids, labels and fields of the templates, textoPlantilla turns
 * an id and the field values into the message, and enlaceWhatsapp encodes a message into the link.
 * The table and the branches of textoPlantilla are joined only by the id strings, so both have to
 * change together.
 */
#include "ventola/whatsapp.hpp"

#include <algorithm>

#include "ventola/miembros.hpp"
#include "ventola/qr.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// Each list names the fields its branch in textoPlantilla puts in the message; a field added to
// one belongs in the other.
constexpr std::array kUsaCobro{"cliente"sv, "negocio"sv, "monto"sv, "concepto"sv};
constexpr std::array kUsaProforma{"cliente"sv, "negocio"sv, "monto"sv, "link"sv};
constexpr std::array kUsaPedido{"cliente"sv, "negocio"sv, "monto"sv};
constexpr std::array kUsaGracias{"cliente"sv, "negocio"sv};
constexpr std::array kUsaCita{"cliente"sv, "negocio"sv, "fecha"sv};
constexpr std::array kUsaPago{"cliente"sv, "negocio"sv, "concepto"sv, "monto"sv};

constexpr std::array<PlantillaWhatsapp, 6> kPlantillas{{
    {"cobro", "Cobro", kUsaCobro},
    {"proforma", "Proforma enviada", kUsaProforma},
    {"pedido", "Pedido confirmado", kUsaPedido},
    {"gracias", "Gracias por tu compra", kUsaGracias},
    {"cita", "Recordatorio de cita", kUsaCita},
    {"pago", "Datos de pago", kUsaPago},
}};

// Stands in for a blank field, so the sentence still reads whole and shows where something is to
// be filled in.
constexpr std::string_view kVacio = "…";

// Trims the field: "  Ana " gives "Ana", and blanks alone give "…". limpio is a view into texto,
// so the result is copied out before texto goes.
std::string valor(const Json& campos, std::string_view nombre) {
  const std::string texto = textoDe(campos, nombre);
  const std::string_view limpio = recortar(texto);
  return limpio.empty() ? std::string(kVacio) : std::string(limpio);
}

}  // namespace

std::span<const PlantillaWhatsapp> plantillasWhatsapp() { return kPlantillas; }

std::string textoPlantilla(std::string_view id, const Json& campos) {
  const std::string cliente = valor(campos, "cliente");
  const std::string negocio = valor(campos, "negocio");
  // The amount is text as typed, not a parsed number: "12,50" gives "$12,50" and a blank one "$…".
  const std::string monto = "$" + valor(campos, "monto");
  const std::string concepto = valor(campos, "concepto");
  if (id == "cobro") {
    return "Hola " + cliente + ", le escribo de " + negocio +
           ". Le recuerdo amablemente que tiene un saldo pendiente de " + monto + " por " +
           concepto + ". ¿Lo podemos coordinar? Muchas gracias.";
  }
  if (id == "proforma") {
    // The link is optional: it goes on a line of its own, and a missing one adds nothing instead
    // of "…".
    std::string t = "Hola " + cliente + ", gracias por su interés. Le envío la proforma de " +
                    negocio + " por un total de " + monto + ". Cualquier duda quedo a sus órdenes.";
    // The link as typed: trimming could break one pasted with a trailing part.
    if (const std::string link = textoDe(campos, "link"); !link.empty()) t += "\n" + link;
    return t;
  }
  if (id == "pedido") {
    return "Hola " + cliente + ", confirmamos su pedido en " + negocio + ". El total es " + monto +
           ". Le avisamos en cuanto esté listo. ¡Gracias por su compra!";
  }
  if (id == "gracias") {
    return "Hola " + cliente + ", gracias por su compra en " + negocio +
           ". Fue un gusto atenderle. Si quedó conforme, nos ayudaría mucho que nos recomiende. "
           "¡Que esté muy bien!";
  }
  if (id == "cita") {
    return "Hola " + cliente + ", le recordamos su cita en " + negocio + " para el " +
           valor(campos, "fecha") +
           ". Si no puede asistir, por favor avísenos con tiempo. ¡Le esperamos!";
  }
  if (id == "pago") {
    return "Hola " + cliente + ", para completar su compra en " + negocio + " (total " + monto +
           ") puede pagar a: " + concepto +
           ". Por favor envíe el comprobante por este medio. ¡Gracias!";
  }
  // An id that matches no branch gives an empty message, not an error.
  return "";
}

// Unlike payloadQr, this still returns a link when the number has no digits: the path is then
// empty and only the text is carried. The "?text=" part is present even for an empty message.
std::string enlaceWhatsapp(std::string_view numero, std::string_view mensaje) {
  return "https://" + std::string(hostWhatsapp()) + "/" + normalizarWhatsapp(numero) +
         "?text=" + codificarUri(mensaje);
}

}  // namespace ventola
