#pragma once
// Text helpers that behave as the interface's JavaScript would, so the core
// and the screens agree on what a user typed.

#include <string>
#include <string_view>

namespace ventola {

/// Lower-cases UTF-8 text as String.prototype.toLowerCase does for Latin
/// script (ASCII, Latin-1, Latin Extended-A); other characters pass through.
/// minusculas("CÉDULA Ñandú") == "cédula ñandú"
std::string minusculas(std::string_view utf8);

/// Removes leading and trailing white space as String.prototype.trim does
/// (ASCII spaces, no-break space, the Unicode spaces and line separators).
std::string_view recortar(std::string_view utf8);

}  // namespace ventola
