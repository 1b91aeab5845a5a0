#include <algorithm>

#include "internal.hpp"
#include "tablas_helvetica.hpp"
#include "ventola/texto.hpp"

namespace ventola::pdf::detail {

namespace {

bool esMarcaCombinante(char32_t cp) { return cp >= 0x0300 && cp <= 0x036F; }

// Zero-width and formatting characters print as nothing.
bool esInvisible(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x200B || cp == 0x200C || cp == 0x200D ||
         cp == 0x2060 || cp == 0xFEFF || (cp >= 0xFE00 && cp <= 0xFE0F) ||
         (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x00AD;
}

std::optional<unsigned char> byteWinAnsi(char32_t cp) {
  if ((cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<unsigned char>(cp);
  }
  const auto it = std::lower_bound(kAltosWinAnsi.begin(), kAltosWinAnsi.end(), cp,
                                   [](const AltoWinAnsi& a, char32_t p) { return a.punto < p; });
  if (it != kAltosWinAnsi.end() && it->punto == cp) return it->byte;
  return std::nullopt;
}

const char* pliegue(char32_t cp) {
  const auto it = std::lower_bound(kPliegues.begin(), kPliegues.end(), cp,
                                   [](const Pliegue& p, char32_t q) { return p.punto < q; });
  return (it != kPliegues.end() && it->punto == cp) ? it->winansi : nullptr;
}

std::optional<unsigned char> componer(char32_t base, char32_t marca) {
  for (const Composicion& c : kComposiciones) {
    if (c.base == base && c.marca == marca) return c.byte;
  }
  return std::nullopt;
}

// Calls emitir(bytes) for each piece of WinAnsi output and perder() for each
// character the fonts cannot show; the users (text to write, width to
// measure, the check that nothing is lost) share one mapping.
template <class Emitir, class Perder>
void recorrerWinAnsi(std::string_view utf8, Emitir&& emitir, Perder&& perder) {
  char32_t anterior = 0;  // the last ASCII letter written, for combining marks
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b >= 0x20 && b < 0x7F) {  // plain ASCII, the common case
      emitir(static_cast<char>(b), 0);
      anterior = b;
      ++i;
      continue;
    }
    const CaracterUtf8 c = leerUtf8(utf8, i);
    i += c.largo;
    const char32_t cp = c.punto;
    if (esMarcaCombinante(cp)) {
      if (anterior != 0) {
        if (auto compuesto = componer(anterior, cp)) emitir(static_cast<char>(*compuesto), 1);
      }
      anterior = 0;
      continue;
    }
    anterior = 0;
    if (cp == U'\t') {
      emitir(' ', 0);
    } else if (esInvisible(cp)) {
      continue;
    } else if (auto w = byteWinAnsi(cp)) {
      emitir(static_cast<char>(*w), 0);
    } else if (const char* p = pliegue(cp)) {
      for (; *p != 0; ++p) emitir(*p, 0);
    } else {
      // Dropped rather than "?": an emoji of several code points (a skin tone,
      // a family joined by U+200D, a flag's two letters) would print as a row
      // of marks. Its modifiers and joiners fall here or among the invisible.
      perder();
    }
  }
}

}  // namespace

// `reemplaza` is 1 when the byte replaces the one before it (a composed accent).
std::string aWinAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  recorrerWinAnsi(
      utf8,
      [&](char byte, int reemplaza) {
        if (reemplaza) {
          out.back() = byte;
        } else {
          out += byte;
        }
      },
      [] {});
  return out;
}

double anchoUtf8(std::string_view utf8, Font font) {
  const auto& anchos = kAnchosHelvetica[static_cast<std::size_t>(font)];
  double total = 0;
  unsigned char ultimo = 0;
  recorrerWinAnsi(
      utf8,
      [&](char byte, int reemplaza) {
        const auto u = static_cast<unsigned char>(byte);
        if (reemplaza) total -= anchos[ultimo];
        total += anchos[u];
        ultimo = u;
      },
      [] {});
  return total;
}

double anchoMiles(std::string_view winansi, Font font) {
  const auto& anchos = kAnchosHelvetica[static_cast<std::size_t>(font)];
  double total = 0;
  for (char c : winansi) total += anchos[static_cast<unsigned char>(c)];
  return total;
}

}  // namespace ventola::pdf::detail

namespace ventola::pdf {

bool textoImprimible(std::string_view utf8) {
  bool entero = true;
  detail::recorrerWinAnsi(
      utf8, [](char, int) {}, [&] { entero = false; });
  return entero;
}

}  // namespace ventola::pdf
