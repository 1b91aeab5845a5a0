#pragma once
// Shared by the JSON reader's tests and fuzzing, which check it against
// nlohmann's own parser.

#include "ventola/json.hpp"

namespace ventola::prueba {

/// Same value and same kind at every level: nlohmann's == takes unsigned 1,
/// signed 1 and 1.0 as equal, and readers ask is_number_integer().
inline bool identicos(const Json& a, const Json& b) {
  if (a.type() != b.type() || a != b) return false;
  if (a.is_structured()) {
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j) {
      if ((a.is_object() && i.key() != j.key()) || !identicos(*i, *j)) return false;
    }
  }
  return true;
}

}  // namespace ventola::prueba
