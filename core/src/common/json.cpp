#include "ventola/json.hpp"

namespace ventola {

namespace {

// Counts bracket depth outside strings so hostile input such as a million
// "[" is refused before the recursive parser sees it.
bool profundidadAceptable(std::string_view texto) {
  std::size_t profundidad = 0;
  bool enCadena = false;
  bool escape = false;
  for (char c : texto) {
    if (enCadena) {
      if (escape) {
        escape = false;
      } else if (c == '\\') {
        escape = true;
      } else if (c == '"') {
        enCadena = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        enCadena = true;
        break;
      case '[':
      case '{':
        if (++profundidad > kProfundidadMaximaJson) return false;
        break;
      case ']':
      case '}':
        if (profundidad > 0) --profundidad;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

std::optional<Json> leerJson(std::string_view texto) {
  if (!profundidadAceptable(texto)) return std::nullopt;
  Json valor = Json::parse(texto, nullptr, /*allow_exceptions=*/false);
  if (valor.is_discarded()) return std::nullopt;
  return valor;
}

}  // namespace ventola
