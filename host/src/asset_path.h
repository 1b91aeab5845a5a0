#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ventola {

// Undoes %XX escapes; a '%' not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text);

// The path of a ventola:// URL ("/caja?x#y" from "ventola://app/caja?x#y").
// Query and fragment are kept: resolveAssetPath drops them.
std::string_view pathOfUrl(std::string_view url);

// Maps a request path to the key of the embedded file that answers it.
// Never names anything outside the set: a path that matches no key gets
// "/index.html", whose front end shows its own not-found screen.
//   resolveAssetPath("/caja", has)  -> "/caja/index.html"
//   resolveAssetPath("/", has)      -> "/index.html"
std::string resolveAssetPath(std::string_view requestPath,
                             const std::function<bool(std::string_view)>& has);

}  // namespace ventola
