/*
 * Follows holidays from a service answer to the notice on the home screen. leerFeriadosNager and
 * leerFeriadosWeb turn two different JSON shapes into the same list, proximoFeriado picks the next
 * holiday from it, and avisoFeriado words the notice and counts the days. Dates stay text in the
 * list, and it is avisoFeriado that turns down a date it cannot read, by giving no notice. The
 * tests share only the constant list for 2026.
 */
#include "ventola/feriados.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ventola {
namespace {

using Lista = std::vector<Feriado>;

// value() throws on text that does not parse, so a broken literal cannot pass for an answer
// without holidays.
Json json(std::string_view texto) { return leerJson(texto).value(); }

TEST(feriados_test, nager_answer_takes_local_name_else_name) {
  // An empty, null or absent localName falls back to name, and with neither the holiday stays with
  // an empty name. The date decides whether an element is kept: without one, or with a number such
  // as 20260101, it is left out.
  const struct {
    const char* respuesta;
    Lista esperado;
  } casos[] = {
      {R"([{"date":"2026-05-01","localName":"Día del Trabajo","name":"Labour Day"}])",
       {{"2026-05-01", "Día del Trabajo"}}},
      {R"([{"date":"2026-05-01","localName":"","name":"Labour Day"}])",
       {{"2026-05-01", "Labour Day"}}},
      {R"([{"date":"2026-05-01","name":"Labour Day"}])", {{"2026-05-01", "Labour Day"}}},
      {R"([{"date":"2026-05-01","localName":null,"name":"Labour Day"}])",
       {{"2026-05-01", "Labour Day"}}},
      {R"([{"date":"2026-05-01"}])", {{"2026-05-01", ""}}},
      // Order is the service's; members besides these three are ignored.
      {R"([{"date":"2026-12-25","localName":"Navidad","global":true},
           {"date":"2026-01-01","localName":"Año Nuevo","counties":null}])",
       {{"2026-12-25", "Navidad"}, {"2026-01-01", "Año Nuevo"}}},
      // Elements with nothing to show are left out, the rest kept.
      {R"([1, "2026-01-01", null, [], {"localName":"Sin fecha"}, {"date":20260101},
           {"date":"2026-01-01","localName":"Año Nuevo"}])",
       {{"2026-01-01", "Año Nuevo"}}},
      {R"([])", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    EXPECT_EQ(leerFeriadosNager(json(c.respuesta)), c.esperado);
  }
}

// An error object or a bare value counts as an empty list and not as a failure, so a caller needs
// no separate path for it.
TEST(feriados_test, answers_that_are_not_lists_give_no_holidays) {
  const char* respuestas[] = {
      R"({"date":"2026-05-01","localName":"Día del Trabajo"})",
      R"({"status":404,"title":"Not Found"})",
      R"("2026-05-01")",
      "null",
      "0",
      "true",
  };
  for (const char* r : respuestas) {
    SCOPED_TRACE(r);
    EXPECT_EQ(leerFeriadosNager(json(r)), Lista{});
    EXPECT_EQ(leerFeriadosWeb(json(r)), Lista{});
  }
}

TEST(feriados_test, web_answer_is_its_feriados_list) {
  // Here the name has no fallback: an absent nombre, or one that is not text such as 7, gives an
  // empty name and the element stays. An element goes only when it has no usable date.
  const struct {
    const char* respuesta;
    Lista esperado;
  } casos[] = {
      {R"({"feriados":[{"date":"2026-11-02","nombre":"Día de Difuntos"},
                       {"date":"2026-11-03","nombre":"Independencia de Cuenca"}]})",
       {{"2026-11-02", "Día de Difuntos"}, {"2026-11-03", "Independencia de Cuenca"}}},
      {R"({"feriados":[{"date":"2026-11-02"},{"date":"2026-11-03","nombre":7}]})",
       {{"2026-11-02", ""}, {"2026-11-03", ""}}},
      {R"({"feriados":[null,{"nombre":"Sin fecha"},{"date":"2026-11-02","nombre":"Difuntos"}]})",
       {{"2026-11-02", "Difuntos"}}},
      {R"({"feriados":[]})", {}},
      {R"({})", {}},
      {R"({"feriados":null})", {}},
      {R"({"feriados":{"date":"2026-11-02","nombre":"Difuntos"}})", {}},
      // The Nager shape is not what this endpoint answers.
      {R"([{"date":"2026-11-02","nombre":"Difuntos"}])", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    EXPECT_EQ(leerFeriadosWeb(json(c.respuesta)), c.esperado);
  }
}

// A service answer out of date order, as nothing promises one.
const Lista kAnio2026 = {
    {"2026-05-01", "Día del Trabajo"},
    {"2026-12-25", "Navidad"},
    {"2026-01-01", "Año Nuevo"},
    {"2026-02-16", "Carnaval"},
    {"2026-02-17", "Carnaval"},
    {"2026-11-02", "Día de Difuntos"},
    {"2026-11-03", "Independencia de Cuenca"},
};

// The day itself counts, so 2026-01-01 finds Año Nuevo and 2026-01-02 moves on to 2026-02-16. The
// list is unsorted, so taking the first element that is late enough would wrongly give 2026-05-01
// there.
TEST(feriados_test, next_holiday_is_the_first_on_or_after_the_day) {
  const struct {
    const char* desde;
    std::optional<Feriado> esperado;
  } casos[] = {
      {"2025-12-31", Feriado{"2026-01-01", "Año Nuevo"}},
      {"2026-01-01", Feriado{"2026-01-01", "Año Nuevo"}},
      {"2026-01-02", Feriado{"2026-02-16", "Carnaval"}},
      {"2026-02-17", Feriado{"2026-02-17", "Carnaval"}},
      {"2026-04-21", Feriado{"2026-05-01", "Día del Trabajo"}},
      {"2026-11-03", Feriado{"2026-11-03", "Independencia de Cuenca"}},
      {"2026-12-25", Feriado{"2026-12-25", "Navidad"}},
      {"2026-12-26", std::nullopt},
      {"", Feriado{"2026-01-01", "Año Nuevo"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.desde);
    EXPECT_EQ(proximoFeriado(kAnio2026, c.desde), c.esperado);
  }
  // An empty list has no next holiday, even for the empty day, which otherwise accepts every date.
  EXPECT_EQ(proximoFeriado({}, "2026-01-01"), std::nullopt);
  EXPECT_EQ(proximoFeriado({}, ""), std::nullopt);
}

// Two entries share 2026-08-10 and the earlier in the list must win, so a later entry may replace
// the one found only when its date is strictly smaller.
TEST(feriados_test, holidays_on_the_same_day_keep_the_service_order) {
  const Lista mismoDia = {
      {"2026-08-10", "Primer Grito"}, {"2026-05-24", "Pichincha"}, {"2026-08-10", "Independencia"}};
  EXPECT_EQ(proximoFeriado(mismoDia, "2026-06-01"), (Feriado{"2026-08-10", "Primer Grito"}));
}

// The home screen's steps: this year's list, and when it is used up the next year's first.
std::optional<AvisoFeriado> avisoDeInicio(const Lista& esteAnio, const Lista& siguiente,
                                          std::string_view hoy) {
  auto f = proximoFeriado(esteAnio, hoy);
  // The empty text stands before every date, so this takes the earliest holiday of the next year.
  if (!f) f = proximoFeriado(siguiente, "");
  if (!f) return std::nullopt;
  // The count still starts from hoy, whichever list the holiday came from, so it runs across the
  // year end.
  return avisoFeriado(*f, hoy);
}

TEST(feriados_test, after_the_last_holiday_the_next_year_counts_across_the_year_end) {
  // The later date comes first, so the next year's list must also be searched for its earliest
  // holiday. From 2026-12-26 that is 5 days to the 31st and 1 more to Año Nuevo, which makes 6.
  const Lista anio2027 = {{"2027-02-08", "Carnaval"}, {"2027-01-01", "Año Nuevo"}};
  const struct {
    const char* hoy;
    std::optional<AvisoFeriado> esperado;
  } casos[] = {
      {"2026-12-24", AvisoFeriado{"Navidad", "25 de diciembre", 1, "(en 1 día)"}},
      {"2026-12-26", AvisoFeriado{"Año Nuevo", "1 de enero", 6, "(en 6 días)"}},
      {"2026-12-31", AvisoFeriado{"Año Nuevo", "1 de enero", 1, "(en 1 día)"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.hoy);
    EXPECT_EQ(avisoDeInicio(kAnio2026, anio2027, c.hoy), c.esperado);
  }
  // With this year's holidays used up and no list for the next year, there is no notice.
  EXPECT_EQ(avisoDeInicio(kAnio2026, {}, "2026-12-26"), std::nullopt);
}

TEST(feriados_test, notice_says_today_one_day_or_several_days) {
  // The wording turns on the count: 0 gives "(es hoy)", 1 the singular "día" and larger counts the
  // plural. The date is shown as day and month without the year or a leading zero, and an empty
  // name does not prevent the notice.
  const struct {
    Feriado feriado;
    const char* hoy;
    std::optional<AvisoFeriado> esperado;
  } casos[] = {
      {{"2026-05-01", "Día del Trabajo"},
       "2026-05-01",
       AvisoFeriado{"Día del Trabajo", "1 de mayo", 0, "(es hoy)"}},
      {{"2026-05-01", "Día del Trabajo"},
       "2026-04-30",
       AvisoFeriado{"Día del Trabajo", "1 de mayo", 1, "(en 1 día)"}},
      {{"2026-05-01", "Día del Trabajo"},
       "2026-04-29",
       AvisoFeriado{"Día del Trabajo", "1 de mayo", 2, "(en 2 días)"}},
      {{"2026-05-01", "Día del Trabajo"},
       "2026-04-21",
       AvisoFeriado{"Día del Trabajo", "1 de mayo", 10, "(en 10 días)"}},
      {{"2026-10-09", "Independencia de Guayaquil"},
       "2026-01-01",
       AvisoFeriado{"Independencia de Guayaquil", "9 de octubre", 281, "(en 281 días)"}},
      {{"2026-05-01", ""}, "2026-05-01", AvisoFeriado{"", "1 de mayo", 0, "(es hoy)"}},
      // A past holiday is no next holiday; unreadable dates give no notice.
      {{"2026-05-01", "Día del Trabajo"}, "2026-05-02", std::nullopt},
      {{"2026-5-1", "Día del Trabajo"}, "2026-04-30", std::nullopt},
      {{"2026-05-01T00:00:00Z", "Día del Trabajo"}, "2026-04-30", std::nullopt},
      {{"2026-05-01", "Día del Trabajo"}, "", std::nullopt},
      {{"", ""}, "2026-04-30", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.feriado.date + " / " + c.hoy);
    EXPECT_EQ(avisoFeriado(c.feriado, c.hoy), c.esperado);
  }
}

// The count behind "(en {dias} días)": calendar days, whatever lies between.
TEST(feriados_test, days_are_counted_between_calendar_dates) {
  // The leap day shows in the pairs: 28 February to 1 March is 2 days in 2024 and 2000 but 1 in
  // 2026 and 1900. In the last case the first digit is a full-width 2, which is not the ASCII
  // digit and makes the date unreadable.
  const struct {
    const char* hoy;
    const char* feriado;
    std::optional<std::int64_t> dias;
  } casos[] = {
      {"2026-05-01", "2026-05-01", 0},
      {"2025-12-31", "2026-01-01", 1},
      {"2026-02-28", "2026-03-01", 1},
      {"2024-02-28", "2024-03-01", 2},
      {"2024-02-29", "2025-03-01", 366},
      {"2026-01-01", "2027-01-01", 365},
      {"1900-02-28", "1900-03-01", 1},
      {"2000-02-28", "2000-03-01", 2},
      {"1970-01-01", "2026-05-01", 20574},
      {"0001-01-01", "9999-12-31", 3652058},
      // Already past.
      {"2026-01-01", "2025-12-31", std::nullopt},
      // Not a calendar date.
      {"2026-02-29", "2026-03-01", std::nullopt},
      {"2026-04-31", "2026-05-01", std::nullopt},
      {"2026-13-01", "2026-05-01", std::nullopt},
      {"2026-00-10", "2026-05-01", std::nullopt},
      {"2026-05-00", "2026-05-01", std::nullopt},
      {"2026-05-01", "2026/05/02", std::nullopt},
      {"2026-05-01", "+2026-05-01", std::nullopt},
      {"2026-05-01", "２026-05-01", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.hoy) + " → " + c.feriado);
    const auto aviso = avisoFeriado({c.feriado, "Feriado"}, c.hoy);
    // A missing notice is compared as a missing count, so nullopt in the table stands both for a
    // holiday already past and for a date that cannot be read.
    EXPECT_EQ(aviso ? std::optional(aviso->dias) : std::nullopt, c.dias);
  }
}

}  // namespace
}  // namespace ventola
