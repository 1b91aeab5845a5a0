#pragma once
// Spanish wording of amounts and dates, as documents and previews print them.

#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"

namespace ventola {

/// "$ " and the amount with two decimals, point separator, no grouping; the
/// exact double is rounded with halves away from zero (Number#toFixed).
/// textoDinero(1234.5) == "$ 1234.50", textoDinero(-5) == "$ -5.00",
/// textoDinero(0.125) == "$ 0.13", textoDinero(1.005) == "$ 1.00".
std::string textoDinero(double valor);

/// The same for a form value read by numeric reading: "12.5" gives
/// "$ 12.50", an empty or missing field "$ 0.00".
std::string textoDinero(const Json& campo);

/// The amount in words, lower case, with the cents over 100:
/// montoEnLetras(1234.56) == "mil doscientos treinta y cuatro con 56/100 dólares",
/// montoEnLetras(0.999) == "un con 00/100 dólares".
/// Above the table's 999 999 999.99 the words go on in the same way ("mil
/// millones", "un billón"); negative amounts start with "menos".
std::string montoEnLetras(double monto);

/// "YYYY-MM-DD" as "8 de julio de 2026"; any text that is not such a date
/// (a piece missing, not a number, zero, a month outside 1–12) comes back
/// unchanged. fechaLarga("2026-7-8") == "8 de julio de 2026", fechaLarga("2026-07") == "2026-07".
std::string fechaLarga(std::string_view fecha);

/// The UTC calendar date of an instant, as "YYYY-MM-DD": the core has no clock,
/// so the interface passes Date.now(). fechaHoy(0) == "1970-01-01".
std::string fechaHoy(double milisegundosUtc);

/// Cut at every comma, trim, drop empty pieces: "Excel, , ventas," gives {"Excel", "ventas"}.
std::vector<std::string> listaComas(std::string_view texto);

}  // namespace ventola
