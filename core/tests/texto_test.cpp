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
      {"ABC xyz 123", "abc xyz 123"},
      {"ÁÉÍÓÚÜÑ", "áéíóúüñ"},
      {"×÷ß", "×÷ß"},  // no case
      {"ĀĂŁŇŸŽ", "āăłňÿž"},
      {"€ — “ok”", "€ — “ok”"},
      {"\xC3", "\xC3"},  // a truncated character is kept, not dropped
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(minusculas(c.entrada), c.esperado);
  }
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
