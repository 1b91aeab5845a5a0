#include "ventola/qr.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ventola {
namespace {

TEST(qr_test, whatsapp_number_keeps_digits_and_puts_the_country_code) {
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"0991234567", "593991234567"},            // leading 0 → 593
      {"099 123 4567", "593991234567"},          // spaces
      {"099-123-4567", "593991234567"},          // dashes
      {"(09) 9123.4567", "593991234567"},        // brackets and dots
      {"+593 99 123 4567", "593991234567"},      // + and country code
      {"593991234567", "593991234567"},          // already international
      {"991234567", "991234567"},                // neither 0 nor 593: as typed
      {"+1 (555) 010-9999", "15550109999"},      // another country stays
      {"０９９１２３４５６７", "593991234567"},  // full-width digits
      {"٠٩٩١٢٣٤٥٦٧", "593991234567"},            // Arabic-Indic digits
      {"۰۹۹۱۲۳۴۵۶۷", "593991234567"},            // extended Arabic-Indic digits
      {"0", "593"},                              // only the 0 is replaced
      {"00593991234567", "5930593991234567"},    // one leading 0 only
      {"5930991234567", "5930991234567"},        // a 593 start is never touched
      {"", ""},
      {"   ", ""},
      {"Hola", ""},
      {"+-() ", ""},
      {"\xFF\xFE"
       "09",
       "5939"},     // bytes that are not UTF-8 are skipped
      {"²³¹", ""},  // superscripts are not decimal digits
      {"0\xC2\xA0"
       "99",
       "59399"},  // a no-break space between digits
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(normalizarWhatsapp(c.entrada), c.esperado);
  }
}

TEST(qr_test, uri_encoding_matches_encode_uri_component) {
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"Hola", "Hola"},
      {"Hola mundo", "Hola%20mundo"},
      {"á", "%C3%A1"},
      {"A & B", "A%20%26%20B"},
      {"-_.!~*'()", "-_.!~*'()"},  // left as they are
      {"#?/:@=+$,;", "%23%3F%2F%3A%40%3D%2B%24%2C%3B"},
      {"línea\nsiguiente", "l%C3%ADnea%0Asiguiente"},
      {"100%", "100%25"},
      {"€", "%E2%82%AC"},
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // emoji, four bytes
      {"\xFF", "%EF%BF%BD"},                 // not UTF-8: U+FFFD
      {std::string("a\0b", 3), "a%00b"},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(codificarUri(c.entrada), c.esperado);
  }
}

}  // namespace
}  // namespace ventola
