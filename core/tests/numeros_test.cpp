#include "ventola/numeros.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace ventola {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(numeros_test, cents_rounding_on_the_double_product) {
  const struct {
    double x, esperado;
  } casos[] = {
      {1.005, 1.00},  // 1.005 × 100 is 100.49999999999999
      {0.125, 0.13},  // 12.5 exactly: halves go up
      {-0.125, -0.12},
      {482 * 9.45 / 100, 45.55},  // 45.549
      {482.0 / 12, 40.17},
      {2.675, 2.68},  // 267.49999999999997 rounds 267.5 in the product
      {12.5, 12.5},
      {-12.5, -12.5},
      {0, 0},
      {-0.004, 0},
      {0.1 + 0.2, 0.3},
      {1e16, 1e16},
      // The product overflows, the amount does not: it is whole already.
      {1e307, 1e307},
      {-1.7e308, -1.7e308},
      {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(redondearCentavos(c.x), c.esperado);
  }
  EXPECT_TRUE(std::isnan(redondearCentavos(std::nan(""))));
  EXPECT_EQ(redondearCentavos(kInf), kInf);
}

TEST(numeros_test, numeric_reading_of_texts) {
  const struct {
    std::string texto;
    double esperado;
  } casos[] = {
      {"", 0},
      {"   ", 0},
      {"12.5", 12.5},
      {" 7 ", 7},
      {"\xC2\xA0"
       "7\xE2\x80\x83",
       7},  // no-break and em spaces trim like JavaScript
      {"\t-3\n", -3},
      {".5", 0.5},
      {"5.", 5},
      {"+5", 5},
      {"007", 7},
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992},  // correctly rounded
      {std::string(400, '9'), kInf},
      {"1e3", 1000},  // exponents as JavaScript reads them
      {"-.5e-3", -0.0005},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      // Amounts as written here: a point before exactly three digits groups.
      {"1.150", 1150},  // a rent of 2.500 is not $2,50
      {"2.500", 2500},
      {"1.234.567", 1234567},
      {"1.150,75", 1150.75},
      {"1,150.00", 1150},  // the comma groups when a point follows it
      {"1,234,567", 1234567},
      {"1,5", 1.5},  // a lone comma is the decimal mark
      {"1,150", 1.15},
      {"600.50", 600.5},  // a point before one, two or four digits is decimal
      {"1.5", 1.5},
      {"1.2345", 1.2345},
      {"0.150", 0.15},  // a zero cannot head a thousands group
      {".150", 0.15},
      {"1234.567", 1234.567},
      {"-1.150", -1150},
      {"1 000", 1000},
      // Not a number: 0.
      {"1e", 0},
      {"e5", 0},
      {"1,5e3", 0},
      {"abc", 0},
      {"$5", 0},
      {"1.2.3", 0},
      {"1.23,4", 0},
      {"12,3.4", 0},
      {"600,50,1", 0},
      {"--1", 0},
      {".", 0},
      {",", 0},
      {"-", 0},
      {"0x10", 0},
      {"Infinity", 0},
      {"NaN", 0},
      {"12abc", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(leerNumero(std::string_view(c.texto)), c.esperado);
  }
}

TEST(numeros_test, typed_reading_tells_blank_unreadable_and_grouped) {
  using E = LecturaNumero::Estado;
  const struct {
    std::string texto;
    E estado;
    bool agrupado;
  } casos[] = {
      {"", E::vacio, false},       {" \t", E::vacio, false},      {"abc", E::ilegible, false},
      {"1e", E::ilegible, false},  {"600,50", E::numero, false},  {"600.50", E::numero, false},
      {"1.150", E::numero, true},  {"1,150.00", E::numero, true}, {"1.150,00", E::numero, true},
      {"1,150", E::numero, false}, {"0.150", E::numero, false},   {"1 150", E::numero, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const LecturaNumero r = leerTecleado(c.texto);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_EQ(r.agrupado, c.agrupado);
  }
}

TEST(numeros_test, numeric_reading_of_form_values) {
  const struct {
    Json valor;
    double esperado;
  } casos[] = {
      {Json(600), 600},   {Json(-2.5), -2.5}, {Json("12.5"), 12.5},  {Json("1,5"), 1.5},
      {Json(nullptr), 0}, {Json(true), 0},    {Json::array({1}), 0}, {Json::object(), 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor.dump());
    EXPECT_EQ(leerCampo(c.valor), c.esperado);
  }
  EXPECT_EQ(leerNumero(std::nan("")), 0);
  EXPECT_EQ(leerNumero(-kInf), -kInf);
}

TEST(numeros_test, number_text_like_javascript_string) {
  const struct {
    double x;
    std::string esperado;
  } casos[] = {
      {0, "0"},
      {-0.0, "0"},
      {482, "482"},
      {9.45, "9.45"},
      {11.15, "11.15"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {600, "600"},
      {-2.5, "-2.5"},
      {1e21, "1e+21"},
      {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {1152921504606846976.0, "1152921504606847000"},
      {1e-6, "0.000001"},
      {0.000001234, "0.000001234"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {482.0 / 12, "40.166666666666664"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(textoNumero(c.x), c.esperado);
  }
}

// Amounts and rates with a few decimals take a short way to their digits; it
// must give what the full search gives: the shortest that reads back.
TEST(numeros_test, texto_numero_of_few_decimals_is_the_shortest_that_reads_back) {
  std::uint64_t semilla = 0x9E3779B97F4A7C15u;
  auto siguiente = [&] {
    semilla ^= semilla << 13;
    semilla ^= semilla >> 7;
    semilla ^= semilla << 17;
    return semilla;
  };
  const std::uint64_t topes[] = {10, 1000, 100000, 10000000, 1000000000000000};
  for (int i = 0; i < 200000; ++i) {
    const double m = static_cast<double>(siguiente() % topes[i % 5]);
    const double x = m / std::pow(10.0, static_cast<double>(siguiente() % 10)) +
                     (i % 7 == 0 ? std::ldexp(1.0, -40) : 0.0);
    if (!(x >= 1e-6 && x < 1e15)) continue;
    std::array<char, 64> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed);
    ASSERT_EQ(textoNumero(x), std::string(buf.data(), r.ptr)) << x;
  }
}

}  // namespace
}  // namespace ventola
