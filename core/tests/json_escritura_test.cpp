/*
 * Pins the exact text escribirJson produces, in compact and indented form, against what
 * JSON.stringify writes. Each text goes through leerJson first, so the expectations cover reader
 * and writer together: number forms, key order, escapes and duplicate keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "ventola/json.hpp"

namespace ventola {
namespace {

// Each row: a JSON text as read, and what JSON.stringify writes for it.
TEST(json_escritura_test, compact_text_like_json_stringify) {
  // Keys that are array indexes come first in ascending order, the others in order of insertion.
  // "01" has a leading zero and 4294967295 is one past the largest index, so both stay with the
  // ordinary keys.
  const struct {
    std::string entrada, esperado;
  } casos[] = {
      {"[600.0, 1E2, 12345678901234567890, -0, -0.0, 0.10000000000000001, 1e-400]",
       "[600,100,12345678901234567000,0,0,0.1,0]"},
      {R"({"b": 1, "2": 2, "1": 3, "a": [], "o": {}})", R"({"1":3,"2":2,"b":1,"a":[],"o":{}})"},
      {R"({"01": 1, "4294967295": 2, "7": 3})", R"({"7":3,"01":1,"4294967295":2})"},
      {R"(["\u001f\"\\\n\/é\u2028\b\f\r\t\u007f"])",
       "[\"\\u001f\\\"\\\\\\n/é\xE2\x80\xA8\\b\\f\\r\\t\x7F\"]"},
      {R"({"a": 1, "a": 2, "b": 3})", R"({"a":2,"b":3})"},  // the last value, the first place
      {"[true, false, null, \"\"]", "[true,false,null,\"\"]"},
      {"1e21", "1e+21"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    const auto valor = leerJson(c.entrada);
    ASSERT_TRUE(valor);
    EXPECT_EQ(escribirJson(*valor), c.esperado);
  }
}

TEST(json_escritura_test, indented_text_like_json_stringify) {
  const auto valor = leerJson(R"({"app":"ventola","data":{"l":[1,{"x":[]}],"o":{}}})");
  ASSERT_TRUE(valor);
  EXPECT_EQ(escribirJson(*valor, 2),
            "{\n"
            "  \"app\": \"ventola\",\n"
            "  \"data\": {\n"
            "    \"l\": [\n"
            "      1,\n"
            "      {\n"
            "        \"x\": []\n"
            "      }\n"
            "    ],\n"
            "    \"o\": {}\n"
            "  }\n"
            "}");
  // An empty container gets no line break even when indenting.
  EXPECT_EQ(escribirJson(Json::object(), 2), "{}");
}

TEST(json_escritura_test, text_written_reads_back_to_the_same_text) {
  // These texts must already be in the writer's own form, without spare spaces or longer number
  // spellings, since input and output are compared directly.
  const std::string textos[] = {
      R"([{"id":"a1","monto":600,"tasa":9.45,"nota":"línea\nnueva","items":[{"c":1e-7}]}])",
      R"({"nombre":"Ñandú S.A.","logo":"data:image/png;base64,AAAA","n":-1.5e+300})",
  };
  for (const auto& t : textos) {
    SCOPED_TRACE(t);
    const auto valor = leerJson(t);
    ASSERT_TRUE(valor);
    EXPECT_EQ(escribirJson(*valor), t);
  }
}

}  // namespace
}  // namespace ventola
