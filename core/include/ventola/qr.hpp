#pragma once
// The QR generator: the text a code holds for each kind of content, the
// poster's title and caption, and the A4 poster. The WhatsApp number rule
// and the click-to-chat address live here too; the message templates use them.

#include <string>
#include <string_view>

namespace ventola {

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
