/*
 * Checks the sale-price calculation and its JSON boundary. A table of worked cases goes through
 * precioVenta at the shared VAT rate and each result is compared whole, numbers and texts
 * together. A second test feeds it combinations of extreme doubles and asks only for finite
 * figures and well-formed texts. The last one reads the pricing mode from JSON values and writes a
 * result out as text. The tests share no mutable state, so they can run in any order.
 */
#include "ventola/calc/precio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ventola/json.hpp"
#include "ventola/tasas.hpp"

namespace ventola {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(precio_test, price_from_cost_markup_and_margin) {
  const struct {
    std::string caso;
    double costo, porcentaje;
    ModoPrecio modo;
    // Filled by position: price, gain, VAT, price with VAT, markup, margin, then the two
    // percentage texts. The first six are numbers, so swapping two members of PrecioVenta would
    // still compile and put the expected figures in the wrong places.
    PrecioVenta esperado;
  } casos[] = {
      // n = 10 × 1.3; VAT 13 × 0.15; margin 3 ÷ 13 = 23.0769…%
      {"markup 30 %",
       10,
       30,
       ModoPrecio::markup,
       {13.00, 3.00, 1.95, 14.95, 30, 23.08, "30%", "23.08%"}},
      // n = 10 ÷ 0.7 = 14.2857…; VAT 2.1428… → 2.14; 14.2857… + 2.14 = 16.4257…;
      // markup 4.2857… ÷ 10 = 42.857…%
      {"margin 30 %",
       10,
       30,
       ModoPrecio::margen,
       {14.29, 4.29, 2.14, 16.43, 42.86, 30, "42.86%", "30%"}},
      // Capped at 99.9 %: n = 10 ÷ 0.001 = 10000, VAT 1500.
      {"margin 100 % capped",
       10,
       100,
       ModoPrecio::margen,
       {10000.00, 9990.00, 1500.00, 11500.00, 99900, 99.9, "99900%", "99.9%"}},
      {"margin 150 % capped",
       10,
       150,
       ModoPrecio::margen,
       {10000.00, 9990.00, 1500.00, 11500.00, 99900, 99.9, "99900%", "99.9%"}},
      // n = 10 ÷ 0.5
      {"margin 50 % doubles the cost",
       10,
       50,
       ModoPrecio::margen,
       {20.00, 10.00, 3.00, 23.00, 100, 50, "100%", "50%"}},
      // n = 3.33 × 1.25 = 4.1625 → 4.16; VAT 0.624375 → 0.62; 4.16 + 0.62
      {"VAT on the unrounded price",
       3.33,
       25,
       ModoPrecio::markup,
       {4.16, 0.83, 0.62, 4.78, 25, 20, "25%", "20%"}},
      // n = 0.85 × 1.3 = 1.105 → 1.11; VAT 0.16575 → 0.17. With VAT 1.11 + 0.17, as the
      // lines read: the unrounded 1.105 + 0.17 = 1.275 is a double just under and gives 1.27.
      {"the price with VAT is the sum of its lines",
       0.85,
       30,
       ModoPrecio::markup,
       {1.11, 0.26, 0.17, 1.28, 30, 23.08, "30%", "23.08%"}},
      {"no percentage: the price is the cost",
       10,
       0,
       ModoPrecio::markup,
       {10.00, 0.00, 1.50, 11.50, 0, 0, "0%", "0%"}},
      // No cost: nothing to take a percentage of.
      {"no cost", 0, 30, ModoPrecio::markup, {0, 0, 0, 0, 0, 0, "0%", "0%"}},
      {"no cost, margin", 0, 30, ModoPrecio::margen, {0, 0, 0, 0, 0, 0, "0%", "0%"}},
      // Below cost: n = 10 × 0.8; margin −2 ÷ 8 = −25 %
      {"negative markup",
       10,
       -20,
       ModoPrecio::markup,
       {8.00, -2.00, 1.20, 9.20, -20, -25, "-20%", "-25%"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The expected VAT is worked at 15 %, as in 13 × 0.15 = 1.95. If kTasas.iva changes, iva and
    // precioConIva must be worked again in each case with a cost.
    const PrecioVenta r = precioVenta(c.costo, c.porcentaje, c.modo, kTasas.iva);
    EXPECT_EQ(r, c.esperado) << r.precio << " " << r.ganancia << " " << r.iva << " "
                             << r.precioConIva << " " << r.textoMarkup << " " << r.textoMargen;
  }
}

TEST(precio_test, hostile_arguments_give_finite_figures) {
  // 100 as a margin would divide by 1 − 1 = 0, and −100 as a markup brings the price to 0, which
  // the margin is then taken over. 1e308 overflows when multiplied, and 1e-320 is subnormal, so
  // dividing by it can overflow.
  const double valores[] = {std::nan(""), kInf, -kInf, 1e308, -1e308, 99.9, 100, -100, 1e-320};
  for (double costo : valores) {
    for (double porcentaje : valores) {
      for (ModoPrecio modo : {ModoPrecio::markup, ModoPrecio::margen}) {
        SCOPED_TRACE(testing::Message() << costo << ", " << porcentaje);
        // The percentage doubles as the VAT rate, so the rate gets the same extremes without a
        // third loop: 9 × 9 × 2 = 162 calls.
        const PrecioVenta r = precioVenta(costo, porcentaje, modo, porcentaje);
        for (double x : {r.precio, r.ganancia, r.iva, r.precioConIva, r.markup, r.margen}) {
          EXPECT_TRUE(std::isfinite(x));
        }
        EXPECT_EQ(r.textoMarkup.back(), '%');
        EXPECT_EQ(r.textoMargen.find("NaN"), std::string::npos);
      }
    }
  }
  // Unreadable numbers count as 0: an infinite percentage leaves the cost as the price.
  EXPECT_EQ(precioVenta(10, kInf, ModoPrecio::markup, 15).precio, 10.00);
  // An infinite cost also counts as 0, and 30 % on top of 0 is still 0.
  EXPECT_EQ(precioVenta(kInf, 30, ModoPrecio::markup, 15).precio, 0);
  // A NaN rate adds no VAT, so the total stays at 10 × 1.3 = 13.
  EXPECT_EQ(precioVenta(10, 30, ModoPrecio::markup, std::nan("")).precioConIva, 13.00);
}

TEST(precio_test, boundary_values) {
  // The match is exact and case-sensitive. Other text, null and numbers fall back to markup
  // without an error.
  const struct {
    Json valor;
    ModoPrecio esperado;
  } modos[] = {
      {"margen", ModoPrecio::margen}, {"markup", ModoPrecio::markup},
      {"MARGEN", ModoPrecio::markup}, {nullptr, ModoPrecio::markup},
      {1, ModoPrecio::markup},
  };
  for (const auto& c : modos) EXPECT_EQ(leerModoPrecio(c.valor), c.esperado) << c.valor.dump();

  // Compared as text, so member order and number format count too: whole figures are written
  // without decimals, 13 and not 13.00.
  EXPECT_EQ(escribirJson(precioVentaJson(precioVenta(10, 30, ModoPrecio::markup, 15))),
            R"({"precio":13,"ganancia":3,"iva":1.95,"precioConIva":14.95,"markup":30,)"
            R"("margen":23.08,"textoMarkup":"30%","textoMargen":"23.08%"})");
}

}  // namespace
}  // namespace ventola
