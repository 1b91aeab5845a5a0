/*
 * Finds the media type of a path by looking up the extension of its last segment in a fixed table.
 */
#include "media_type.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace ventola {
namespace {

// Keys are lower-case and have no dot, because the extension is compared in that form. The count
// has to match the rows: one too many would leave an empty key that matches a name ending in a
// dot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kTypes{{
    {"html", "text/html; charset=utf-8"},
    {"htm", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"wasm", "application/wasm"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"avif", "image/avif"},
    {"ico", "image/x-icon"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"txt", "text/plain; charset=utf-8"},
    {"csv", "text/csv; charset=utf-8"},
    {"xml", "application/xml"},
    {"pdf", "application/pdf"},
    {"tex", "text/plain; charset=utf-8"},
}};

constexpr std::string_view kUnknown = "application/octet-stream";

}  // namespace

std::string_view mediaTypeFor(std::string_view path) {
  const auto slash = path.rfind('/');
  // Dots in folder names must not count: "/v1.2/readme" has no extension.
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  // A name that only starts with a dot, such as ".png", has no extension either.
  if (dot == std::string_view::npos || dot == 0) return kUnknown;

  std::string extension(name.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  });
  for (const auto& [known, type] : kTypes) {
    // Refers to a literal in the table, so the result stays valid after the path is gone.
    if (known == extension) return type;
  }
  return kUnknown;
}

}  // namespace ventola
