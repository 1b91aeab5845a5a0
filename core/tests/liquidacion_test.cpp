/*
 * Checks the severance calculation against fixed figures: an EntradaLiquidacion goes into
 * calcularLiquidacion, and the pay lines, notes, total and length of service that come back are
 * compared with values worked out by hand. Many tests start from the case in ejemplo() and alter a
 * few fields, so a changed figure can be traced to its cause. Single lines are found by their
 * exact text, which ties the tests to the engine's wording. The remaining tests cover the
 * functions around the calculation: length of service and its text, the state of the input before
 * calculating, and the labels. No test leaves state for another, so their order does not matter.
 */
#include "ventola/liquidacion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ventola {
namespace {

using Conceptos = std::vector<std::string>;

// Texts of the pay lines exactly as the engine writes them, accents and long dash included.
// Lookups compare whole strings, so after rewording a line in the engine valorDe finds nothing
// until the constant here follows. The tables below can hold plain views of these literals because
// literals live as long as the program.
constexpr std::string_view kTercero = "Décimo tercero proporcional";
constexpr std::string_view kCuarto = "Décimo cuarto proporcional";
constexpr std::string_view kVacaciones = "Vacaciones no gozadas";
constexpr std::string_view kFondos = "Fondos de reserva";
constexpr std::string_view kIndemnizacion = "Indemnización por despido (Art. 188)";
constexpr std::string_view kBonificacion = "Bonificación por desahucio (Art. 185)";
constexpr std::string_view kIneficaz = "Despido ineficaz — 1 año (Art. 195.3)";
constexpr std::string_view kDiscapacidad = "Discapacidad — 18 meses (LOD Art. 51)";

// The case every explanation of the engine starts from.
EntradaLiquidacion ejemplo() {
  // The fields left out keep their defaults, and the figures below rest on them: the region
  // behaves as Sierra/Oriente, there is no protection or trial period, nothing is paid monthly and
  // no vacation has been taken. Each call builds a new object, so a test may change its copy
  // freely.
  return {.sueldo = 600,
          .fechaIngreso = "2022-03-15",
          .fechaSalida = "2025-06-30",
          .motivo = "despido_intempestivo"};
}

// Returns the first line whose text matches exactly. A missing line gives an empty optional, which
// is not equal to 0.0: a test that expects 0.0 therefore also proves that the line is listed, and
// one that expects std::nullopt proves that it was left out.
std::optional<double> valorDe(const ResultadoLiquidacion& r, std::string_view concepto) {
  for (const auto& rubro : r.rubros) {
    if (rubro.concepto == concepto) return rubro.valor;
  }
  return std::nullopt;
}

// Keeps the order of the result, so comparing two lists checks the sequence of the lines as well
// as their presence.
Conceptos conceptos(const ResultadoLiquidacion& r) {
  Conceptos c;
  for (const auto& rubro : r.rubros) c.push_back(rubro.concepto);
  return c;
}

// Notes by their opening words, enough to tell them apart.
std::vector<std::string> inicios(const ResultadoLiquidacion& r) {
  std::vector<std::string> salida;
  // A note without a colon comes back whole, because find then returns npos and substr takes
  // everything. That is why the notice about reinforced protection stands in full in the table of
  // causes further down.
  for (const auto& nota : r.notas) salida.push_back(nota.substr(0, nota.find(':')));
  return salida;
}

// The day counts are plain date differences to the exit: 2024-12-01 to 2025-06-30 is 211 days and
// 2024-08-01 to 2025-06-30 is 333. A vacation day is worth 600 / 30 = 20. The 28.1 months of
// reserve fund are (1203 − 360) / 30, the service days beyond a first year of 360.
TEST(liquidacion_test, worked_example) {
  const ResultadoLiquidacion r = calcularLiquidacion(ejemplo());
  const std::vector<Rubro> esperados{
      {"Décimo tercero proporcional", 351.67},         // 600 × 211/360
      {"Décimo cuarto proporcional", 445.85},          // 482 × 333/360
      {"Vacaciones no gozadas", 300.00},               // 20 × 15
      {"Fondos de reserva", 1404.44},                  // 600 × 0.0833 × 28.1
      {"Indemnización por despido (Art. 188)", 2400},  // counted 4 × 600
      {"Bonificación por desahucio (Art. 185)", 450},  // 600 × 0.25 × 3
  };
  // Compares texts, order and amounts, the amounts exactly and without tolerance; this works
  // because each line is already rounded to cents.
  EXPECT_EQ(r.rubros, esperados);
  EXPECT_DOUBLE_EQ(r.total, 5351.96);
  // The fields are complete years, months, days and then total calendar days. The last one is
  // counted from the dates and not rebuilt from the other three: 3 × 360 + 3 × 30 + 15 would give
  // 1185, not 1203.
  EXPECT_EQ(r.tiempo, (TiempoServicio{3, 3, 15, 1203}));
  // ASSERT and not EXPECT, since the next checks index the notes and would read past the end of a
  // shorter list.
  ASSERT_EQ(r.notas.size(), 2u);
  EXPECT_EQ(r.notas[0],
            "Despido intempestivo (Art. 188): 4 remuneraciones (1 por año, tope 25), más la "
            "bonificación del Art. 185 (25% de la remuneración por cada año completo).");
  EXPECT_EQ(r.notas[1],
            "Plazo: el empleador tiene 15 días desde la terminación para pagar la liquidación y "
            "registrar el acta de finiquito en el SUT (Acuerdo Ministerial MDT-2025-053). Si no "
            "ubica al trabajador, 15 días más para consignarla.");

  EntradaLiquidacion costa = ejemplo();
  // The region moves only the décimo cuarto, whose period starts on 1 March here and on 1 August
  // otherwise. The total shifts by that line alone: 5351.96 − 445.85 + 162.01 = 5068.12.
  costa.region = "costa_galapagos";
  const ResultadoLiquidacion rc = calcularLiquidacion(costa);
  EXPECT_EQ(valorDe(rc, kCuarto), 162.01);  // from 2025-03-01: 482 × 121/360
  EXPECT_DOUBLE_EQ(rc.total, 5068.12);
}

// When the exit day is lower than the entry day, one month is given up for 30 days, whatever the
// real length of the month. From 2024-01-31 to 2024-03-01 the days are 1 − 31 + 30 = 0 and the
// months 2 − 1 = 1. Across a new year the month difference borrows from the years in turn:
// 2024-12-20 to 2025-01-05 gives no years, no months and 15 days. The total of days is a true
// calendar difference and is not affected.
TEST(liquidacion_test, length_of_service_borrows_thirty_days) {
  const struct {
    std::string ingreso, salida;
    TiempoServicio esperado;
  } casos[] = {
      {"2022-03-15", "2025-06-30", {3, 3, 15, 1203}},
      {"2024-01-31", "2024-03-01", {0, 1, 0, 30}},
      {"2024-05-31", "2024-06-30", {0, 0, 29, 30}},
      {"2024-12-20", "2025-01-05", {0, 0, 15, 16}},
      {"2022-01-10", "2025-01-10", {3, 0, 0, 1096}},
      // Not a period: no time at all rather than negative figures.
      {"2025-06-30", "2022-03-15", {0, 0, 0, 0}},
      {"2025-06-30", "2025-06-30", {0, 0, 0, 0}},
      {"", "2025-06-30", {0, 0, 0, 0}},
      {"2025-02-30", "2025-06-30", {0, 0, 0, 0}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(tiempoServicio(c.ingreso, c.salida), c.esperado) << c.ingreso << " → " << c.salida;
  }
}

// Parts that are zero are still written, and the total of days does not appear in the text. The
// last case is built by hand, without dates, to show two-digit parts.
TEST(liquidacion_test, length_of_service_text) {
  const struct {
    TiempoServicio tiempo;
    std::string esperado;
  } casos[] = {
      {tiempoServicio("2022-03-15", "2025-06-30"), "(3a 3m 15d)"},
      {{0, 0, 0, 0}, "(0a 0m 0d)"},
      {{12, 11, 29, 4744}, "(12a 11m 29d)"},
  };
  for (const auto& c : casos) EXPECT_EQ(textoTiempoServicio(c.tiempo), c.esperado);
}

// A décimo starts again on the first day of its period, so leaving on that very day gives 0 days
// and a listed line of 0.00. The divisor is 360 while the days are calendar days, so a nearly full
// period can exceed one whole amount: 482 × 364 / 360 = 487.36. Capping the line at the SBU would
// break that case.
TEST(liquidacion_test, decimos_count_from_the_period_start_or_the_entry) {
  const struct {
    std::string caso;
    EntradaLiquidacion entrada;
    std::string_view concepto;
    double valor;
  } casos[] = {
      {"exit on 1 December",
       {.sueldo = 600, .fechaIngreso = "2020-01-01", .fechaSalida = "2025-12-01"},
       kTercero,
       0.00},
      {"exit on 15 December: 14 days",
       {.sueldo = 600, .fechaIngreso = "2020-01-01", .fechaSalida = "2025-12-15"},
       kTercero,
       23.33},
      {"Sierra/Oriente exit on 1 August",
       {.sueldo = 600, .fechaIngreso = "2020-01-01", .fechaSalida = "2025-08-01"},
       kCuarto,
       0.00},
      {"Costa/Galápagos exit on 1 March",
       {.sueldo = 600,
        .fechaIngreso = "2020-01-01",
        .fechaSalida = "2025-03-01",
        .region = "costa_galapagos"},
       kCuarto,
       0.00},
      {"Costa/Galápagos exit on 28 February: 364 days",
       {.sueldo = 600,
        .fechaIngreso = "2023-05-02",
        .fechaSalida = "2025-02-28",
        .region = "costa_galapagos"},
       kCuarto,
       487.36},
      {"an unknown region counts as Sierra/Oriente",
       {.sueldo = 600,
        .fechaIngreso = "2020-01-01",
        .fechaSalida = "2025-08-01",
        .region = "amazonia"},
       kCuarto,
       0.00},
      {"the décimo cuarto is on the legal SBU, not the pay",
       {.sueldo = 5000, .fechaIngreso = "2020-01-01", .fechaSalida = "2025-08-31"},
       kCuarto,
       40.17},  // 482 × 30/360
  };
  for (const auto& c : casos) {
    EXPECT_EQ(valorDe(calcularLiquidacion(c.entrada), c.concepto), c.valor) << c.caso;
  }
}

// With an entry later than the start of both periods, the count runs from the entry: 2025-01-10 to
// 2025-03-31 is 80 days. The two décimos agree only because the pay chosen equals the SBU of 482.
// Vacation is 15 × 80 / 360 = 3.33… days at 482 / 30 each. The reserve fund is absent, not zero,
// while the bonus for complete years is listed at 0.00.
TEST(liquidacion_test, entry_inside_the_running_periods) {
  EntradaLiquidacion e{.sueldo = 482,
                       .fechaIngreso = "2025-01-10",
                       .fechaSalida = "2025-03-31",
                       .motivo = "despido_intempestivo"};
  const ResultadoLiquidacion r = calcularLiquidacion(e);
  const std::vector<Rubro> esperados{
      {"Décimo tercero proporcional", 107.11},  // 80 days from the entry
      {"Décimo cuarto proporcional", 107.11},
      {"Vacaciones no gozadas", 53.56},  // 3.33… days
      {"Indemnización por despido (Art. 188)", 1446.00},
      {"Bonificación por desahucio (Art. 185)", 0.00},
  };
  EXPECT_EQ(r.rubros, esperados);
  EXPECT_DOUBLE_EQ(r.total, 1713.78);

  // The 1 March start now falls after the entry, so the period decides and the count drops from 80
  // days to 30. The start used is the later of the two dates.
  e.region = "costa_galapagos";
  EXPECT_EQ(valorDe(calcularLiquidacion(e), kCuarto), 40.17);  // 30 days from 1 March
}

// The first year is 360 days of service, not a calendar year: in leap year 2024 it is used up on
// 26 December. Only the days past 360 earn the fund, and up to that point the line is left out
// instead of showing 0.00. Over 730 days the factor is (730 − 360) / 30 = 12.333…. Monthly payment
// removes the line whatever the length of service.
TEST(liquidacion_test, reserve_fund_starts_after_the_first_year) {
  const struct {
    std::string salida;  // entry 2024-01-01
    bool mensualizados;
    std::optional<double> fondos;
  } casos[] = {
      {"2024-12-26", false, std::nullopt},  // 360 days
      {"2024-12-27", false, 1.67},          // 361 days: 600 × 0.0833 × 1/30
      {"2025-12-31", false, 616.42},        // 730 days: 600 × 0.0833 × 12.333…
      {"2025-12-31", true, std::nullopt},
  };
  for (const auto& c : casos) {
    const EntradaLiquidacion e{.sueldo = 600,
                               .fechaIngreso = "2024-01-01",
                               .fechaSalida = c.salida,
                               .motivo = "renuncia",
                               .fondosMensualizados = c.mensualizados};
    EXPECT_EQ(valorDe(calcularLiquidacion(e), kFondos), c.fondos) << c.salida;
  }
}

// The two amounts count years differently. The compensation rounds a started year up, with a floor
// of 3 months and a cap of 25: one day past three years raises it from 1800 to 2400. The bonus
// counts complete years only and has no cap, so 35 full years pay 35 × 150 = 5250 while the
// compensation stops at 25 × 600 = 15000. After a single day of service the bonus is 0 but still
// listed.
TEST(liquidacion_test, dismissal_pays_three_months_up_to_three_years_then_one_per_year) {
  const struct {
    std::string ingreso, salida;
    double indemnizacion, bonificacion;
    std::string nota;
  } casos[] = {
      {"2022-01-10", "2025-01-10", 1800, 450,
       "Despido intempestivo (Art. 188): 3 remuneraciones (hasta 3 años de servicio), más la "
       "bonificación del Art. 185 (25% de la remuneración por cada año completo)."},
      {"2022-01-10", "2025-01-11", 2400, 450,
       "Despido intempestivo (Art. 188): 4 remuneraciones (1 por año, tope 25), más la "
       "bonificación del Art. 185 (25% de la remuneración por cada año completo)."},
      {"1990-01-01", "2025-06-30", 15000, 5250,  // 36 counted years, capped at 25
       "Despido intempestivo (Art. 188): 25 remuneraciones (1 por año, tope 25), más la "
       "bonificación del Art. 185 (25% de la remuneración por cada año completo)."},
      {"2025-06-01", "2025-06-02", 1800, 0,
       "Despido intempestivo (Art. 188): 3 remuneraciones (hasta 3 años de servicio), más la "
       "bonificación del Art. 185 (25% de la remuneración por cada año completo)."},
  };
  for (const auto& c : casos) {
    const ResultadoLiquidacion r = calcularLiquidacion({.sueldo = 600,
                                                        .fechaIngreso = c.ingreso,
                                                        .fechaSalida = c.salida,
                                                        .motivo = "despido_intempestivo"});
    EXPECT_EQ(valorDe(r, kIndemnizacion), c.indemnizacion) << c.ingreso << " → " << c.salida;
    EXPECT_EQ(valorDe(r, kBonificacion), c.bonificacion) << c.ingreso << " → " << c.salida;
    // The note on the cause comes first. It repeats the number of months paid, so it must change
    // together with the amount.
    EXPECT_EQ(r.notas.front(), c.nota);
  }
}

// Accrual is 15 days per 360 of service and stops at 15, however long the employment. It does not
// restart on the anniversary: leaving on 2030-01-01, exactly six years after entry, still yields
// the full 15 days. Days taken are then subtracted, with zero as the lower limit: (15 − 5.5) × 20
// = 190. A NaN count is read as none taken; carried into the subtraction it would turn the line
// and the total into NaN.
TEST(liquidacion_test, vacation_accrues_fifteen_days_over_the_last_year) {
  const struct {
    std::string salida;  // entry 2024-01-01, pay 600
    double gozados;
    double vacaciones;
  } casos[] = {
      {"2024-03-01", 0, 50.00},   // 60 days: 2.5 days owed at 20 a day
      {"2030-01-01", 0, 300.00},  // no seniority days beyond 15
      {"2030-01-01", 5.5, 190.00},
      {"2030-01-01", 40, 0.00},  // more taken than accrued: 0.00, still listed
      // A negative count is a slip, not days owed on top: 15 days at 20 = 300.00, not 900.00.
      {"2030-01-01", -30, 300.00},
      {"2030-01-01", -0.5, 300.00},
      {"2030-01-01", std::nan(""), 300.00},
  };
  for (const auto& c : casos) {
    const EntradaLiquidacion e{.sueldo = 600,
                               .fechaIngreso = "2024-01-01",
                               .fechaSalida = c.salida,
                               .motivo = "renuncia",
                               .diasVacacionesGozados = c.gozados};
    EXPECT_EQ(valorDe(calcularLiquidacion(e), kVacaciones), c.vacaciones) << c.salida;
  }
}

// Covers how cause, protection and trial period combine. Dismissal, desahucio and mutual agreement
// add the Art. 185 bonus, and only dismissal adds the Art. 188 compensation and a protection line.
// A trial period removes all of these for the dismissal and desahucio cases here. Protection that
// has no effect is explained in a note of its own, between the cause and the deadline, while an
// unknown protection such as "otra" adds neither line nor note.
TEST(liquidacion_test, cause_trial_period_and_protection_decide_lines_and_notes) {
  const struct {
    std::string motivo, proteccion;
    bool prueba;
    Conceptos extra;  // lines after the vacation and reserve-fund lines
    std::vector<std::string> notas;
  } casos[] = {
      {"despido_intempestivo",
       "ninguna",
       false,
       {std::string(kIndemnizacion), std::string(kBonificacion)},
       {"Despido intempestivo (Art. 188)", "Plazo"}},
      {"despido_intempestivo",
       "embarazo_lactancia",
       false,
       {std::string(kIndemnizacion), std::string(kBonificacion), std::string(kIneficaz)},
       {"Despido intempestivo (Art. 188)", "Maternidad/lactancia", "Plazo"}},
      {"despido_intempestivo",
       "dirigente_sindical",
       false,
       {std::string(kIndemnizacion), std::string(kBonificacion), std::string(kIneficaz)},
       {"Despido intempestivo (Art. 188)", "Dirigente sindical (Art. 187)", "Plazo"}},
      {"despido_intempestivo",
       "discapacidad",
       false,
       {std::string(kIndemnizacion), std::string(kBonificacion), std::string(kDiscapacidad)},
       {"Despido intempestivo (Art. 188)", "Persona con discapacidad o a cargo de una", "Plazo"}},
      {"despido_intempestivo",
       "otra",
       false,
       {std::string(kIndemnizacion), std::string(kBonificacion)},
       {"Despido intempestivo (Art. 188)", "Plazo"}},
      {"despido_intempestivo",
       "discapacidad",
       true,
       {},
       {"Período de prueba (primeros 90 días, Art. 15)",
        "La protección reforzada (despido ineficaz Art. 195.3 / discapacidad LOD Art. 51) solo se "
        "añade cuando hay un despido intempestivo fuera del período de prueba. Con la situación "
        "actual no se incluye esa indemnización especial.",
        "Plazo"}},
      {"desahucio", "ninguna", false, {std::string(kBonificacion)}, {"Desahucio", "Plazo"}},
      {"desahucio",
       "ninguna",
       true,
       {},
       {"Período de prueba (primeros 90 días, Art. 15)", "Plazo"}},
      {"desahucio",
       "embarazo_lactancia",
       true,
       {},
       {"Período de prueba (primeros 90 días, Art. 15)",
        "La protección reforzada (despido ineficaz Art. 195.3 / discapacidad LOD Art. 51) solo se "
        "añade cuando hay un despido intempestivo fuera del período de prueba. Con la situación "
        "actual no se incluye esa indemnización especial.",
        "Plazo"}},
      {"mutuo_acuerdo", "ninguna", false, {std::string(kBonificacion)}, {"Mutuo acuerdo", "Plazo"}},
      {"renuncia", "ninguna", false, {}, {"Renuncia voluntaria", "Plazo"}},
      {"renuncia",
       "discapacidad",
       false,
       {},
       {"Renuncia voluntaria",
        "La protección reforzada (despido ineficaz Art. 195.3 / discapacidad LOD Art. 51) solo se "
        "añade cuando hay un despido intempestivo fuera del período de prueba. Con la situación "
        "actual no se incluye esa indemnización especial.",
        "Plazo"}},
      // A cause outside the four counts as a resignation.
      {"jubilacion", "ninguna", false, {}, {"Renuncia voluntaria", "Plazo"}},
      {"", "ninguna", false, {}, {"Renuncia voluntaria", "Plazo"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo + " / " + c.proteccion + (c.prueba ? " / prueba" : ""));
    EntradaLiquidacion e = ejemplo();
    e.motivo = c.motivo;
    e.proteccion = c.proteccion;
    // The flag decides by itself and is not checked against the dates: these cases keep the 1203
    // days of service from ejemplo() and still count as a trial period.
    e.periodoPrueba = c.prueba;
    const ResultadoLiquidacion r = calcularLiquidacion(e);
    // These four lines appear in every case, because ejemplo() is past the first 360 days and has
    // nothing paid monthly. The table only needs to name what follows them.
    Conceptos esperados{std::string(kTercero), std::string(kCuarto), std::string(kVacaciones),
                        std::string(kFondos)};
    esperados.insert(esperados.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(conceptos(r), esperados);
    EXPECT_EQ(inicios(r), c.notas);
  }
}

// Twelve months of 600 make 7200 and eighteen make 10800. The amount comes on top of the
// compensation and the bonus and replaces neither, so the total is that of the worked example plus
// this line.
TEST(liquidacion_test, protection_lines_are_a_year_or_eighteen_months_of_pay) {
  const struct {
    std::string proteccion;
    std::string_view concepto;
    double valor;
  } casos[] = {
      {"embarazo_lactancia", kIneficaz, 7200},
      {"dirigente_sindical", kIneficaz, 7200},
      {"discapacidad", kDiscapacidad, 10800},
  };
  for (const auto& c : casos) {
    EntradaLiquidacion e = ejemplo();
    e.proteccion = c.proteccion;
    const ResultadoLiquidacion r = calcularLiquidacion(e);
    // The protection line comes last, after the bonus; a line added behind it in the engine would
    // make both checks read the wrong one.
    EXPECT_EQ(r.rubros.back().concepto, c.concepto);
    EXPECT_EQ(r.rubros.back().valor, c.valor);
    EXPECT_DOUBLE_EQ(r.total, 5351.96 + c.valor);
  }
}

// Monthly payment drops the two décimos and the reserve fund from the result altogether. Vacation
// has no such switch: the 15 days taken use up the 15 accrued and the line stays at 0.00, so the
// list is not empty.
TEST(liquidacion_test, everything_paid_monthly_leaves_one_zero_line) {
  const ResultadoLiquidacion r = calcularLiquidacion({.sueldo = 800,
                                                      .fechaIngreso = "2021-02-01",
                                                      .fechaSalida = "2025-05-20",
                                                      .motivo = "renuncia",
                                                      .decimosMensualizados = true,
                                                      .fondosMensualizados = true,
                                                      .diasVacacionesGozados = 15});
  EXPECT_EQ(r.rubros, (std::vector<Rubro>{{"Vacaciones no gozadas", 0.00}}));
  EXPECT_EQ(r.total, 0.0);
}

TEST(liquidacion_test, total_is_the_rounded_sum_of_rounded_lines) {
  // Lines are rounded one by one; the sum of doubles such as 351.67 + 445.85
  // is not exact, so the total is rounded again.
  for (const std::string salida : {"2025-06-30", "2024-11-03", "2023-07-19", "2025-12-31"}) {
    EntradaLiquidacion e = ejemplo();
    e.sueldo = 733.33;
    e.fechaSalida = salida;
    const ResultadoLiquidacion r = calcularLiquidacion(e);
    // Adding whole cents in an integer keeps the expected total exact, free of the error that
    // summing doubles would bring in.
    long centavos = 0;
    for (const auto& rubro : r.rubros) {
      // An amount in cents times 100 may miss the whole number by a last binary digit, hence the
      // comparison with tolerance here and lround on the next line instead of a cast, which could
      // cut off a cent.
      EXPECT_DOUBLE_EQ(rubro.valor * 100, std::round(rubro.valor * 100)) << rubro.concepto;
      centavos += std::lround(rubro.valor * 100);
    }
    EXPECT_DOUBLE_EQ(r.total, static_cast<double>(centavos) / 100) << salida;
  }
}

// Distinct texts matter because valorDe stops at the first match and would hide a second line of
// the same name. The upper limits follow from the rules: four basic lines, compensation, bonus and
// one protection line make 7; the cause, at most one protection note and the deadline make 3
// notes. The deadline is the last note in each combination.
TEST(liquidacion_test, line_texts_are_unique_and_notes_never_empty) {
  for (const std::string motivo :
       {"despido_intempestivo", "desahucio", "renuncia", "mutuo_acuerdo"}) {
    for (const std::string proteccion :
         {"ninguna", "embarazo_lactancia", "dirigente_sindical", "discapacidad"}) {
      EntradaLiquidacion e = ejemplo();
      e.motivo = motivo;
      e.proteccion = proteccion;
      const ResultadoLiquidacion r = calcularLiquidacion(e);
      const Conceptos c = conceptos(r);
      EXPECT_EQ(std::set<std::string>(c.begin(), c.end()).size(), c.size());
      EXPECT_LE(r.rubros.size(), 7u);
      EXPECT_GE(r.notas.size(), 2u);
      EXPECT_LE(r.notas.size(), 3u);
      EXPECT_TRUE(r.notas.back().starts_with("Plazo:"));
    }
  }
}

TEST(liquidacion_test, rates_come_from_the_table_passed_in) {
  // Works on a copy, so the rates used by the other tests stay as they are.
  TasasLegales tasas = kTasas;
  tasas.sbu = 500;
  // The rate is a percentage, not a fraction: 10 means 0.10, which gives 600 × 0.10 × 28.1 = 1686.
  tasas.fondosReserva = 10;
  const ResultadoLiquidacion r = calcularLiquidacion(ejemplo(), tasas);
  EXPECT_EQ(valorDe(r, kCuarto), 462.50);   // 500 × 333/360
  EXPECT_EQ(valorDe(r, kFondos), 1686.00);  // 600 × 0.10 × 28.1
}

// The table fixes which state wins when several apply. Pay above the limit is reported even with
// both dates empty, and two readable dates in the wrong order are reported even with no pay. A
// missing or unreadable date, or pay that is zero, negative or NaN, otherwise leaves the case
// incomplete. The limit of 1e12 is itself still accepted, and an exit on the day of entry is not.
TEST(liquidacion_test, screens_call_the_engine_only_for_a_complete_case) {
  const struct {
    EntradaLiquidacion entrada;
    EstadoEntrada esperado;
  } casos[] = {
      {ejemplo(), EstadoEntrada::completa},
      {{.sueldo = 0, .fechaIngreso = "2022-03-15", .fechaSalida = "2025-06-30"},
       EstadoEntrada::incompleta},
      {{.sueldo = -5, .fechaIngreso = "2022-03-15", .fechaSalida = "2025-06-30"},
       EstadoEntrada::incompleta},
      {{.sueldo = 600, .fechaIngreso = "", .fechaSalida = "2025-06-30"}, EstadoEntrada::incompleta},
      {{.sueldo = 600, .fechaIngreso = "2022-03-15", .fechaSalida = ""}, EstadoEntrada::incompleta},
      {{.sueldo = 600, .fechaIngreso = "2022-03-15", .fechaSalida = "mañana"},
       EstadoEntrada::incompleta},
      {{.sueldo = 600, .fechaIngreso = "2025-06-30", .fechaSalida = "2025-06-30"},
       EstadoEntrada::salidaNoPosterior},
      {{.sueldo = 600, .fechaIngreso = "2025-06-30", .fechaSalida = "2022-03-15"},
       EstadoEntrada::salidaNoPosterior},
      // The date error shows even before the pay is typed.
      {{.sueldo = 0, .fechaIngreso = "2025-06-30", .fechaSalida = "2025-06-01"},
       EstadoEntrada::salidaNoPosterior},
      // Pay past any real amount: no figure would be right.
      {{.sueldo = 1e12, .fechaIngreso = "2022-03-15", .fechaSalida = "2025-06-30"},
       EstadoEntrada::completa},
      {{.sueldo = 1.000001e12, .fechaIngreso = "2022-03-15", .fechaSalida = "2025-06-30"},
       EstadoEntrada::sueldoFueraDeRango},
      {{.sueldo = 1e306, .fechaIngreso = "", .fechaSalida = ""}, EstadoEntrada::sueldoFueraDeRango},
      {{.sueldo = std::numeric_limits<double>::infinity(),
        .fechaIngreso = "2022-03-15",
        .fechaSalida = "2025-06-30"},
       EstadoEntrada::sueldoFueraDeRango},
      {{.sueldo = std::numeric_limits<double>::quiet_NaN(),
        .fechaIngreso = "2022-03-15",
        .fechaSalida = "2025-06-30"},
       EstadoEntrada::incompleta},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(estadoEntrada(c.entrada), c.esperado)
        << c.entrada.sueldo << " " << c.entrada.fechaIngreso << " " << c.entrada.fechaSalida;
  }
}

// The engine is called here without estadoEntrada in front of it, so it has to cope with pay that
// the check would turn away. Only finiteness is required; which finite figure replaces an overflow
// is not fixed by this test.
TEST(liquidacion_test, no_amount_is_ever_infinite_or_nan) {
  for (const double sueldo :
       {1e306, 1e307, 1.7e308, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(sueldo);
    EntradaLiquidacion e = ejemplo();
    e.sueldo = sueldo;
    // Adds the line with the largest multiple, 18 months, so overflow comes early: 1e307 × 18 is
    // already beyond the largest double, about 1.8e308.
    e.proteccion = "discapacidad";
    const ResultadoLiquidacion r = calcularLiquidacion(e);
    for (const Rubro& rubro : r.rubros) EXPECT_TRUE(std::isfinite(rubro.valor)) << rubro.concepto;
    EXPECT_TRUE(std::isfinite(r.total));
  }
  // Below the overflow the figures stay as large as they are: 1e306 × 4 months.
  EntradaLiquidacion e = ejemplo();
  // The line is 4e306, which fits in a double, but multiplying it by 100 to round to cents would
  // not. The amount must therefore survive rounding unchanged and not be treated as an overflow.
  e.sueldo = 1e306;
  EXPECT_EQ(valorDe(calcularLiquidacion(e), kIndemnizacion), e.sueldo * 4);
}

// Without a valid period the engine still answers, and the shape of the result stays predictable:
// the décimos, the vacation and the bonus are listed at 0.00, and the reserve fund is left out
// because no day lies beyond the first 360. Two readable dates in the wrong order and text that is
// no date end up the same way.
TEST(liquidacion_test, reversed_or_unreadable_dates_give_zero_proportional_lines) {
  for (const auto& [ingreso, salida] : std::vector<std::pair<std::string, std::string>>{
           {"2025-06-30", "2022-03-15"}, {"hola", "2025-06-30"}, {"", ""}, {"2025-06-30", "x"}}) {
    EntradaLiquidacion e = ejemplo();
    e.fechaIngreso = ingreso;
    e.fechaSalida = salida;
    const ResultadoLiquidacion r = calcularLiquidacion(e);
    EXPECT_EQ(valorDe(r, kTercero), 0.0) << ingreso << " → " << salida;
    EXPECT_EQ(valorDe(r, kCuarto), 0.0);
    EXPECT_EQ(valorDe(r, kVacaciones), 0.0);
    EXPECT_EQ(valorDe(r, kFondos), std::nullopt);
    EXPECT_EQ(valorDe(r, kBonificacion), 0.0);
    EXPECT_EQ(r.tiempo, TiempoServicio{});
  }
}

TEST(liquidacion_test, cause_labels_for_screens_and_documents) {
  const struct {
    std::string valor, pdf;
  } casos[] = {
      {"despido_intempestivo", "Despido intempestivo"},
      {"desahucio", "Desahucio"},
      {"renuncia", "Renuncia voluntaria"},
      {"mutuo_acuerdo", "Mutuo acuerdo"},
      {"jubilacion", "jubilacion"},
  };
  // An unknown cause comes back as its own code. The calculation treats the same value
  // differently, as a resignation, so the label and the note on the cause can differ for it.
  for (const auto& c : casos) EXPECT_EQ(etiquetaMotivoPdf(c.valor), c.pdf);

  std::vector<std::string> pantalla;
  for (const auto& m : motivosSalida()) pantalla.emplace_back(m.pantalla);
  // Checks the order of the causes along with their texts. The screen wording is separate from the
  // document wording: desahucio carries an explanation in brackets only on screen.
  EXPECT_EQ(pantalla,
            (std::vector<std::string>{"Despido intempestivo", "Desahucio (renuncia con aviso)",
                                      "Renuncia voluntaria", "Mutuo acuerdo"}));
  // Region and protection are read by position, so inserting or reordering entries in those lists
  // breaks these checks even when the labels are unchanged.
  EXPECT_EQ(regiones()[1].etiqueta, "Costa / Galápagos");
  EXPECT_EQ(protecciones()[3].etiqueta, "Persona con discapacidad (o a cargo)");
}

}  // namespace
}  // namespace ventola
