/*
 * Formats numbers and byte strings as PDF syntax, appending to a caller's buffer without clearing
 * it. Numbers go through integer thousandths, which fixes the precision and avoids exponents. URIs
 * are percent-encoded first, then pass through the string writer, which still escapes parentheses
 * and backslashes.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "internal.hpp"

namespace ventola::pdf::detail {

void escribirNumero(std::string& out, double v) {
  // Must precede the clamp, which lets NaN through; infinities also become 0, not the limit.
  if (!std::isfinite(v)) v = 0;
  // Coordinates stay far below this; clamping keeps the integer maths exact.
  v = std::clamp(v, -1e9, 1e9);
  // Rounding before the sign test makes -0.0004 print "0", not "-0".
  auto milesimas = static_cast<std::int64_t>(std::llround(v * 1000));
  if (milesimas < 0) {
    out += '-';
    milesimas = -milesimas;
  }
  char entero[24];
  const auto r = std::to_chars(entero, entero + sizeof entero, milesimas / 1000);
  out.append(entero, r.ptr);
  std::int64_t fraccion = milesimas % 1000;
  if (fraccion == 0) return;
  char cifras[4] = {static_cast<char>('0' + fraccion / 100),
                    static_cast<char>('0' + fraccion / 10 % 10),
                    static_cast<char>('0' + fraccion % 10), 0};
  // A nonzero fraction guarantees this stops: 1.05 gives "050", trimmed to "05".
  std::size_t largo = 3;
  while (cifras[largo - 1] == '0') --largo;
  out += '.';
  out.append(cifras, largo);
}

std::string numero(double v) {
  std::string s;
  escribirNumero(s, v);
  return s;
}

void escribirCadena(std::string& out, std::string_view bytes) {
  out += '(';
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u >= 0x7F) {
      // Always three digits, so a following digit cannot join the escape: 0xE9 becomes \351.
      out += '\\';
      out += static_cast<char>('0' + (u >> 6));
      out += static_cast<char>('0' + ((u >> 3) & 7));
      out += static_cast<char>('0' + (u & 7));
    } else {
      out += c;
    }
  }
  out += ')';
}

std::string cadenaUri(std::string_view uri) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string ascii;
  for (char c : uri) {
    const auto u = static_cast<unsigned char>(c);
    // '%' passes unchanged, so existing escapes are not encoded twice.
    if (u <= 0x20 || u >= 0x7F) {
      ascii += '%';
      ascii += kHex[u >> 4];
      ascii += kHex[u & 0xF];
    } else {
      ascii += c;
    }
  }
  std::string out;
  escribirCadena(out, ascii);
  return out;
}

}  // namespace ventola::pdf::detail
