/*
 * Pins how a date is read from text and how days between two dates are counted.
 */
#include "ventola/fechas.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ventola {
namespace {

// The text must fill the form exactly, with no sign, space or time around it, and the day must
// exist: 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one.
TEST(fechas_test, reads_only_real_calendar_days_in_the_form_yyyy_mm_dd) {
  const struct {
    std::string texto;
    std::optional<Fecha> esperado;
  } casos[] = {
      {"2025-06-30", Fecha{2025, 6, 30}},
      {"2024-02-29", Fecha{2024, 2, 29}},
      {"2000-02-29", Fecha{2000, 2, 29}},
      {"0001-01-01", Fecha{1, 1, 1}},
      {"2025-02-29", std::nullopt},
      {"1900-02-29", std::nullopt},
      {"2025-04-31", std::nullopt},
      {"2025-13-01", std::nullopt},
      {"2025-00-10", std::nullopt},
      {"2025-01-00", std::nullopt},
      {"2025-1-5", std::nullopt},
      {" 2025-01-05", std::nullopt},
      {"2025/01/05", std::nullopt},
      {"2025-01-05T00:00", std::nullopt},
      {"+025-01-05", std::nullopt},
      {"", std::nullopt},
      {"hola", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(leerFecha(c.texto), c.esperado) << c.texto;
}

TEST(fechas_test, counts_days_without_the_later_date) {
  const struct {
    Fecha desde, hasta;
    std::int64_t dias;
  } casos[] = {
      {{2024, 12, 1}, {2024, 12, 31}, 30},  {{2024, 12, 1}, {2025, 11, 30}, 364},
      {{2022, 3, 15}, {2025, 6, 30}, 1203}, {{2024, 1, 31}, {2024, 3, 1}, 30},
      {{2023, 1, 31}, {2023, 3, 1}, 29},    {{2025, 3, 1}, {2025, 3, 1}, 0},
      {{2025, 3, 2}, {2025, 3, 1}, -1},     {{1999, 12, 31}, {2000, 1, 1}, 1},
      {{1600, 1, 1}, {2000, 1, 1}, 146097},  // one full Gregorian cycle
  };
  // The result is hasta minus desde, so 1 to 31 December gives 30, equal dates give 0 and swapped
  // dates a negative count.
  for (const auto& c : casos) EXPECT_EQ(diasEntre(c.desde, c.hasta), c.dias);
  // Day numbers start from 0 at 1970-01-01 and run below zero before it.
  EXPECT_EQ(numeroDia({1970, 1, 1}), 0);
  EXPECT_EQ(numeroDia({1969, 12, 31}), -1);
}

}  // namespace
}  // namespace ventola
