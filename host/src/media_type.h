#pragma once

#include <string_view>

namespace ventola {

// Standard media type for a file name, by extension (case-insensitive).
// Text types carry their charset; anything unknown is application/octet-stream.
//   mediaTypeFor("/_app/x.js") -> "text/javascript; charset=utf-8"
std::string_view mediaTypeFor(std::string_view path);

}  // namespace ventola
