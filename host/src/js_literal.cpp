/*
 * Builds a quoted JavaScript literal by walking the repaired UTF-8 text one code point at a time.
 */
#include "js_literal.h"

#include <glib.h>

namespace ventola {

std::string jsString(std::string_view text) {
  std::string literal = "\"";
  char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  for (const char* p = valid; *p != '\0'; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) {
      char escape[8];
      g_snprintf(escape, sizeof escape, "\\u%04x", c);
      literal += escape;
    } else {
      literal.append(p, static_cast<std::size_t>(g_utf8_next_char(p) - p));
    }
  }
  g_free(valid);
  return literal + "\"";
}

}  // namespace ventola
