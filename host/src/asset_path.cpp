/*
 * Turns a request URL into the key of a stored file. pathOfUrl cuts off the scheme and host;
 * resolveAssetPath then drops the query, the fragment and one trailing slash, has percentDecode
 * undo the escapes, and tries a few spellings of the name. The caller's has function decides which
 * keys exist, so this code holds no list of files.
 */
#include "asset_path.h"

namespace ventola {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kHomeDocument = "/index.html";

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string_view pathOfUrl(std::string_view url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return {};
  const auto rest = url.substr(schemeEnd + 3);
  const auto pathStart = rest.find_first_of("/?#");
  if (pathStart == std::string_view::npos || rest[pathStart] != '/') return {};
  return rest.substr(pathStart);
}

std::string resolveAssetPath(std::string_view requestPath,
                             const std::function<bool(std::string_view)>& has) {
  // Cut before decoding, so an escaped %3F or %23 stays part of the file name.
  std::string_view path = requestPath.substr(0, requestPath.find_first_of("?#"));
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  std::string decoded = percentDecode(path);

  if (decoded.empty()) return std::string(kHomeDocument);
  // Keys are absolute; a path that arrives without its leading "/" names the same file.
  if (decoded.front() != '/') decoded.insert(decoded.begin(), '/');
  const std::string& key = decoded;

  // The exact name wins: "/caja/" is tried as /caja, /caja.html and then /caja/index.html.
  for (const std::string& candidate : {key, key + ".html", key + "/index.html"}) {
    if (has(candidate)) return candidate;
  }
  return std::string(kHomeDocument);
}

}  // namespace ventola
