#pragma once
// Text helpers that behave as the interface's JavaScript would, so the core
// and the screens agree on what a user typed.

#include <cstddef>
#include <string>
#include <string_view>

namespace ventola {

/// One character decoded from UTF-8.
struct CaracterUtf8 {
  char32_t punto;     // U+FFFD when the bytes are not a character
  std::size_t largo;  // bytes taken; 1 for a byte that starts no character
  bool valido;
};

/// The character starting at byte `i` of `s` (i < s.size()): only
/// well-formed sequences count (no overlong forms, no surrogates, nothing
/// above U+10FFFF). Anything else takes one byte and reads as U+FFFD, so
/// hostile bytes never pass through as they came.
inline CaracterUtf8 leerUtf8(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto sigue = [&](std::size_t k) {
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  auto bits = [&](std::size_t k) { return static_cast<char32_t>(s[i + k] & 0x3F); };
  if (b0 < 0x80) return {b0, 1, true};
  if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2 && sigue(1)) {
    return {(static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1), 2, true};
  }
  if ((b0 & 0xF0) == 0xE0 && sigue(1) && sigue(2)) {
    const char32_t cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
    if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) return {cp, 3, true};
  }
  if ((b0 & 0xF8) == 0xF0 && sigue(1) && sigue(2) && sigue(3)) {
    const char32_t cp =
        (static_cast<char32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
    if (cp >= 0x10000 && cp <= 0x10FFFF) return {cp, 4, true};
  }
  return {0xFFFD, 1, false};
}

/// Appends the UTF-8 bytes of a code point.
void escribirUtf8(std::string& out, char32_t cp);

/// Lower-cases UTF-8 text as String.prototype.toLowerCase does for Latin
/// script (ASCII, Latin-1, Latin Extended-A); other characters pass through,
/// bytes that are not UTF-8 come out as U+FFFD.
/// minusculas("CÉDULA Ñandú") == "cédula ñandú"
std::string minusculas(std::string_view utf8);

/// What a document prints for a field left empty: the text itself, else "—".
inline std::string oGuion(std::string_view texto) {
  return texto.empty() ? std::string("—") : std::string(texto);
}

/// Removes leading and trailing white space as String.prototype.trim does
/// (ASCII spaces, no-break space, the Unicode spaces and line separators).
std::string_view recortar(std::string_view utf8);

/// Removes the white space that recortar trims wherever it stands, so
/// "1 150" and "1\u00a0150" read as "1150".
std::string sinEspacios(std::string_view utf8);

/// Lower-cases as minusculas does and drops the accents of Latin-1 letters,
/// so a search typed without them still finds the word.
/// plegar("Nómina CÉDULA Ñandú") == "nomina cedula nandu"
std::string plegar(std::string_view utf8);

}  // namespace ventola
