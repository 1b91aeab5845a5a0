#pragma once
// Lenient JSON reading at the core's boundary.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ventola {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t kProfundidadMaximaJson = 256;

/// Parses text into JSON, or nullopt for anything unreadable: bad syntax,
/// nesting deeper than kProfundidadMaximaJson (which would exhaust the
/// stack of a recursive parser) or invalid UTF-8.
std::optional<Json> leerJson(std::string_view texto);

/// The text JavaScript's JSON.stringify(valor, null, sangria) writes, byte for
/// byte: numbers as String(x) writes them (600, not 600.0), non-finite numbers
/// as null, integer-like member names first in ascending order as JavaScript
/// objects keep them, then the others in their order. With sangria 0 the text
/// is compact. escribirJson(Json{{"b", 1.0}, {"a", 0.1}}) == R"({"b":1,"a":0.1})"
std::string escribirJson(const Json& valor, int sangria = 0);

}  // namespace ventola
