/*
 * Proposes the number for a new record: the prefix, then a counter padded to four digits.
 * numeroSugerido passes each record's number through numeroCon, which accepts only the exact
 * prefix followed by plain digits, and keeps the highest.
 */
#include "ventola/numero_sugerido.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "ventola/miembros.hpp"

namespace ventola {

namespace {

// Past 18 digits one more would overflow; such a "number" is not one the
// program suggested, so it does not count.
constexpr std::size_t kMaxDigitosNumero = 18;

std::optional<std::uint64_t> numeroCon(std::string_view numero, std::string_view prefijo) {
  if (!numero.starts_with(prefijo)) return std::nullopt;
  const std::string_view digitos = numero.substr(prefijo.size());
  if (digitos.empty() || digitos.size() > kMaxDigitosNumero) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : digitos) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

}  // namespace

std::string numeroSugerido(const Json& registros, std::string_view prefijo) {
  std::uint64_t mayor = 0, cuenta = 0;
  if (registros.is_array()) {
    cuenta = registros.size();
    for (const Json& r : registros) {
      if (const auto n = numeroCon(textoDe(r, "numero"), prefijo)) mayor = std::max(mayor, *n);
    }
  }
  // The count matters when records carry other numbering: three records whose only match is
  // PG-0002 give PG-0004. With no records the result ends in 0001.
  const std::uint64_t siguiente = std::max(mayor, cuenta) + 1;
  char digitos[24];
  // Four digits is a minimum width, so 12345 is written whole.
  std::snprintf(digitos, sizeof digitos, "%04llu", static_cast<unsigned long long>(siguiente));
  return std::string(prefijo) + digitos;
}

}  // namespace ventola
