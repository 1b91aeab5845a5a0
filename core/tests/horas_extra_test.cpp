/*
 * Checks the overtime calculation from form record to printed detail. A parameterised suite feeds
 * fixed inputs to calcularHorasExtra and compares the hourly value, the list of lines and the
 * total. The plain tests cover the text made for one line, the tolerant reading of JSON records
 * before the calculation, and the trip of a result to JSON and back. Inputs name just the fields
 * they need, so a field left out takes its default.
 */
#include "ventola/horas_extra.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventola {
namespace {

constexpr const char* kDiurnas = "Suplementarias diurnas (06:00–24:00)";
constexpr const char* kNocturnas = "Suplementarias nocturnas (24:00–06:00)";
constexpr const char* kExtra = "Extraordinarias (fines de semana/feriados)";

using Lineas = std::vector<LineaHorasExtra>;

struct CasoHoras {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // ASCII letters, digits and underscores, or GoogleTest stops at registration.
  const char* nombre;
  EntradaHorasExtra entrada;
  double valorHora;
  Lineas lineas;
  double total;
};

// The instantiated cases run under the prefix casos/, which keeps them apart from the plain TESTs
// below that share this suite name but not this fixture.
class horas_extra_test : public ::testing::TestWithParam<CasoHoras> {};

TEST_P(horas_extra_test, lines_and_total) {
  const CasoHoras& c = GetParam();
  const ResultadoHorasExtra r = calcularHorasExtra(c.entrada);
  EXPECT_DOUBLE_EQ(r.valorHora, c.valorHora);
  // Compares whole vectors: a kind without hours must leave no line at all, and the lines must
  // keep the order day, night, extraordinary.
  EXPECT_EQ(r.lineas, c.lineas);
  EXPECT_DOUBLE_EQ(r.total, c.total);
}

INSTANTIATE_TEST_SUITE_P(
    casos, horas_extra_test,
    ::testing::Values(
        // h = 482 / 240 = 2.008333…, unrounded in every line
        CasoHoras{"worked_example",
                  {.sueldo = 482,
                   .suplementariasDiurnas = 10,
                   .suplementariasNocturnas = 4,
                   .extraordinarias = 8},
                  2.01,
                  {{kDiurnas, 10, 50, 30.13},    // 10 × h × 1.5 = 30.125 (30.15 with 2.01)
                   {kNocturnas, 4, 100, 16.07},  // 4 × h × 2 = 16.0667
                   {kExtra, 8, 100, 32.13}},     // 8 × h × 2 = 32.1333
                  78.33},
        CasoHoras{"no_hours", {.sueldo = 482}, 2.01, {}, 0},
        CasoHoras{"hours_without_pay",
                  {.suplementariasDiurnas = 3, .extraordinarias = 2},
                  0,
                  {{kDiurnas, 3, 50, 0}, {kExtra, 2, 100, 0}},
                  0},
        CasoHoras{"day_hours_on_600",
                  {.sueldo = 600, .suplementariasDiurnas = 5},
                  2.5,
                  {{kDiurnas, 5, 50, 18.75}},  // 5 × 2.5 × 1.5
                  18.75},
        CasoHoras{"fractional_hours",
                  {.sueldo = 482, .suplementariasDiurnas = 2.5},
                  2.01,
                  {{kDiurnas, 2.5, 50, 7.53}},  // 2.5 × h × 1.5 = 7.53125
                  7.53},
        CasoHoras{"negative_hours_read_as_none",
                  {.sueldo = 600, .suplementariasDiurnas = -4, .suplementariasNocturnas = 1},
                  2.5,
                  {{kNocturnas, 1, 100, 5}},  // 1 × 2.5 × 2
                  5},
        CasoHoras{"a_later_kind_alone",
                  {.sueldo = 600, .extraordinarias = 1},
                  2.5,
                  {{kExtra, 1, 100, 5}},
                  5}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(horas_extra_test, detail_prints_hours_and_surcharge_in_shortest_form) {
  // The hours 2.5 and 10 show no padding zeros, and the line's amount, 7.53 or 0, leaves no trace
  // in the text.
  EXPECT_EQ(detalleHoras({kDiurnas, 2.5, 50, 7.53}), "(2.5h, +50%)");
  EXPECT_EQ(detalleHoras({kNocturnas, 10, 100, 0}), "(10h, +100%)");
}

TEST(horas_extra_test, reads_any_record_without_failing) {
  struct Caso {
    const char* registro;
    double total;
  };
  // The first row pays 5 × 600 / 240 × 1.5 = 18.75, so the spaces around the quoted 5 are ignored.
  // The rows without usable hours must give a total of 0 instead of an error.
  const std::vector<Caso> casos{
      {R"({"sueldo": "600", "suplementariasDiurnas": " 5 "})", 18.75},  // texts for numbers
      {R"({"sueldo": 600, "suplementariasDiurnas": "-5"})", 0},         // negative: no line
      {R"({"sueldo": 600, "suplementariasDiurnas": "abc"})", 0},
      {R"({})", 0},
      {R"("texto")", 0},
      {R"({"sueldo": 600, "extraordinarias": true})", 0},
  };
  for (const Caso& c : casos) {
    const auto json = leerJson(c.registro);
    // Must stay an ASSERT: the next statement dereferences the optional.
    ASSERT_TRUE(json) << c.registro;
    EXPECT_DOUBLE_EQ(calcularHorasExtra(leerEntradaHorasExtra(*json)).total, c.total) << c.registro;
  }
}

TEST(horas_extra_test, result_survives_its_json) {
  const ResultadoHorasExtra r = calcularHorasExtra(
      {.sueldo = 482, .suplementariasDiurnas = 10, .suplementariasNocturnas = 4});
  const ResultadoHorasExtra vuelta = leerResultadoHorasExtra(resultadoHorasExtraJson(r));
  EXPECT_EQ(vuelta.lineas, r.lineas);
  EXPECT_DOUBLE_EQ(vuelta.total, r.total);
  EXPECT_DOUBLE_EQ(vuelta.valorHora, r.valorHora);
}

}  // namespace
}  // namespace ventola
