#include "ventola/texto.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ventola/json.hpp"

namespace ventola {
namespace {

TEST(texto_test, lower_case_like_javascript_for_latin_text) {
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"ABC xyz 123", "abc xyz 123"}, {"ÁÉÍÓÚÜÑ", "áéíóúüñ"},   {"×÷ß", "×÷ß"},  // no case
      {"ĀĂŁŇŸŽ", "āăłňÿž"},           {"€ — “ok”", "€ — “ok”"}, {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(minusculas(c.entrada), c.esperado);
  }
}

// Every byte that is not part of a well-formed character becomes one U+FFFD:
// nothing hostile passes through as it came, and nothing is dropped unseen.
TEST(texto_test, bytes_that_are_not_utf8_read_as_replacement_characters) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"\xC3", r},  // truncated at the end
      {"\xC3"
       "A",
       r + "a"},                                            // truncated before a letter
      {"\xED\xA0\x80", r + r + r},                          // a lone surrogate
      {"\xED\xB0\x80\xED\xA0\x80", r + r + r + r + r + r},  // a surrogate pair, CESU style
      {"\xC0\x80", r + r},                                  // overlong NUL
      {"\xE0\x80\xAF", r + r + r},                          // overlong "/"
      {"\xF4\x90\x80\x80", r + r + r + r},                  // above U+10FFFF
      {"\xFF\xFE", r + r},
      {"\x80\xBF", r + r},                                       // continuation bytes alone
      {"\xED\x9F\xBF\xEE\x80\x80", "\xED\x9F\xBF\xEE\x80\x80"},  // U+D7FF and U+E000 are characters
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                  // emoji pass through
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(minusculas(c.entrada), c.esperado);
  }
  // A character decoded as the PDF writer and the palette both read it.
  EXPECT_EQ(leerUtf8("\xED\xA0\x80", 0).punto, U'\uFFFD');
  EXPECT_EQ(leerUtf8("\xED\xA0\x80", 0).largo, 1U);
  EXPECT_EQ(leerUtf8("\xC3\xB1", 0).punto, U'ñ');
}

TEST(texto_test, trim_like_javascript) {
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"  a b  ", "a b"},
      {"\t\n\r\v\fx\n", "x"},
      {"\xC2\xA0x\xE2\x80\x83", "x"},  // no-break space, em space
      {"\xEF\xBB\xBFx", "x"},          // byte order mark
      {"   ", ""},
      {"ñ ", "ñ"},
      {" \xC3", "\xC3"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(recortar(c.entrada), c.esperado);
  }
}

TEST(texto_test, json_reading_refuses_hostile_input) {
  EXPECT_TRUE(leerJson(R"({"a":[1,2,{"b":"]]]]"}]})"));
  EXPECT_TRUE(leerJson(std::string(kProfundidadMaximaJson, '[') +
                       std::string(kProfundidadMaximaJson, ']')));
  EXPECT_FALSE(leerJson(std::string(kProfundidadMaximaJson + 1, '[') +
                        std::string(kProfundidadMaximaJson + 1, ']')));
  EXPECT_FALSE(leerJson(std::string(1'000'000, '{')));
  EXPECT_FALSE(leerJson("\"\xFF\""));  // invalid UTF-8 in a string
  EXPECT_FALSE(leerJson("{} trailing"));
  EXPECT_FALSE(leerJson(""));
}

}  // namespace
}  // namespace ventola
