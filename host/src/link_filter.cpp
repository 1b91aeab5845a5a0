/*
 * Sorts URLs with plain text checks instead of a full parse: which may go to the desktop, which
 * belong to the app's origin, which may load in the view and which blobs the app's pages made. The
 * origin and blob checks compare a fixed lower-case prefix; the others go by the scheme.
 */
#include "link_filter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace ventola {
namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// RFC 3986: scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":".
// Returns the lower-cased scheme, or nothing when the URL does not start with one.
std::optional<std::string> schemeOf(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !isAsciiAlpha(url[0])) return std::nullopt;
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    if (!isAsciiAlpha(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.')
      return std::nullopt;
    scheme.push_back(asciiLower(c));
  }
  return scheme;
}

bool hasControlOrSpace(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xc3 is negative and would count as a control
    // character without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

}  // namespace

bool isAllowedLink(std::string_view url) {
  if (url.empty() || hasControlOrSpace(url)) return false;
  const auto scheme = schemeOf(url);
  if (!scheme) return false;
  const auto rest = url.substr(scheme->size() + 1);
  if (*scheme == "mailto" || *scheme == "tel") return true;
  if (*scheme == "http" || *scheme == "https") return rest.substr(0, 2) == "//";
  return false;
}

bool isOwnOrigin(std::string_view url) {
  constexpr std::string_view kOrigin = "ventola://app";
  if (url.size() < kOrigin.size()) return false;
  for (std::size_t i = 0; i < kOrigin.size(); ++i) {
    if (asciiLower(url[i]) != kOrigin[i]) return false;
  }
  const auto rest = url.substr(kOrigin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

bool isInternalNavigation(std::string_view url) {
  if (isOwnOrigin(url)) return true;
  const auto scheme = schemeOf(url);
  // Not about: a blank page in the window's place leaves no way back to the app.
  constexpr std::array<std::string_view, 2> kInPage{"blob", "data"};
  return scheme && std::find(kInPage.begin(), kInPage.end(), *scheme) != kInPage.end();
}

bool isOwnBlob(std::string_view url) {
  constexpr std::string_view kPrefix = "blob:ventola://app/";
  // The bare prefix is refused too, since at least one character has to follow it.
  if (url.size() <= kPrefix.size() || hasControlOrSpace(url)) return false;
  for (std::size_t i = 0; i < kPrefix.size(); ++i) {
    if (asciiLower(url[i]) != kPrefix[i]) return false;
  }
  return true;
}

}  // namespace ventola
