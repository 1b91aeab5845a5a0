#pragma once
// The last five tool routes the user opened, kept in the Local store as a
// JSON array of route texts, newest first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ventola {

inline constexpr std::size_t kMaxRecientes = 5;

/// The text to store after opening `ruta`, given the stored text (nullopt when
/// the key is missing). An unreadable stored value is replaced by a fresh
/// list. Returns nullopt when nothing must be stored: a route that is not a tool.
/// registrarReciente(R"(["/caja","/nomina"])", "/nomina") -> R"(["/nomina","/caja"])"
std::optional<std::string> registrarReciente(const std::optional<std::string>& almacenado,
                                             std::string_view ruta);

/// The stored routes; empty when the value is missing, unreadable or not an array.
std::vector<std::string> leerRecientes(const std::optional<std::string>& almacenado);

}  // namespace ventola
