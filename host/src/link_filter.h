#pragma once

#include <string_view>

namespace ventola {

// True when the URL matches one of the four patterns the desktop may open:
// "mailto:*", "tel:*", "http://*", "https://*". The scheme is compared
// case-insensitively; anything with whitespace or control characters is
// refused rather than trimmed, so " https://x" never opens.
//   isAllowedLink("https://sri.gob.ec") -> true
//   isAllowedLink("javascript:alert(1)") -> false
bool isAllowedLink(std::string_view url);

// True for a URL of the app's own origin, ventola://app.
bool isOwnOrigin(std::string_view url);

// True when the web view may show the URL itself: the app's own pages and
// the in-page kinds (blob:, data:). Everything else, about:blank included,
// leaves the app.
bool isInternalNavigation(std::string_view url);

// True for a blob: URL made by the app's own pages ("blob:ventola://app/…"):
// a document the page built itself, such as a PDF to print.
bool isOwnBlob(std::string_view url);

}  // namespace ventola
