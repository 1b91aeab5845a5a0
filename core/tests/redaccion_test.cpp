/*
 * Checks the wording helpers for documents: money in figures and in words, long dates, today's
 * date and comma-separated lists. The functions are called directly, with no form in between, and
 * the tables concentrate on the limits where a result changes: rounding ties, carries, number
 * words that shorten, day boundaries and input that cannot be read. Bad input gives a plain
 * fallback text or an empty list, so callers have no error to handle.
 */
#include "ventola/redaccion.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace ventola {
namespace {

TEST(redaccion_test, money_text) {
  const struct {
    // Held as Json so that numbers, text and null go through the same call; plain doubles are
    // tried after the table.
    Json valor;
    std::string esperado;
  } casos[] = {
      {Json(0), "$ 0.00"},
      {Json(482), "$ 482.00"},
      {Json(1234.5), "$ 1234.50"},
      {Json(0.125), "$ 0.13"},  // exact tie: away from zero
      {Json(1.005), "$ 1.00"},  // stored just below 1.005
      {Json(2.675), "$ 2.67"},  // stored just below 2.675
      {Json(0.999), "$ 1.00"},
      {Json(-5), "$ -5.00"},
      {Json(-0.125), "$ -0.13"},
      {Json(-0.001), "$ 0.00"},  // no minus on a zero amount
      {Json(1e20), "$ 100000000000000000000.00"},
      {Json(123456789.987), "$ 123456789.99"},
      {Json(5e-324), "$ 0.00"},
      {Json(1e21), "$ 1e+21"},
      {Json(""), "$ 0.00"},
      {Json(nullptr), "$ 0.00"},
      {Json("12.5"), "$ 12.50"},
      {Json("1,5"), "$ 1.50"},  // a comma is the decimal mark
      {Json("2.500"), "$ 2500.00"},
  };
  // At 1e21 the text changes to exponent form, as JavaScript's toFixed does, while 1e20 still
  // prints all its digits.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor.dump());
    EXPECT_EQ(textoDinero(c.valor), c.esperado);
  }
  EXPECT_EQ(textoDinero(std::numeric_limits<double>::quiet_NaN()), "$ 0.00");
  // No amount at all reads as unreadable input does, whichever way it arrives.
  for (double noFinito :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(textoDinero(noFinito), "$ 0.00");
    EXPECT_EQ(textoDinero(Json(noFinito)), "$ 0.00");
    // The words for an infinite amount are those for zero. The receipt shows a dash in that case,
    // so the dash has to come from the receipt's own code and not from here.
    EXPECT_EQ(montoEnLetras(noFinito), "cero con 00/100 dólares");
  }
  // This text has the form of a number but overflows a double, so it has to end like the
  // infinities above.
  EXPECT_EQ(textoDinero(Json("1e400")), "$ 0.00");
  EXPECT_EQ(montoEnLetras(std::numeric_limits<double>::quiet_NaN()), "cero con 00/100 dólares");
}

// The amount is worded in groups of three digits, with the cents as two figures: 1234.56 gives
// "mil", then "doscientos treinta y cuatro", then 56/100. One is "un" because a noun follows, but
// a bare thousand is "mil", without "un". Large numbers use the long scale: 1e9 is "mil millones"
// and 1e12 is the first "billón".
TEST(redaccion_test, amount_in_words) {
  const struct {
    // A double holds the whole amounts here exactly, even 3000000000001, so a wrong word cannot be
    // blamed on the input.
    double monto;
    std::string esperado;
  } casos[] = {
      {0.50, "cero con 50/100 dólares"},
      {1, "un con 00/100 dólares"},
      {21, "veintiún con 00/100 dólares"},
      {100, "cien con 00/100 dólares"},
      {101, "ciento un con 00/100 dólares"},
      {115.07, "ciento quince con 07/100 dólares"},
      {1000, "mil con 00/100 dólares"},
      {1234.56, "mil doscientos treinta y cuatro con 56/100 dólares"},
      {21000, "veintiún mil con 00/100 dólares"},
      {101000, "ciento un mil con 00/100 dólares"},
      {1000000, "un millón con 00/100 dólares"},
      {1001000, "un millón mil con 00/100 dólares"},
      {2500000, "dos millones quinientos mil con 00/100 dólares"},
      {0.999, "un con 00/100 dólares"},  // the cents carry into a dollar
      {1521.30, "mil quinientos veintiún con 30/100 dólares"},
      {1000001, "un millón un con 00/100 dólares"},
      {31, "treinta y un con 00/100 dólares"},
      {0, "cero con 00/100 dólares"},
      {16, "dieciséis con 00/100 dólares"},
      {22, "veintidós con 00/100 dólares"},
      {200, "doscientos con 00/100 dólares"},
      {110, "ciento diez con 00/100 dólares"},
      {999999999.99,
       "novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos "
       "noventa y nueve con 99/100 dólares"},
      {21021021, "veintiún millones veintiún mil veintiún con 00/100 dólares"},
      {1e9, "mil millones con 00/100 dólares"},
      {2021000000, "dos mil veintiún millones con 00/100 dólares"},
      {1e12, "un billón con 00/100 dólares"},
      {3000000000001, "tres billones un con 00/100 dólares"},
      {-5.5, "menos cinco con 50/100 dólares"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.monto);
    EXPECT_EQ(montoEnLetras(c.monto), c.esperado);
  }
}

// A date is rewritten when it has three whole-number parts, a year above zero and a month from 1
// to 12; leading zeros are then dropped from the day.
TEST(redaccion_test, long_date) {
  const struct {
    std::string fecha, esperado;
  } casos[] = {
      {"2026-07-08", "8 de julio de 2026"},
      {"2026-7-8", "8 de julio de 2026"},
      {"2026-01-31", "31 de enero de 2026"},
      {"2026-12-01", "1 de diciembre de 2026"},
      {"2026-02-31", "31 de febrero de 2026"},  // no calendar check
      {"2026-09-15T10:00", "2026-09-15T10:00"},
      {"", ""},
      {"2026-07", "2026-07"},
      {"2026-07-", "2026-07-"},
      {"08/07/2026", "08/07/2026"},
      {"2026-00-08", "2026-00-08"},
      {"0-07-08", "0-07-08"},
      {"2026-13-08", "2026-13-08"},
      {"2026-7.5-08", "2026-7.5-08"},
      {"abcd-07-08", "abcd-07-08"},
      {"2026--07-08", "2026--07-08"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    // Text that cannot be read as a date comes back unchanged, so a document still shows what was
    // typed.
    EXPECT_EQ(fechaLarga(c.fecha), c.esperado);
  }
}

TEST(redaccion_test, today_is_the_utc_calendar_date) {
  const struct {
    // Milliseconds since 1970 as a double, which is why NaN and values beyond the range of dates
    // have to be covered.
    double ms;
    std::string esperado;
  } casos[] = {
      {0, "1970-01-01"},
      {1783555199999, "2026-07-08"},  // 23:59:59.999 UTC
      {1783555200000, "2026-07-09"},
      {1782518400000, "2026-06-27"},  // 2026-06-26 19:00 in Ecuador is already the 27th
      {951782400000, "2000-02-29"},
      {-1, "1969-12-31"},
      {253402300800000, "+010000-01-01"},
      {std::numeric_limits<double>::quiet_NaN(), ""},
      {9e15, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    // The day must be rounded down, not towards zero: -1 ms belongs to 1969-12-31. The value
    // 1783555200000 is exactly 20643 days of 86400000 ms, so one millisecond less still gives the
    // day before. Years past 9999 take a sign and six digits, and 9e15 lies beyond JavaScript's
    // date limit of 8.64e15.
    EXPECT_EQ(fechaHoy(c.ms), c.esperado);
  }
}

// Splits at commas, trims the pieces and drops the empty ones: "Excel, , ventas," has four pieces,
// of which two remain, in their order. Spaces inside a piece stay, as in "Atención al cliente".
TEST(redaccion_test, comma_list) {
  using Lista = std::vector<std::string>;
  const struct {
    std::string texto;
    Lista esperado;
  } casos[] = {
      {"Excel, , ventas,", {"Excel", "ventas"}},
      {"", {}},
      {" , ,", {}},
      {"uno", {"uno"}},
      {"  Atención al cliente ,Inglés", {"Atención al cliente", "Inglés"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(listaComas(c.texto), c.esperado);
  }
}

}  // namespace
}  // namespace ventola
