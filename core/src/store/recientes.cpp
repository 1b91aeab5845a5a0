#include "ventola/recientes.hpp"

#include <algorithm>

#include "ventola/json.hpp"
#include "ventola/registro.hpp"

namespace ventola {

namespace {

// A missing value is an empty list; anything but a JSON array is unreadable.
std::optional<std::vector<std::string>> rutasAlmacenadas(
    const std::optional<std::string>& almacenado) {
  if (!almacenado) return std::vector<std::string>{};
  const std::optional<Json> valor = leerJson(*almacenado);
  if (!valor || !valor->is_array()) return std::nullopt;
  std::vector<std::string> rutas;
  for (const Json& elemento : *valor) {
    if (elemento.is_string()) rutas.push_back(elemento.get<std::string>());
  }
  return rutas;
}

}  // namespace

std::optional<std::string> registrarReciente(const std::optional<std::string>& almacenado,
                                             std::string_view ruta) {
  if (buscarPorRuta(ruta) == nullptr) return std::nullopt;
  // Recents are no records: an unreadable value is simply started again.
  const auto previas = rutasAlmacenadas(almacenado).value_or(std::vector<std::string>{});

  std::vector<std::string> nuevas{std::string(ruta)};
  for (const std::string& previa : previas) {
    if (nuevas.size() == kMaxRecientes) break;
    if (std::find(nuevas.begin(), nuevas.end(), previa) == nuevas.end()) nuevas.push_back(previa);
  }
  return Json(nuevas).dump();
}

std::vector<std::string> leerRecientes(const std::optional<std::string>& almacenado) {
  return rutasAlmacenadas(almacenado).value_or(std::vector<std::string>{});
}

}  // namespace ventola
