/*
 * Exercises the cash-book functions on small in-memory lists: filtering by month, totals, the
 * month label, the CSV text and its file name, the check made before adding, and the JSON record
 * built for a movement. Many of the tests walk a table of inputs and expected results in a loop.
 * mov builds the records, and conceptos reduces a filtered list to its concepts for comparison.
 * The tests share no state, so their order does not matter.
 */
#include "ventola/caja.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ventola/numeros.hpp"

namespace ventola {
namespace {

// The values are matched to Movimiento by position, and three of them are strings, so two swapped
// arguments would still compile and only show up as a wrong result.
Movimiento mov(std::string tipo, std::string fecha, std::string concepto, double monto) {
  return {std::move(tipo), std::move(fecha), std::move(concepto), monto};
}

// Comparing concepts in list order checks which records survived and how they were sorted in one
// go. This needs a distinct concept for each record in the test data.
std::vector<std::string> conceptos(const std::vector<Movimiento>& lista) {
  std::vector<std::string> c;
  for (const auto& m : lista) c.push_back(m.concepto);
  return c;
}

TEST(caja_test, month_filter_keeps_the_month_latest_date_first_ties_in_stored_order) {
  // Stored order is newest record first.
  const std::vector<Movimiento> guardados{
      mov("gasto", "2026-03-05", "tarde", 1),      mov("ingreso", "2026-04-01", "abril", 1),
      mov("ingreso", "2026-03-05", "mañana", 1),   mov("gasto", "2026-03-20", "día 20", 1),
      mov("ingreso", "2025-03-31", "otro año", 1), mov("gasto", "", "sin fecha", 1),
      mov("gasto", "2026-03-01", "primero", 1)};
  // The filter works as a prefix of the date: "2026" takes the whole year and "" keeps even the
  // undated record, which sorts last. For "2026-03", day 20 leads, then "tarde" stays ahead of
  // "mañana" because both are dated the 5th and "tarde" is stored first.
  const struct {
    std::string filtro;
    std::vector<std::string> esperado;
  } casos[] = {
      {"2026-03", {"día 20", "tarde", "mañana", "primero"}},
      {"2026-04", {"abril"}},
      {"2026-05", {}},
      {"2026", {"abril", "día 20", "tarde", "mañana", "primero"}},
      {"", {"abril", "día 20", "tarde", "mañana", "primero", "otro año", "sin fecha"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.filtro);
    EXPECT_EQ(conceptos(movimientosDelMes(guardados, c.filtro)), c.esperado);
  }
}

// Only the exact text "ingreso" counts as income, so "" with 3 and "Ingreso" with 4 give 7 of
// expenses. In the last case the records pass through leerMovimiento first, and of the seven
// amounts just the text "12.5" adds anything.
TEST(caja_test, totals_round_to_cents_and_count_unreadable_amounts_as_zero) {
  const struct {
    const char* nombre;
    std::vector<Movimiento> movimientos;
    TotalesCaja esperado;
  } casos[] = {
      {"ejemplo de marzo",
       {mov("ingreso", "2026-03-01", "a", 100.10), mov("gasto", "2026-03-02", "b", 30.05),
        mov("gasto", "2026-03-03", "c", 20.02)},
       {100.10, 50.07, 50.03}},
      {"vacío", {}, {0, 0, 0}},
      {"balance negativo",
       {mov("ingreso", "x", "a", 5), mov("gasto", "x", "b", 12.5)},
       {5, 12.5, -7.5}},
      // The balance comes from the unrounded sums: 0.004 + 0.004 − 0 rounds to 0.01.
      {"balance sin redondear",
       {mov("ingreso", "x", "a", 0.004), mov("ingreso", "x", "b", 0.004),
        mov("gasto", "x", "c", 0)},
       {0.01, 0, 0.01}},
      {"tipo desconocido es gasto",
       {mov("", "x", "a", 3), mov("Ingreso", "x", "b", 4)},
       {0, 7, -7}},
      {"montos ilegibles",
       {leerMovimiento(Json::parse(R"({"tipo":"ingreso","monto":"abc"})")),
        leerMovimiento(Json::parse(R"({"tipo":"ingreso","monto":"12.5"})")),
        leerMovimiento(Json::parse(R"({"tipo":"ingreso"})")),
        leerMovimiento(Json::parse(R"({"tipo":"gasto","monto":null})")),
        leerMovimiento(Json::parse(R"({"tipo":"gasto","monto":"1e400"})")),
        leerMovimiento(Json::parse(R"({"tipo":"gasto","monto":[1]})")),
        leerMovimiento(Json::parse(R"({"tipo":"gasto","monto":"1,5 dólares"})"))},
       {12.5, 0, 12.5}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const TotalesCaja t = calcularTotales(c.movimientos);
    EXPECT_DOUBLE_EQ(t.ingresos, c.esperado.ingresos);
    EXPECT_DOUBLE_EQ(t.gastos, c.esperado.gastos);
    EXPECT_DOUBLE_EQ(t.balance, c.esperado.balance);
  }
}

// Months count from 1 here, and a label needs a two-digit month from 01 to 12. Other texts come
// back unchanged, so "2026-3" is not padded into March.
TEST(caja_test, month_label_names_the_month_or_keeps_the_text) {
  const std::pair<std::string, std::string> casos[] = {{"2026-03", "Marzo 2026"},
                                                       {"2026-01", "Enero 2026"},
                                                       {"1999-12", "Diciembre 1999"},
                                                       {"2026-09", "Septiembre 2026"},
                                                       {"", ""},
                                                       {"2026-13", "2026-13"},
                                                       {"2026-00", "2026-00"},
                                                       {"2026", "2026"},
                                                       {"2026-3", "2026-3"}};
  for (const auto& [filtro, esperado] : casos) EXPECT_EQ(etiquetaMes(filtro), esperado) << filtro;
}

TEST(caja_test, csv_quotes_every_cell_and_doubles_quotes) {
  const std::vector<Movimiento> mes{mov("ingreso", "2026-03-20", "Venta, \"mayorista\"", 12.5),
                                    mov("gasto", "2026-03-02", "Línea 1\nlínea 2", 1234567.891),
                                    mov("gasto", "2026-03-01", "", 0.1)};
  // The text starts with the UTF-8 byte order mark, which lets spreadsheet programs recognise the
  // accents. A line break inside a cell stays as it is, protected by the quotes, and the last row
  // has no line break after it.
  const std::string esperado =
      "\xEF\xBB\xBF"
      "\"Fecha\",\"Tipo\",\"Concepto\",\"Monto\"\n"
      "\"2026-03-20\",\"ingreso\",\"Venta, \"\"mayorista\"\"\",\"12.5\"\n"
      "\"2026-03-02\",\"gasto\",\"Línea 1\nlínea 2\",\"1234567.891\"\n"
      "\"2026-03-01\",\"gasto\",\"\",\"0.1\"";
  EXPECT_EQ(csvCaja(mes), esperado);
  // An empty month still gives the mark and the header row, again without a final line break.
  EXPECT_EQ(csvCaja({}), "\xEF\xBB\xBF\"Fecha\",\"Tipo\",\"Concepto\",\"Monto\"");
}

TEST(caja_test, csv_amounts_are_plain_numbers_as_typed) {
  const std::pair<double, std::string> casos[] = {
      {12.5, "12.5"}, {482, "482"}, {0.3, "0.3"}, {100.10, "100.1"}, {-7, "-7"}};
  for (const auto& [monto, esperado] : casos) {
    const std::vector<Movimiento> uno{mov("ingreso", "2026-03-01", "x", monto)};
    // The expected ending includes the comma and both quotes, so the whole last cell must match:
    // "2.5" could not pass for "12.5". It relies on the amount being the last column.
    EXPECT_TRUE(csvCaja(uno).ends_with(",\"" + esperado + "\"")) << esperado;
  }
}

TEST(caja_test, csv_amounts_read_as_javascript_writes_them) {
  // Cents, whole amounts, sub-cent and huge ones, negatives and near ties.
  std::vector<double> montos{0.0,  -0.0, 1e11 + 0.07, 999999999999.99, 1e12,  2e12 + 0.5, 0.001,
                             1e-7, 1e21, 5e-324,      0.1 + 0.2,       1.005, 99.995};
  // From -200.00 up to 1999.96 in steps of 7 cents; dividing an integer avoids the drift of adding
  // 0.07 repeatedly.
  for (int c = -20000; c <= 200000; c += 7) montos.push_back(c / 100.0);
  // Multiples of about 12.3456789, which bring in amounts with more decimals than cents.
  for (int c = 1; c < 5000; ++c) montos.push_back(c * 12345.6789 / 1000);
  for (double monto : montos) {
    const std::vector<Movimiento> uno{mov("ingreso", "2026-03-01", "x", monto)};
    EXPECT_TRUE(csvCaja(uno).ends_with(",\"" + textoNumero(monto) + "\""))
        << textoNumero(monto) << " " << csvCaja(uno);
  }
}

// In these cases digits and hyphens survive, while dots, slashes, backslashes and letters drop
// out, so the filter cannot add a folder or another extension to the name.
TEST(caja_test, csv_name_carries_the_month_and_nothing_a_path_could_use) {
  const std::pair<std::string, std::string> casos[] = {{"2026-03", "caja-2026-03.csv"},
                                                       {"", "caja-.csv"},
                                                       {"../../etc/x", "caja-.csv"},
                                                       {"2026-03/..\\a", "caja-2026-03.csv"}};
  for (const auto& [filtro, esperado] : casos) EXPECT_EQ(nombreCsv(filtro), esperado) << filtro;
}

// One cent is enough, but there is also an upper limit, which 1e13 exceeds. NaN has its own row
// because every ordering comparison with it is false: a check that only refused amounts <= 0 would
// let it in.
TEST(caja_test, adding_needs_a_concept_a_date_and_real_money) {
  const struct {
    const char* concepto;
    double monto;
    const char* fecha;
    bool esperado;
  } casos[] = {
      {"Venta", 10, "2026-03-01", true},
      {"Venta", 0.01, "2026-03-01", true},
      {"", 10, "2026-03-01", false},
      {"Venta", 0, "2026-03-01", false},
      {"Venta", -5, "2026-03-01", false},
      {"Venta", 10, "", false},
      {"Venta", 1e13, "2026-03-01", false},
      {"Venta", std::numeric_limits<double>::infinity(), "2026-03-01", false},
      {"Venta", std::numeric_limits<double>::quiet_NaN(), "2026-03-01", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(puedeAgregar(c.concepto, c.monto, c.fecha), c.esperado)
        << c.concepto << " " << c.monto << " " << c.fecha;
  }
}

TEST(caja_test, record_keeps_fields_in_order_with_the_amount_as_a_number) {
  // The input has its keys in another order, an old id and an unknown key. Comparing the written
  // text checks that the order is fixed, "viejo" gives way to "m-1" and "extra" is dropped.
  const Json r = registroMovimiento(
      Json::parse(R"({"monto":"12.50","concepto":"Venta","fecha":"2026-03-01","tipo":"gasto",
                      "id":"viejo","extra":1})"),
      "m-1");
  EXPECT_EQ(escribirJson(r),
            R"({"tipo":"gasto","fecha":"2026-03-01","concepto":"Venta","monto":12.5,"id":"m-1"})");
  // With no form at all the type defaults to income, unlike calcularTotales, which counts an empty
  // type as an expense.
  EXPECT_EQ(registroMovimiento(nullptr, "m-2")["tipo"], "ingreso");
  EXPECT_EQ(registroMovimiento(nullptr, "m-2")["monto"], 0);
}

}  // namespace
}  // namespace ventola
