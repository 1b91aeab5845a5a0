/*
 * Checks the payroll calculation calcularRol(), from its input to the earning lines, deductions,
 * net pay and employer provisions. The parameterised cases fix complete results, and the single
 * tests after them change one thing at a time: the reserve fund, the rates table, the JSON the
 * input came from. The rest covers the helpers around the calculation: the readiness check, the
 * month label, and the readers that take input, rates and results from JSON. Line amounts are
 * expected rounded to cents.
 */
#include "ventola/rol.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ventola/redaccion.hpp"

namespace ventola {
namespace {

using Lineas = std::vector<Rubro>;

// One input with its complete expected result. nombre becomes part of the test's name, so it must
// be unique among the cases and hold only letters, digits and underscores.
struct CasoRol {
  const char* nombre;
  EntradaRol entrada;
  Lineas ingresos;
  double totalIngresos;
  Lineas deducciones;
  double totalDeducciones;
  double neto;
  Lineas provisiones;
};

// Holds no state; it only gives TEST_P its parameter type. The instances are registered as
// casos/rol_test, so the plain TEST(rol_test, ...) cases below form a separate suite despite the
// shared name.
class rol_test : public ::testing::TestWithParam<CasoRol> {};

// Whole vectors are compared, so a missing, extra or swapped line fails as well as a wrong amount.
// The lone doubles use EXPECT_DOUBLE_EQ, which tolerates a few units in the last place; a
// difference such as 532 − 150.27 need not equal the literal 381.73 bit for bit.
TEST_P(rol_test, lines_totals_and_provisions) {
  const CasoRol& c = GetParam();
  const ResultadoRol r = calcularRol(c.entrada);
  EXPECT_EQ(r.ingresos, c.ingresos);
  EXPECT_DOUBLE_EQ(r.totalIngresos, c.totalIngresos);
  EXPECT_EQ(r.deducciones, c.deducciones);
  EXPECT_DOUBLE_EQ(r.totalDeducciones, c.totalDeducciones);
  EXPECT_DOUBLE_EQ(r.neto, c.neto);
  EXPECT_EQ(r.provisiones, c.provisiones);
}

// Together the cases show which lines are conditional. Overtime, other earnings, advances, other
// discounts and the reserve fund are left out when zero or off, while the salary, the IESS
// contributions, both décimos and the vacation line stay even at 0. The designated initialisers
// must follow the member order of EntradaRol; members left out keep their defaults.
INSTANTIATE_TEST_SUITE_P(
    casos, rol_test,
    ::testing::Values(
        CasoRol{"worked_example",
                {.sueldo = 482, .horasExtra = 50, .anticipos = 100, .fondosReserva = true},
                {{"Sueldo", 482}, {"Horas extra", 50}},
                532,
                {{"Aporte IESS (9.45%)", 50.27},  // 532 × 0.0945 = 50.274
                 {"Anticipos", 100}},
                150.27,
                381.73,
                {{"Décimo tercero", 44.33},                 // 532 / 12 = 44.333
                 {"Décimo cuarto", 40.17},                  // 482 / 12 = 40.1667
                 {"Fondos de reserva (8.33%)", 44.32},      // 532 × 8.33 / 100 = 44.3156
                 {"Aporte patronal IESS (11.15%)", 59.32},  // 532 × 11.15 / 100 = 59.318
                 {"Vacaciones", 22.17}}},                   // 532 / 24 = 22.1667
        CasoRol{"default_form",
                {},
                {{"Sueldo", 0}},
                0,
                {{"Aporte IESS (9.45%)", 0}},
                0,
                0,
                {{"Décimo tercero", 0},
                 {"Décimo cuarto", 40.17},  // on the basic salary, whatever the pay
                 {"Aporte patronal IESS (11.15%)", 0},
                 {"Vacaciones", 0}}},
        CasoRol{"pay_only",
                {.sueldo = 1000},
                {{"Sueldo", 1000}},
                1000,
                {{"Aporte IESS (9.45%)", 94.50}},
                94.50,
                905.50,
                {{"Décimo tercero", 83.33},  // 1000 / 12
                 {"Décimo cuarto", 40.17},
                 {"Aporte patronal IESS (11.15%)", 111.50},
                 {"Vacaciones", 41.67}}},  // 1000 / 24 = 41.6667
        CasoRol{"advances_above_pay_give_a_negative_net",
                {.sueldo = 100, .anticipos = 200},
                {{"Sueldo", 100}},
                100,
                {{"Aporte IESS (9.45%)", 9.45}, {"Anticipos", 200}},
                209.45,
                -109.45,  // 100 − 209.45
                {{"Décimo tercero", 8.33},
                 {"Décimo cuarto", 40.17},
                 {"Aporte patronal IESS (11.15%)", 11.15},
                 {"Vacaciones", 4.17}}},
        CasoRol{"every_line_present",
                {.sueldo = 482,
                 .horasExtra = 30.13,
                 .otrosIngresos = 20,
                 .anticipos = 50,
                 .otrosDescuentos = 10.5},
                {{"Sueldo", 482}, {"Horas extra", 30.13}, {"Otros ingresos", 20}},
                532.13,
                // 532.13 × 0.0945 = 50.286: the contribution counts overtime and other earnings
                {{"Aporte IESS (9.45%)", 50.29}, {"Anticipos", 50}, {"Otros descuentos", 10.5}},
                110.79,
                421.34,
                {{"Décimo tercero", 44.34},  // 532.13 / 12 = 44.344
                 {"Décimo cuarto", 40.17},
                 {"Aporte patronal IESS (11.15%)", 59.33},  // 59.332
                 {"Vacaciones", 22.17}}}),                  // 22.172
    [](const auto& info) { return std::string(info.param.nombre); });

// The fund is inserted between Décimo cuarto and the employer's contribution, not appended, so
// code that reads provisions by index sees the later lines move by one when it is switched on.
TEST(rol_test, reserve_fund_is_the_third_provision) {
  const ResultadoRol sin = calcularRol({.sueldo = 1000});
  const ResultadoRol con = calcularRol({.sueldo = 1000, .fondosReserva = true});
  ASSERT_EQ(con.provisiones.size(), sin.provisiones.size() + 1);
  EXPECT_EQ(con.provisiones[1].concepto, "Décimo cuarto");
  EXPECT_EQ(con.provisiones[2], (Rubro{"Fondos de reserva (8.33%)", 83.30}));  // 1000 × 8.33 / 100
  EXPECT_EQ(con.provisiones[3].concepto, "Aporte patronal IESS (11.15%)");
  // Provisions are the employer's cost: the employee's pay does not change.
  EXPECT_DOUBLE_EQ(con.neto, sin.neto);
}

// The second argument replaces kTasas for this one call, and both the percentage in the label and
// the amount must follow it: 1000 × 10 / 100 = 100 and 1000 × 12.5 / 100 = 125. Décimo tercero and
// Vacaciones depend on no rate, so they keep the 1000 / 12 and 1000 / 24 of the pay_only case.
TEST(rol_test, labels_and_amounts_follow_the_rates_table) {
  TasasLegales tasas = kTasas;
  tasas.sbu = 500;
  tasas.iessPersonal = 10;
  tasas.iessPatronal = 12.5;
  tasas.fondosReserva = 8;
  const ResultadoRol r = calcularRol({.sueldo = 1000, .fondosReserva = true}, tasas);
  EXPECT_EQ(r.deducciones, (Lineas{{"Aporte IESS (10%)", 100}}));
  EXPECT_EQ(r.provisiones, (Lineas{{"Décimo tercero", 83.33},
                                   {"Décimo cuarto", 41.67},  // 500 / 12
                                   {"Fondos de reserva (8%)", 80},
                                   {"Aporte patronal IESS (12.5%)", 125},
                                   {"Vacaciones", 41.67}}));
}

// Same input as the advances_above_pay case: the net is not clamped at zero on its way to the
// printed text.
TEST(rol_test, negative_net_prints_with_the_sign_after_the_dollar) {
  EXPECT_EQ(textoDinero(calcularRol({.sueldo = 100, .anticipos = 200}).neto), "$ -109.45");
}

// Each record goes through leerJson(), leerEntradaRol() and calcularRol(), and the net reveals how
// the members were read. A salary of 1000 gives 1000 − 94.50 = 905.50; a missing or unusable one
// counts as 0 and gives 0.
TEST(rol_test, reads_any_record_without_failing) {
  struct Caso {
    const char* registro;
    double neto;
  };
  const std::vector<Caso> casos{
      {R"({"sueldo": "1000"})", 905.50},                     // a text for a number
      {R"({"sueldo": " 1000 ", "anticipos": "1,5"})", 904},  // a decimal comma: 905.50 - 1.50
      {R"({})", 0},                                          // every member missing
      {R"([1, 2])", 0},                                      // not an object
      {R"({"sueldo": null, "horasExtra": {"a": 1}})", 0},    // members of the wrong kind
      {R"({"sueldo": 1000, "desconocido": 5, "proteccion": "x"})", 905.50},  // extra keys
  };
  for (const Caso& c : casos) {
    const auto json = leerJson(c.registro);
    // The records are all valid JSON, only with unexpected content, so parsing must succeed; the
    // ASSERT also guards the dereference below.
    ASSERT_TRUE(json) << c.registro;
    EXPECT_DOUBLE_EQ(calcularRol(leerEntradaRol(*json)).neto, c.neto) << c.registro;
  }
  // These members leave no trace in the net, so they are checked on the struct itself.
  const EntradaRol e = leerEntradaRol(*leerJson(
      R"({"empresa": "Tienda", "empleado": 7, "fondosReserva": "true", "periodo": null})"));
  EXPECT_EQ(e.empresa, "Tienda");
  EXPECT_EQ(e.empleado, "7");     // as the form would show it
  EXPECT_FALSE(e.fondosReserva);  // only the value true is yes
  EXPECT_EQ(e.periodo, "");
}

// Name and pay are both required, and one cent is already enough pay. calcularRol() does not
// depend on this check: the default_form case computes a result for an entirely empty input.
TEST(rol_test, ready_needs_a_name_and_a_pay_above_zero) {
  EXPECT_FALSE(rolListo({}));
  EXPECT_FALSE(rolListo({.empleado = "Ana"}));
  EXPECT_FALSE(rolListo({.sueldo = 482}));
  EXPECT_FALSE(rolListo({.empleado = "Ana", .sueldo = -1}));
  EXPECT_TRUE(rolListo({.empleado = "Ana", .sueldo = 0.01}));
}

// Months count from 1 to 12; a month outside that range gives an empty text instead of wrapping
// round.
TEST(rol_test, period_names_the_month_capitalised) {
  EXPECT_EQ(periodoDeMes(7, 2026), "Julio 2026");
  EXPECT_EQ(periodoDeMes(1, 2027), "Enero 2027");
  EXPECT_EQ(periodoDeMes(9, 2026), "Septiembre 2026");
  EXPECT_EQ(periodoDeMes(13, 2026), "");
  EXPECT_EQ(periodoDeMes(0, 2026), "");
}

// A rate may arrive as text, as "500" does here. Each absent rate falls back on its own, and a
// value that is not an object leaves the table in force.
TEST(rol_test, rates_read_from_a_passed_table) {
  const TasasLegales t = leerTasas(*leerJson(R"({"sbu": "500", "iessPersonal": 10})"));
  EXPECT_DOUBLE_EQ(t.sbu, 500);
  EXPECT_DOUBLE_EQ(t.iessPersonal, 10);
  EXPECT_DOUBLE_EQ(t.iessPatronal, kTasas.iessPatronal);  // absent: the table in force
  EXPECT_DOUBLE_EQ(leerTasas(*leerJson("3")).sbu, kTasas.sbu);
}

// Writes the result with resultadoRolJson() and reads it back, so a member renamed on one side
// only shows up here.
TEST(rol_test, result_survives_its_json) {
  const ResultadoRol r = calcularRol({.sueldo = 482, .horasExtra = 50, .fondosReserva = true});
  const ResultadoRol vuelta = leerResultadoRol(resultadoRolJson(r));
  EXPECT_EQ(vuelta.ingresos, r.ingresos);
  EXPECT_EQ(vuelta.deducciones, r.deducciones);
  EXPECT_EQ(vuelta.provisiones, r.provisiones);
  EXPECT_DOUBLE_EQ(vuelta.neto, r.neto);
  EXPECT_DOUBLE_EQ(vuelta.totalIngresos, r.totalIngresos);
  EXPECT_DOUBLE_EQ(vuelta.totalDeducciones, r.totalDeducciones);
  // A number where a list belongs reads as an empty list, not as an error.
  EXPECT_TRUE(leerResultadoRol(*leerJson(R"({"ingresos": 5})")).ingresos.empty());
}

}  // namespace
}  // namespace ventola
