#include "js_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using ventola::jsString;

// Names reach the page inside a script: nothing in them may end the string
// early or break the line it sits on.
TEST(js_literal_test, escapes_what_could_end_or_break_the_string) {
  const std::pair<std::string, std::string> cases[] = {
      {"liquidacion-ventola.pdf", "\"liquidacion-ventola.pdf\""},
      {"Mis descargas", "\"Mis descargas\""},
      {"a\"b", "\"a\\\"b\""},
      {"a\\\"); alert(1); (\"", "\"a\\\\\\\"); alert(1); (\\\"\""},
      {"línea\nnueva\r\t", "\"línea\\u000anueva\\u000d\\u0009\""},
      {"sep\u2028arador\u2029", "\"sep\\u2028arador\\u2029\""},
      {"\xff\xfe", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
      {"", "\"\""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(jsString(text), expected) << text;
  }
}

}  // namespace
