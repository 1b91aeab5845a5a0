#pragma once
// Lenient JSON reading at the core's boundary.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace ventola {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t kProfundidadMaximaJson = 256;

/// Parses text into JSON, or nullopt for anything unreadable: bad syntax,
/// nesting deeper than kProfundidadMaximaJson (which would exhaust the
/// stack of a recursive parser) or invalid UTF-8.
std::optional<Json> leerJson(std::string_view texto);

}  // namespace ventola
