#pragma once
// The checks the fuzz targets share: a broken property aborts, which
// libFuzzer reports with the input that broke it.

#include <cstdlib>
#include <string_view>

#include "ventola/texto.hpp"

namespace ventola::fuzz {

inline void exigir(bool condicion) {
  if (!condicion) std::abort();
}

inline bool utf8Valido(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = leerUtf8(s, i);
    if (!c.valido) return false;
    i += c.largo;
  }
  return true;
}

}  // namespace ventola::fuzz
