#pragma once
// The number a document screen suggests for its next record ("P-0004",
// "PG-0008"), shared by every numbered document.

#include <string>
#include <string_view>

#include "ventola/json.hpp"

namespace ventola {

/// `prefijo` and one more than the highest "{prefijo}NNNN" number among the
/// stored records, or than their count when that is higher, with at least
/// four digits. Unlike a plain count + 1 it never repeats a number after a
/// delete, and keeps counting once the list is full. Numbers that are not
/// exactly the prefix and up to 18 digits count as records only.
///   numeroSugerido([{numero: "PG-0007"}, {numero: "PG-0002"}], "PG-") == "PG-0008"
std::string numeroSugerido(const Json& registros, std::string_view prefijo);

}  // namespace ventola
