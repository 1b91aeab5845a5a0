#include "ventola/calc/calculadoras.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ventola/json.hpp"
#include "ventola/numeros.hpp"
#include "ventola/tasas.hpp"

namespace ventola {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(calculadoras_test, proportional_decimos) {
  const struct {
    double sueldo, meses, tercero, cuarto;
  } casos[] = {
      {0, 12, 0.00, 482.00},      // the screen's defaults: 482 × 12 ÷ 12
      {600, 7, 350.00, 281.17},   // 600 × 7 ÷ 12; 482 × 7 ÷ 12 = 281.1666…
      {600, 12, 600.00, 482.00},  //
      {600, 15, 600.00, 482.00},  // more than 12 months count as 12
      {600, 0, 0.00, 0.00},
      {555.55, 1, 46.30, 40.17},    // 555.55 ÷ 12 = 46.2958…; 482 ÷ 12 = 40.1666…
      {600, 6.5, 325.00, 261.08},   // 600 × 6.5 ÷ 12; 482 × 6.5 ÷ 12 = 261.0833…
      {600, -3, -150.00, -120.50},  // no lower bound on months: 600 × −3 ÷ 12
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.sueldo << " × " << c.meses);
    EXPECT_EQ(decimoTerceroProporcional(c.sueldo, c.meses), c.tercero);
    EXPECT_EQ(decimoCuartoProporcional(kTasas.sbu, c.meses), c.cuarto);
  }
}

TEST(calculadoras_test, vat_added_and_extracted) {
  const struct {
    double monto, tasa;
    bool incluido;
    ResultadoIva esperado;
  } casos[] = {
      {100, 15, false, {100.00, 15.00, 115.00}},
      {115, 15, true, {100.00, 15.00, 115.00}},  // 115 ÷ 1.15
      {10, 15, true, {8.70, 1.30, 10.00}},       // 10 ÷ 1.15 = 8.6956…; 10 − 8.70
      {0, 15, false, {0, 0, 0}},
      // Not included: the total adds the rounded VAT to the unrounded amount.
      {10.004, 15, false, {10.00, 1.50, 11.50}},  // 1.5006 → 1.50; 10.004 + 1.50 = 11.504
      {0.03, 15, false, {0.03, 0.00, 0.03}},      // 0.0045 → 0.00
      {33.33, 15, true, {28.98, 4.35, 33.33}},    // 33.33 ÷ 1.15 = 28.9826…; 33.33 − 28.98
      {100, 0, true, {100.00, 0.00, 100.00}},
      {100, 12, false, {100.00, 12.00, 112.00}},  // the rate is the caller's, not the table's
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.monto << " at " << c.tasa << "% included " << c.incluido);
    const ResultadoIva r = calcularIva(c.monto, c.tasa, c.incluido);
    EXPECT_EQ(r, c.esperado) << r.base << " " << r.iva << " " << r.total;
  }
}

TEST(calculadoras_test, vat_base_and_vat_add_up_to_the_total) {
  // The screen shows the three figures one under the other. Amounts in
  // tenths of a cent are where an unrounded sum would round the other way.
  for (bool incluido : {false, true}) {
    for (int milesimas = 0; milesimas <= 20000; milesimas += 7) {
      const double monto = milesimas / 1000.0;
      const ResultadoIva r = calcularIva(monto, kTasas.iva, incluido);
      EXPECT_EQ(redondearCentavos(r.base + r.iva), r.total) << monto << " included " << incluido;
    }
  }
}

TEST(calculadoras_test, profit_share_total_is_the_sum_of_the_rounded_shares) {
  const struct {
    double utilidad;
    RepartoUtilidades esperado;
  } casos[] = {
      {10000, {1500.00, 1000.00, 500.00}},
      {0.70, {0.10, 0.07, 0.03}},  // shares 0.0699…, 0.0349…; 15 % alone would be 0.105 → 0.11
      {0, {0, 0, 0}},
      {12345.67, {1851.85, 1234.57, 617.28}},  // 1851.8505, 1234.567, 617.2835
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.utilidad);
    EXPECT_EQ(repartoUtilidades(c.utilidad), c.esperado);
  }
}

TEST(calculadoras_test, loan_instalment) {
  const struct {
    std::string caso;
    double monto, tasa, meses;
    CuotaPrestamo esperado;
  } casos[] = {
      // i = 0.16 ÷ 12; c = 1000 i ÷ (1 − (1 + i)^−12) = 90.7308…; c × 12 = 1088.7702…,
      // not 12 × 90.73 = 1088.76.
      {"16 % a year for 12 months", 1000, 16, 12, {90.73, 1088.77, 88.77}},
      {"no interest", 1000, 0, 12, {83.33, 1000.00, 0.00}},             // 1000 ÷ 12 = 83.333…
      {"0 months count as 1", 1000, 16, 0, {1013.33, 1013.33, 13.33}},  // 1000 × (1 + i)
      {"negative months count as 1", 1000, 16, -5, {1013.33, 1013.33, 13.33}},
      // 2.7 months are 2: c = 1000 i ÷ (1 − (1 + i)^−2) = 510.0220…
      {"whole months only", 1000, 16, 2.7, {510.02, 1020.04, 20.04}},
      {"no interest, whole months only", 1000, 0, 2.7, {500.00, 1000.00, 0.00}},
      {"nothing borrowed", 0, 16, 12, {0, 0, 0}},
      // A rate too small for 1 + i to show it still gives the interest-free instalment.
      {"tiny rate", 1200, 1e-14, 12, {100.00, 1200.00, 0.00}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const CuotaPrestamo r = cuotaPrestamo(c.monto, c.tasa, c.meses);
    EXPECT_EQ(r, c.esperado) << r.cuota << " " << r.totalPagar << " " << r.interesTotal;
  }
}

// Every figure of every calculator is a finite number, whatever comes in.
TEST(calculadoras_test, hostile_arguments_give_finite_figures) {
  const double valores[] = {kNaN, kInf, -kInf, 1e308, -1e308, 1e-320, -0.0, -1200, -2400, -100};
  for (double a : valores) {
    for (double b : valores) {
      SCOPED_TRACE(testing::Message() << a << ", " << b);
      EXPECT_TRUE(std::isfinite(decimoTerceroProporcional(a, b)));
      EXPECT_TRUE(std::isfinite(decimoCuartoProporcional(a, b)));
      for (bool incluido : {false, true}) {
        const ResultadoIva iva = calcularIva(a, b, incluido);
        EXPECT_TRUE(std::isfinite(iva.base) && std::isfinite(iva.iva) && std::isfinite(iva.total));
      }
      const RepartoUtilidades u = repartoUtilidades(a);
      EXPECT_TRUE(std::isfinite(u.total) && std::isfinite(u.trabajadores) &&
                  std::isfinite(u.cargas));
      for (double meses : valores) {
        const CuotaPrestamo p = cuotaPrestamo(a, b, meses);
        EXPECT_TRUE(std::isfinite(p.cuota) && std::isfinite(p.totalPagar) &&
                    std::isfinite(p.interesTotal));
      }
    }
  }
}

TEST(calculadoras_test, unreadable_values_count_as_zero) {
  // NaN and ±∞ (a typed "1e999") are read as 0: months 0 for the décimos,
  // 1 month for the loan.
  EXPECT_EQ(decimoTerceroProporcional(kNaN, 12), 0);
  EXPECT_EQ(decimoTerceroProporcional(600, kNaN), 0);
  EXPECT_EQ(decimoTerceroProporcional(kInf, 12), 0);
  EXPECT_EQ(decimoCuartoProporcional(482, -kInf), 0);
  EXPECT_EQ(calcularIva(kInf, 15, false), (ResultadoIva{0, 0, 0}));
  EXPECT_EQ(calcularIva(100, kNaN, false), (ResultadoIva{100, 0, 100}));
  EXPECT_EQ(cuotaPrestamo(1000, 16, kInf), (CuotaPrestamo{1013.33, 1013.33, 13.33}));
  EXPECT_EQ(cuotaPrestamo(1000, kNaN, 4), (CuotaPrestamo{250, 1000, 0}));
  // −100 % a month: (1 + i)^−n is 1 ÷ 0, so the formula's instalment is 0.
  EXPECT_EQ(cuotaPrestamo(1000, -1200, 12), (CuotaPrestamo{0, 0, -1000}));
  // Below that the power has no real value: nothing rather than NaN.
  EXPECT_EQ(cuotaPrestamo(1000, -2400, 12), (CuotaPrestamo{0, 0, 0}));
  // A rate of −100 % leaves no base to take out of the amount.
  EXPECT_EQ(calcularIva(100, -100, true), (ResultadoIva{0, 100, 100}));
  // Overflow: 1e308 × 12 is ∞ before the division.
  EXPECT_EQ(decimoTerceroProporcional(1e308, 12), 0);
  // −0 never reaches the screen, where es-EC currency format prints "-$0,00".
  EXPECT_FALSE(std::signbit(decimoTerceroProporcional(-0.0, 12)));
  EXPECT_FALSE(std::signbit(calcularIva(-0.0, 15, true).total));
  EXPECT_FALSE(std::signbit(repartoUtilidades(-0.0).cargas));
}

TEST(calculadoras_test, boundary_values) {
  // Form values are read as the screens hold them: texts by numeric reading.
  EXPECT_EQ(decimoTerceroProporcional(leerCampo(Json("600")), leerCampo(Json(" 7 "))), 350.00);
  EXPECT_EQ(cuotaPrestamo(leerCampo(Json("1000")), leerCampo(Json("16")), leerCampo(Json(""))),
            (CuotaPrestamo{1013.33, 1013.33, 13.33}));
  EXPECT_EQ(repartoUtilidades(leerCampo(Json("1,5 dólares"))), (RepartoUtilidades{0, 0, 0}));

  const struct {
    Json valor;
    bool esperado;
  } incluidos[] = {
      {true, true},    {false, false}, {nullptr, false},
      {"true", false}, {1, false},     {Json::object(), false},
  };
  for (const auto& c : incluidos) EXPECT_EQ(leerIncluido(c.valor), c.esperado) << c.valor.dump();

  EXPECT_EQ(escribirJson(resultadoIvaJson(calcularIva(10, 15, true))),
            R"({"base":8.7,"iva":1.3,"total":10})");
  EXPECT_EQ(escribirJson(repartoUtilidadesJson(repartoUtilidades(0.70))),
            R"({"total":0.1,"trabajadores":0.07,"cargas":0.03})");
  EXPECT_EQ(escribirJson(cuotaPrestamoJson(cuotaPrestamo(1000, 16, 12))),
            R"({"cuota":90.73,"totalPagar":1088.77,"interesTotal":88.77})");
}

}  // namespace
}  // namespace ventola
