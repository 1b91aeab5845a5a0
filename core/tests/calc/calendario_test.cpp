/*
 * Exercises the tax and holiday calendar, from the due day given by a ninth digit to the JSON
 * handed out for a month view. Holiday data flows in one direction: dated records are grouped by
 * name and month, the groups are turned into one view per month with its grid of cells, and the
 * views are written as JSON. Record dates count months from 1, while groups, grids and views count
 * them from 0. The built-in 2026 list stands in when no usable records arrive for that year.
 */
#include "ventola/calc/calendario.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ventola/json.hpp"

namespace ventola {
namespace {

// n blanks, then the days 1 to `dias`.
std::vector<int> mes(int blancos, int dias) {
  // Zero can mark a blank because real days start at 1. The count must not be negative, since the
  // cast would turn it into an enormous size.
  std::vector<int> celdas(static_cast<std::size_t>(blancos), 0);
  // The list ends at the last day, so comparing with it also requires that celdasMes adds no
  // blanks after the month: mes(3, 29) has 32 cells.
  for (int d = 1; d <= dias; ++d) celdas.push_back(d);
  return celdas;
}

// Digits 1 to 9 give 8 + 2 × digit, so 9 falls on the 26th, and 0 comes last with the 28th. The
// INT_MIN and INT_MAX rows matter because applying that formula before checking the range would
// overflow an int.
TEST(calendario_test, due_day_for_every_ninth_digit) {
  const struct {
    int noveno, dia;
  } casos[] = {
      {1, 10},
      {2, 12},
      {3, 14},
      {4, 16},
      {5, 18},
      {6, 20},
      {7, 22},
      {8, 24},
      {9, 26},
      {0, 28},
      // Not a digit: the choice's default, 1.
      {10, 10},
      {-1, 10},
      {INT_MIN, 10},
      {INT_MAX, 10},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(diaVencimiento(c.noveno), c.dia) << c.noveno;
    EXPECT_EQ(textoVencimiento(c.noveno).dia, "día " + std::to_string(c.dia)) << c.noveno;
  }
  EXPECT_EQ(textoVencimiento(0),
            (TextoVencimiento{"Tu declaración mensual (IVA y retenciones) vence hasta el", "día 28",
                              "del mes siguiente."}));
}

// The number of blanks is the distance of the 1st from Monday: 1 February 2024 is a Thursday,
// hence three. A month outside 0 to 11 gives an empty list rather than rolling into the
// neighbouring year.
TEST(calendario_test, month_cells_start_on_monday) {
  const struct {
    int anio, mes;
    std::vector<int> celdas;
  } casos[] = {
      {2028, 1, mes(1, 29)},   // 1 Feb 2028 is a Tuesday; leap year
      {2024, 1, mes(3, 29)},   // a Thursday; leap year
      {2000, 1, mes(1, 29)},   // divisible by 400: leap
      {2100, 1, mes(0, 28)},   // divisible by 100 only: not leap; a Monday
      {2026, 1, mes(6, 28)},   // 1 Feb 2026 is a Sunday: six blanks
      {2026, 5, mes(0, 30)},   // 1 June 2026 is a Monday: none
      {2026, 11, mes(1, 31)},  // December: the next month is in the next year
      {2027, 0, mes(4, 31)},   // a Friday
      {1970, 0, mes(3, 31)},   // day 0 of the day count, a Thursday
      {1, 0, mes(0, 31)},      // proleptic Gregorian: 1 January of year 1 is a Monday
      {2026, 12, {}},          // months count from 0: 12 is no month
      {2026, -1, {}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(celdasMes(c.anio, c.mes), c.celdas) << c.anio << "-" << c.mes;
  }
  // Extreme years neither overflow nor lose the month's shape.
  for (int anio : {INT_MIN, INT_MAX, -1'000'000'000, 0}) {
    // Only the shape is checked for these years, not the weekday: 31 real days and at most 6
    // blanks before them, so 37 cells or fewer.
    const auto celdas = celdasMes(anio, 0);
    EXPECT_EQ(std::count_if(celdas.begin(), celdas.end(), [](int c) { return c > 0; }), 31);
    EXPECT_LT(celdas.size(), 31u + 7u);
  }
}

// The names are matched by words found within them, in Spanish or English, and "calendar-check" is
// the fallback. Lower-casing has to handle the two-byte "Ñ" of UTF-8, which a byte-by-byte ASCII
// conversion would leave as it is.
TEST(calendario_test, holiday_icons_by_name) {
  const struct {
    std::string nombre;
    std::string_view icono;
  } casos[] = {
      {"Año Nuevo", "party-popper"},
      {"AÑO NUEVO", "party-popper"},  // lower-cased, accents included
      {"GOOD FRIDAY", "cross"},       // plain ASCII lowered too
      {"New Year's Day", "party-popper"},
      {"Carnaval", "drama"},
      {"Viernes Santo", "cross"},
      {"Good Friday", "cross"},
      {"Día del Trabajo", "hard-hat"},
      {"Labour Day", "hard-hat"},
      {"Día de los Difuntos", "flower"},
      {"All Souls' Day", "flower"},
      {"Navidad", "gift"},
      {"Christmas Day", "gift"},
      {"Batalla de Pichincha", "flag"},
      {"Primer Grito de Independencia", "flag"},
      {"Independencia de Cuenca", "flag"},
      {"Fundación de Quito", "calendar-check"},
      {"", "calendar-check"},
      // First rule wins: "santo" comes before "independencia".
      {"Santo de la Independencia", "cross"},
  };
  for (const auto& c : casos) EXPECT_EQ(iconoFeriado(c.nombre), c.icono) << c.nombre;
}

TEST(calendario_test, built_in_holidays) {
  const auto& lista = feriadosIncluidos();
  ASSERT_EQ(lista.size(), 10u);
  std::set<int> meses;
  for (const auto& g : lista) {
    // The built-in icons are the ones their names would get.
    EXPECT_EQ(g.icono, iconoFeriado(g.nombre)) << g.nombre;
    meses.insert(g.mes);
  }
  // The set drops repeated months, which is how ten groups come down to eight values.
  EXPECT_EQ(meses, (std::set<int>{0, 1, 3, 4, 7, 9, 10, 11}));
  EXPECT_EQ(lista[1], (GrupoFeriados{1, {16, 17}, "Carnaval", "drama"}));

  // Offline: the built-in list for its own year, a notice for any other.
  EXPECT_EQ(feriadosAnio(2026, {}), (FeriadosAnio{lista, ""}));
  // The notice appears because there is neither a record nor a built-in list for 2027; the groups
  // stay empty instead of borrowing the 2026 dates.
  EXPECT_EQ(feriadosAnio(2027, {}),
            (FeriadosAnio{{}, "No se pudieron cargar los feriados de 2027. Revisa tu conexión."}));
  // Records with no usable date count as none.
  EXPECT_EQ(feriadosAnio(2026, {{"", "Algo"}}).grupos, lista);
  // One usable record is enough to replace the built-in list completely; the two are not merged,
  // even for 2026.
  EXPECT_EQ(feriadosAnio(2026, {{"2026-05-01", "Día del Trabajo"}}).grupos,
            (std::vector<GrupoFeriados>{{4, {1}, "Día del Trabajo", "hard-hat"}}));
}

// A group is identified by name and month together. With "Puente" in January, November and January
// again, the third record joins the first group as day 2 and November keeps its own. Month and day
// must read as whole numbers, so "1.0" passes but "1.5" and "01T00:00" do not, and a day too large
// for an int is skipped rather than wrapped into range.
TEST(calendario_test, grouping_by_name_and_month) {
  const struct {
    std::string caso;
    std::vector<Feriado> registros;
    std::vector<GrupoFeriados> grupos;
  } casos[] = {
      {"two days of one name in one month give one group",
       {{"2027-02-08", "Carnaval"}, {"2027-02-09", "Carnaval"}},
       {{1, {8, 9}, "Carnaval", "drama"}}},
      {"a recurring name in another month gets its own group there",
       {{"2027-01-01", "Puente"}, {"2027-11-01", "Puente"}, {"2027-01-02", "Puente"}},
       {{0, {1, 2}, "Puente", "calendar-check"}, {10, {1}, "Puente", "calendar-check"}}},
      {"groups keep the order of their first record, days their arrival order",
       {{"2027-12-25", "Navidad"}, {"2027-02-09", "Carnaval"}, {"2027-02-08", "Carnaval"}},
       {{11, {25}, "Navidad", "gift"}, {1, {9, 8}, "Carnaval", "drama"}}},
      {"a repeated record adds nothing",
       {{"2027-05-01", "Día del Trabajo"}, {"2027-05-01", "Día del Trabajo"}},
       {{4, {1}, "Día del Trabajo", "hard-hat"}}},
      {"records without a month 1–12 or a day 1–31 are skipped",
       {{"2027-00-10", "A"},
        {"2027-13-01", "B"},
        {"2027-05-00", "C"},
        {"2027-05-32", "D"},
        {"2027-05", "E"},
        {"", "F"},
        {"2027-xx-01", "G"},
        {"2027-05-01T00:00", "H"},
        {"2027-5-1", "I"},
        {"2027-05-1.5", "J"}},
       {{4, {1}, "I", "calendar-check"}}},
      {"the year is not read", {{"x-05-01", "K"}}, {{4, {1}, "K", "calendar-check"}}},
      {"pieces read as numbers: spaces, a sign, a zero fraction, leading zeros",
       {{"2027- 05-01", "L"},
        {"2027-+06-1.0", "M"},
        {"2027-007-0003", "N"},
        {"2027-0000000008-01", "O"},
        {"2027-09-99999999999", "P"}},
       {{4, {1}, "L", "calendar-check"},
        {5, {1}, "M", "calendar-check"},
        {6, {3}, "N", "calendar-check"},
        {7, {1}, "O", "calendar-check"}}},
      {"no records", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(agruparFeriados(c.registros), c.grupos);
  }
}

TEST(calendario_test, month_views) {
  // The 2026 list: ten holidays in eight months.
  const auto vistas = vistasMes(2026, feriadosIncluidos());
  std::vector<std::string> nombres;
  for (const auto& v : vistas) nombres.push_back(v.nombre);
  EXPECT_EQ(nombres, (std::vector<std::string>{"Enero", "Febrero", "Abril", "Mayo", "Agosto",
                                               "Octubre", "Noviembre", "Diciembre"}));
  // The index is a position among the months that have holidays, not a month number: vistas[1]
  // happens to be month 1, but vistas[3] below is May, month 4.
  const VistaMes& febrero = vistas[1];
  EXPECT_EQ(febrero.mes, 1);
  EXPECT_EQ(febrero.celdas, mes(6, 28));
  EXPECT_EQ(febrero.dias, (std::vector<int>{16, 17}));
  EXPECT_EQ(febrero.mapa, (std::map<int, std::string>{{16, "Carnaval"}, {17, "Carnaval"}}));
  EXPECT_EQ(textoDias(febrero.feriados[0].dias), "16 y 17");
  const VistaMes& mayo = vistas[3];
  // Two groups in one month share a single view, and the map keeps a name for each day.
  EXPECT_EQ(mayo.feriados.size(), 2u);
  EXPECT_EQ(mayo.mapa,
            (std::map<int, std::string>{{1, "Día del Trabajo"}, {24, "Batalla de Pichincha"}}));

  // Months in ascending order whatever the groups' order; a shared day goes to
  // the later group; days are listed once; groups outside 0–11 have no month.
  const std::vector<GrupoFeriados> grupos{
      {10, {3, 2}, "Independencia de Cuenca", "flag"},
      {2, {5}, "A", "calendar-check"},
      {10, {2}, "Día de los Difuntos", "flower"},
      {12, {1}, "Fuera", "calendar-check"},
      {-1, {1}, "Antes", "calendar-check"},
  };
  const auto otras = vistasMes(2027, grupos);
  // An ASSERT stops the test here if the size is wrong, so the indexing below cannot run past the
  // end.
  ASSERT_EQ(otras.size(), 2u);
  EXPECT_EQ(otras[0].nombre, "Marzo");
  EXPECT_EQ(otras[1].nombre, "Noviembre");
  EXPECT_EQ(otras[1].dias, (std::vector<int>{2, 3}));
  // The first group claims days 3 and 2, then "Día de los Difuntos" overwrites day 2, leaving day
  // 3 with "Independencia de Cuenca".
  EXPECT_EQ(otras[1].mapa, (std::map<int, std::string>{{2, "Día de los Difuntos"},
                                                       {3, "Independencia de Cuenca"}}));
  // Losing a shared day on the map does not remove a group: both are still listed.
  EXPECT_EQ(otras[1].feriados.size(), 2u);
  EXPECT_EQ(otras[1].celdas, celdasMes(2027, 10));
  EXPECT_TRUE(vistasMes(2027, {}).empty());

  // A recurring name fetched in two months is drawn in both.
  const auto recurrente =
      vistasMes(2027, agruparFeriados({{"2027-01-01", "Puente"}, {"2027-11-01", "Puente"}}));
  ASSERT_EQ(recurrente.size(), 2u);
  EXPECT_EQ(recurrente[1].nombre, "Noviembre");
  EXPECT_EQ(recurrente[1].mapa, (std::map<int, std::string>{{1, "Puente"}}));
}

TEST(calendario_test, names_and_texts) {
  EXPECT_EQ(nombresMeses().size(), 12u);
  EXPECT_EQ(nombresMeses()[8], "Septiembre");
  std::string iniciales;
  // The initials start on Monday like the cells of celdasMes, so the two must change together or
  // the columns would be mislabelled.
  for (std::string_view i : inicialesSemana()) iniciales += i;
  EXPECT_EQ(iniciales, "LMMJVSD");
  EXPECT_EQ(textoDias({}), "");
  EXPECT_EQ(textoDias({3}), "3");
  // The same " y " goes between all the days, with no commas for longer lists.
  EXPECT_EQ(textoDias({16, 17, 18}), "16 y 17 y 18");

  const auto obligaciones = obligacionesAnuales();
  ASSERT_EQ(obligaciones.size(), 5u);
  EXPECT_EQ(obligaciones[0].titulo, "Aportes al IESS");
  EXPECT_EQ(obligaciones[4].cuando,
            "Personas naturales: marzo. Sociedades: abril (según el noveno dígito del RUC).");
}

// leerNoveno accepts a whole digit as a number or as text, with spaces around it allowed. Anything
// else gives 1, including 2.5, which is not cut down to 2, and the empty text, which must not turn
// into 0 because that digit has a different due day.
TEST(calendario_test, boundary_values) {
  const struct {
    Json valor;
    int noveno;
  } novenos[] = {
      {"0", 0}, {"9", 9}, {" 5 ", 5}, {7, 7},   {0, 0},  {"12", 1},
      {"", 1},  {"a", 1}, {10, 1},    {2.5, 1}, {-1, 1}, {nullptr, 1},
  };
  for (const auto& c : novenos) EXPECT_EQ(leerNoveno(c.valor), c.noveno) << c.valor.dump();

  // Unlike the ninth digit, a date part is cut towards zero, so 1.9 gives 1 and -1.9 gives -1.
  // Large values are held at ±1,000,000,000, which fits in an int, and "-1e999" is held at that
  // limit too instead of counting as unreadable.
  const struct {
    Json valor;
    int entero;
  } enteros[] = {
      {2027, 2027},
      {"2027", 2027},
      {1.9, 1},
      {-1.9, -1},
      {"x", 0},
      {nullptr, 0},
      {1e300, 1'000'000'000},
      {"-1e999", -1'000'000'000},
  };
  for (const auto& c : enteros) EXPECT_EQ(leerParteFecha(c.valor), c.entero) << c.valor.dump();

  const Json registros = Json::parse(
      R"([{"date":"2027-02-08","nombre":"Carnaval"},{"nombre":"sin fecha"},3,
          {"date":"2027-02-09","nombre":"Carnaval"}])");
  // The entry without a date and the bare 3 leave no trace, and the valid records on either side
  // of them still form one group.
  EXPECT_EQ(agruparFeriados(leerRegistrosFeriados(registros)),
            (std::vector<GrupoFeriados>{{1, {8, 9}, "Carnaval", "drama"}}));
  EXPECT_TRUE(leerRegistrosFeriados(Json("no")).empty());

  const Json grupos = Json::parse(
      R"([{"mes":"1","dias":[16,"17"],"nombre":"Carnaval"},
          {"mes":4,"dias":"1","nombre":"X","icono":"flag"}, null])");
  // Month "1" and day "17" are read from text, and the missing icon is worked out from the name. A
  // "dias" that is not an array leaves the group with no days, while the null entry is dropped
  // altogether.
  EXPECT_EQ(leerGruposFeriados(grupos),
            (std::vector<GrupoFeriados>{{1, {16, 17}, "Carnaval", "drama"}, {4, {}, "X", "flag"}}));
  EXPECT_TRUE(leerGruposFeriados(Json::object()).empty());

  // Blanks become null in JSON, not 0. Twelve characters cover the single blank of February 2028
  // and its first three days.
  EXPECT_EQ(escribirJson(celdasJson(celdasMes(2028, 1))).substr(0, 12), "[null,1,2,3,");
  // The days go in as 17, 16 to show the difference: the view's own list comes out sorted, while
  // the group nested under "feriados" keeps its order. The map's keys become texts because JSON
  // object keys have to be strings.
  const auto vistas = vistasMes(2026, {{1, {17, 16}, "Carnaval", "drama"}});
  EXPECT_EQ(
      escribirJson(vistasMesJson(vistas)),
      R"([{"mes":1,"nombre":"Febrero","celdas":[null,null,null,null,null,null,)" +
          [] {
            std::string dias;
            // No comma follows 28, since the next literal begins by closing the array.
            for (int d = 1; d <= 28; ++d) dias += std::to_string(d) + (d < 28 ? "," : "");
            return dias;
          }() +
          R"(],"dias":[16,17],"mapa":{"16":"Carnaval","17":"Carnaval"},)"
          R"("feriados":[{"mes":1,"dias":[17,16],"nombre":"Carnaval","icono":"drama"}]}])");
  EXPECT_EQ(escribirJson(textoVencimientoJson(textoVencimiento(9))),
            R"({"inicio":"Tu declaración mensual (IVA y retenciones) vence hasta el",)"
            R"("dia":"día 26","fin":"del mes siguiente."})");
  EXPECT_EQ(escribirJson(obligacionesJson()[2]),
            R"({"titulo":"Décimo tercer sueldo","cuando":"Hasta el 24 de diciembre.",)"
            R"("icono":"gift"})");
  EXPECT_EQ(escribirJson(feriadosAnioJson(feriadosAnio(2030, {}))),
            R"({"grupos":[],"aviso":"No se pudieron cargar los feriados de 2030. )"
            R"(Revisa tu conexión."})");
}

}  // namespace
}  // namespace ventola
