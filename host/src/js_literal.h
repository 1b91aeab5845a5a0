#pragma once

#include <string>
#include <string_view>

namespace ventola {

// A JavaScript string literal that evaluates to `text`, whatever it holds:
// quotes, backslashes, line breaks, U+2028/2029 and control characters are
// escaped, and invalid UTF-8 becomes U+FFFD.
//   jsString("a\"b") -> "\"a\\\"b\""
std::string jsString(std::string_view text);

}  // namespace ventola
