#pragma once
// The QR generator: the text a code holds for each kind of content, the
// poster's title and caption, and the A4 poster. The WhatsApp number rule
// and the click-to-chat address live here too; the message templates use them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

/// What the code holds: a chat with the business, a web link, or free text.
enum class TipoQr { whatsapp, enlace, texto };

struct OpcionTipoQr {
  TipoQr tipo;
  std::string_view valor;     // "whatsapp", "enlace", "texto"
  std::string_view etiqueta;  // the button's text
};
/// The three kinds in the order the screen offers them; the first is the default.
inline constexpr std::array<OpcionTipoQr, 3> kTiposQr{{
    {TipoQr::whatsapp, "whatsapp", "WhatsApp"},
    {TipoQr::enlace, "enlace", "Enlace"},
    {TipoQr::texto, "texto", "Texto / datos"},
}};

/// "enlace" → TipoQr::enlace; anything unknown is the default, WhatsApp.
TipoQr leerTipoQr(std::string_view valor);

/// The screen's state: every field of every kind is kept while the kind changes.
struct DatosQr {
  TipoQr tipo = TipoQr::whatsapp;
  std::string numero;   // WhatsApp number as typed
  std::string mensaje;  // first message, as typed
  std::string enlace;
  std::string texto;
  std::string negocio;  // business name, for the poster
};

/// The members the screen holds, in its order.
inline constexpr std::array<std::string_view, 6> kCamposQr{"tipo",   "numero", "mensaje",
                                                           "enlace", "texto",  "negocio"};

/// Reads the screen's state leniently: texts as String(valor), missing ones empty.
DatosQr leerDatosQr(const Json& valor);

/// The text the code holds, empty when there is nothing to encode:
/// whatsapp: "https://wa.me/593991234567?text=Hola%20t%C3%BA" (no query
/// without a message; nothing without a number); enlace and texto: the field
/// trimmed, nothing added.
std::string payloadQr(const DatosQr& d);

/// The poster's title: the business name trimmed, or "Escanéame".
std::string tituloCartelQr(std::string_view negocio);

/// The text under the code on the poster: the first message as typed (or
/// "Escríbeme por WhatsApp"), the trimmed link, or the trimmed text.
std::string leyendaCartelQr(const DatosQr& d);

/// The A4 poster: band "Ventola", the title (tituloCartelQr(negocio), 26 pt navy bold, centred,
/// from y = 52), the code (a PNG data URL) 110 × 110 at (50, 80), the caption (13 pt grey, centred,
/// from y = 205), the hint at y = 232 and the footer. Texts too long for their place shrink until
/// they fit; a caption still too long goes on over further pages. An image that cannot be placed
/// leaves its space empty. Its file name is nombreArchivo("qr").
std::vector<std::uint8_t> pdfCartelQr(std::string_view imagen, std::string_view negocio,
                                      std::string_view leyenda,
                                      ModoEntrega modo = ModoEntrega::descargar,
                                      const pdf::Options& opciones = {});

/// The digits of a WhatsApp number as the click-to-chat address wants them:
/// only the decimal digits of what was typed (full-width and Arabic-Indic
/// digits count as their ASCII twins); a leading "0" becomes "593"; digits
/// that start with "593", or with anything else, stay as they are. Empty when
/// no digit was typed.
/// normalizarWhatsapp("099-123-4567") == "593991234567"
std::string normalizarWhatsapp(std::string_view texto);

/// Percent-encodes UTF-8 text as encodeURIComponent does: letters, digits
/// and - _ . ! ~ * ' ( ) stay, every other byte becomes %XX (upper case).
/// Bytes that are not UTF-8 are encoded as U+FFFD.
/// codificarUri("Hola & adiós") == "Hola%20%26%20adi%C3%B3s"
std::string codificarUri(std::string_view texto);

/// The host of WhatsApp's click-to-chat links (a build-time setting): "wa.me".
std::string_view hostWhatsapp();

}  // namespace ventola
