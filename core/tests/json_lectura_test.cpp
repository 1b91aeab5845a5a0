#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "json_apoyo.hpp"
#include "ventola/json.hpp"

namespace ventola {
namespace {

using prueba::identicos;

// leerJson reads what nlohmann's strict parser reads, into the same values,
// and refuses what it refuses.
TEST(json_lectura_test, reads_as_nlohmann_does) {
  const std::string casos[] = {
      // accepted
      "[]",
      " {} ",
      "0",
      "-0",
      "-0.0",
      "1.5e3",
      "1E-2",
      "\"\"",
      "true",
      "null",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "1e-400",
      "123456789012345678901234567890",
      R"({"a":1,"a":[2],"b":{"a":3}})",
      R"([{"k":"v\u00e9\uD83D\uDE00\u0000\/"}])",
      "\xEF\xBB\xBF[1]",
      "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\"]",
      " \t\r\n[ 1 , 2 ]\n",
      // refused
      "",
      " ",
      "[",
      "]",
      "[1,]",
      "{\"a\":1,}",
      "[01]",
      "[1.]",
      "[.5]",
      "[1e]",
      "[+1]",
      "[-]",
      "1e400",
      "-1e400",
      "[NaN]",
      "tru",
      "nul",
      "[true false]",
      "{\"a\" 1}",
      "{a:1}",
      "{1:1}",
      "\"\\x\"",
      "\"\\u12\"",
      "\"\\uDC00\"",
      "\"\\uD800\"",
      "\"\\uD800\\u0041\"",
      "\"a\nb\"",
      "\"\xC0\xAF\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xE2\x82\"",
      "\xEF\xBB[]",
      "[1] x",
      "[1]]",
      std::string("[\"a\0\"]", 6),
  };
  for (const std::string& texto : casos) {
    SCOPED_TRACE(testing::PrintToString(texto));
    const Json esperado = Json::parse(texto, nullptr, /*allow_exceptions=*/false);
    const std::optional<Json> leido = leerJson(texto);
    ASSERT_EQ(leido.has_value(), !esperado.is_discarded());
    if (leido) EXPECT_TRUE(identicos(*leido, esperado)) << leido->dump();
  }
}

// Decimals read to the very double strtod gives, bit for bit: the ones read
// without it (few digits, a small power of ten) and the ones left to it.
TEST(json_lectura_test, decimals_read_as_strtod_reads_them) {
  std::mt19937_64 azar(20261218);
  std::vector<std::string> numeros{"0.1",
                                   "-0.0",
                                   "12.50",
                                   "1e22",
                                   "1e23",
                                   "9007199254740991.5",
                                   "4.35",
                                   "1.005",
                                   "0.000001",
                                   "123456.789e-3",
                                   "5e-324",
                                   "2.2250738585072011e-308",
                                   "1.7976931348623157e308"};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t mantisa = azar() >> (11 + azar() % 50);
    const int decimales = static_cast<int>(azar() % 20);
    std::string n = std::to_string(mantisa);
    if (decimales > 0) {
      n.insert(0, std::string(static_cast<std::size_t>(decimales), '0'));
      n.insert(n.size() - static_cast<std::size_t>(decimales), ".");
      n.erase(0, std::min(n.find_first_not_of('0'), n.find('.') - 1));
    }
    if (azar() % 4 == 0) n += "e" + std::to_string(static_cast<int>(azar() % 60) - 30);
    numeros.push_back(azar() % 2 ? n : "-" + n);
  }
  for (const std::string& n : numeros) {
    const std::optional<Json> leido = leerJson(n);
    ASSERT_TRUE(leido) << n;
    // strtod as the "C" locale reads it; from_chars is that, whatever the locale.
    double esperado = 0;
    const auto r = std::from_chars(n.data(), n.data() + n.size(), esperado);
    ASSERT_EQ(r.ec, std::errc{}) << n;
    const double x = leido->get<double>();
    // A whole number is read as an integer, and -0 as 0, as nlohmann does.
    if (leido->is_number_float()) {
      EXPECT_EQ(std::memcmp(&x, &esperado, sizeof x), 0) << n;
    } else {
      EXPECT_EQ(x, esperado) << n;
    }
  }
}

// nlohmann stops reading at a NUL byte and would take this for [1], losing
// what follows on the next save; JSON.parse refuses it, and so does leerJson.
TEST(json_lectura_test, a_nul_byte_after_the_value_is_refused) {
  EXPECT_FALSE(leerJson(std::string("[1]\0[2]", 7)));
}

TEST(json_lectura_test, nesting_past_the_limit_is_refused) {
  const auto anidado = [](std::size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  EXPECT_TRUE(leerJson(anidado(kProfundidadMaximaJson)));
  EXPECT_FALSE(leerJson(anidado(kProfundidadMaximaJson + 1)));
  EXPECT_FALSE(leerJson(std::string(1'000'000, '[')));
  EXPECT_FALSE(leerJson(std::string(1'000'000, '{')));
}

}  // namespace
}  // namespace ventola
