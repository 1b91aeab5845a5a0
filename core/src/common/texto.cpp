#include "ventola/texto.hpp"

namespace ventola {

void escribirUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

char32_t minuscula(char32_t cp) {
  if (cp >= U'A' && cp <= U'Z') return cp + 0x20;
  // Latin-1: À..Þ except the multiplication sign.
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  // Latin Extended-A pairs capital/small at even/odd code points, except
  // U+0130 (İ, lowers to two characters in JavaScript; left alone here),
  // U+0138 (ĸ, no capital) and the odd-based runs U+0139..U+0148 and U+0179..U+017E.
  if ((cp >= 0x0100 && cp <= 0x012F) || (cp >= 0x0132 && cp <= 0x0137) ||
      (cp >= 0x014A && cp <= 0x0177)) {
    return (cp % 2 == 0) ? cp + 1 : cp;
  }
  if ((cp >= 0x0139 && cp <= 0x0148) || (cp >= 0x0179 && cp <= 0x017E)) {
    return (cp % 2 == 1) ? cp + 1 : cp;
  }
  if (cp == 0x0178) return 0xFF;  // Ÿ
  return cp;
}

bool esEspacio(char32_t cp) {
  switch (cp) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

// The base letter of an accented small Latin-1 letter; others unchanged.
char32_t sinAcento(char32_t cp) {
  if (cp < 0xE0 || cp > 0xFF) return cp;
  // U+00E0..U+00FF: àáâãäå æ ç èéêë ìíîï ð ñ òóôõö ÷ ø ùúûü ý þ ÿ
  static constexpr char32_t kBase[] = {U'a', U'a', U'a', U'a', U'a', U'a', 0xE6, U'c',
                                       U'e', U'e', U'e', U'e', U'i', U'i', U'i', U'i',
                                       0xF0, U'n', U'o', U'o', U'o', U'o', U'o', 0xF7,
                                       U'o', U'u', U'u', U'u', U'u', U'y', 0xFE, U'y'};
  return kBase[cp - 0xE0];
}

}  // namespace

std::string sinEspacios(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const CaracterUtf8 c = leerUtf8(utf8, i);
    if (!c.valido || !esEspacio(c.punto)) out.append(utf8.substr(i, c.largo));
    i += c.largo;
  }
  return out;
}

std::string plegar(std::string_view utf8) {
  const std::string bajas = minusculas(utf8);
  std::string out;
  out.reserve(bajas.size());
  for (std::size_t i = 0; i < bajas.size();) {
    const CaracterUtf8 c = leerUtf8(bajas, i);
    escribirUtf8(out, sinAcento(c.punto));
    i += c.largo;
  }
  return out;
}

std::string minusculas(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Most text is plain ASCII: lowered as it stands, without decoding.
    if (const unsigned char b = static_cast<unsigned char>(utf8[i]); b < 0x80) {
      out += b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : static_cast<char>(b);
      ++i;
      continue;
    }
    const CaracterUtf8 c = leerUtf8(utf8, i);
    escribirUtf8(out, minuscula(c.punto));
    i += c.largo;
  }
  return out;
}

std::string_view recortar(std::string_view utf8) {
  std::size_t inicio = 0;
  while (inicio < utf8.size()) {
    const CaracterUtf8 c = leerUtf8(utf8, inicio);
    if (!c.valido || !esEspacio(c.punto)) break;
    inicio += c.largo;
  }
  std::size_t fin = utf8.size();
  while (fin > inicio) {
    // Step back to the start of the last character.
    std::size_t k = fin - 1;
    while (k > inicio && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80) --k;
    const CaracterUtf8 c = leerUtf8(utf8, k);
    if (!c.valido || k + c.largo != fin || !esEspacio(c.punto)) break;
    fin = k;
  }
  return utf8.substr(inicio, fin - inicio);
}

}  // namespace ventola
