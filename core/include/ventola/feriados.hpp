#pragma once
// Public holidays of Ecuador: reading the answers of the holiday services,
// picking the next holiday and wording the home screen's notice of it.
// The interface makes the requests; everything computed from them lives here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"

namespace ventola {

/// A holiday: `date` is "YYYY-MM-DD" as the service sent it.
struct Feriado {
  std::string date;
  std::string nombre;

  bool operator==(const Feriado&) const = default;
};

/// The answer of the Nager.Date service (GET /api/v3/PublicHolidays/{year}/EC):
/// each element's `date`, named by its `localName`, or its `name` when
/// `localName` is empty. Any answer that is not an array gives no holidays;
/// elements that are not objects or carry no date text are left out.
/// leerFeriadosNager([{"date":"2026-05-01","localName":"","name":"Labour Day"}])
///   -> {{"2026-05-01", "Labour Day"}}
std::vector<Feriado> leerFeriadosNager(const Json& respuesta);

/// The answer of the web deployment's own endpoint (GET /api/feriados?anio=):
/// its `feriados` list of {date, nombre}; none when the member is missing or
/// not an array. Elements that are not objects or carry no date text are left out.
/// leerFeriadosWeb({"feriados":[{"date":"2026-05-01","nombre":"Día del Trabajo"}]})
///   -> {{"2026-05-01", "Día del Trabajo"}}
std::vector<Feriado> leerFeriadosWeb(const Json& respuesta);

/// The holidays sorted by `date` as text, the first whose date is `desde` or
/// later. An empty `desde` takes the first of the year (every date text
/// compares at or after ""). Ties keep the service's order.
/// proximoFeriado({{"2026-12-25", "Navidad"}, {"2026-05-01", "Día del Trabajo"}}, "2026-05-02")
///   -> {"2026-12-25", "Navidad"}
std::optional<Feriado> proximoFeriado(std::vector<Feriado> feriados, std::string_view desde);

/// What the home screen says about the next holiday: "Próximo feriado: ",
/// `nombre` in bold, ", " `fecha` " " and then `cuando`.
struct AvisoFeriado {
  std::string nombre;
  std::string fecha;      // "1 de mayo": day without a leading zero, month in lower case
  std::int64_t dias = 0;  // 0 is today
  std::string cuando;     // "(es hoy)", "(en 1 día)", "(en 10 días)"

  bool operator==(const AvisoFeriado&) const = default;
};

/// The notice for `feriado` seen on `hoy`. Both dates are "YYYY-MM-DD" read
/// as UTC midnights, so `dias` is a whole count of calendar days; nullopt
/// when either is not such a date or the holiday is already past.
/// avisoFeriado({"2026-05-01", "Día del Trabajo"}, "2026-04-30")
///   -> {"Día del Trabajo", "1 de mayo", 1, "(en 1 día)"}
std::optional<AvisoFeriado> avisoFeriado(const Feriado& feriado, std::string_view hoy);

}  // namespace ventola
