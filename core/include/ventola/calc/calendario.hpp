#pragma once
// The tax and holiday calendar: the monthly SRI due day from the ninth digit
// of the RUC, the yearly labour and tax obligations, and the public holidays
// of a year grouped and laid out as month calendars (weeks start on Monday).

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/feriados.hpp"
#include "ventola/json.hpp"

namespace ventola {

/// The day of the following month by which the monthly declaration (IVA and
/// withholdings) falls due: ninth digit 1 → 10, 2 → 12, … 9 → 26, 0 → 28.
/// Anything but 0–9 is read as the choice's default, 1. Weekends and
/// holidays do not move it.
int diaVencimiento(int noveno);

/// The due-day sentence in three pieces, the middle one drawn in bold:
/// textoVencimiento(1) == {"Tu declaración mensual (IVA y retenciones) vence
/// hasta el", "día 10", "del mes siguiente."}.
struct TextoVencimiento {
  std::string inicio;
  std::string dia;
  std::string fin;
  bool operator==(const TextoVencimiento&) const = default;
};
TextoVencimiento textoVencimiento(int noveno);

/// One of the yearly obligations; `icono` is a Lucide icon name.
struct Obligacion {
  std::string_view titulo;
  std::string_view cuando;
  std::string_view icono;
};
/// The five yearly obligations, in the order the screen lists them.
std::span<const Obligacion> obligacionesAnuales();

/// The icon of a holiday by its name, matched lower-cased by words, in order:
/// "party-popper" (año nuevo, new year), "drama" (carnaval), "cross" (santo,
/// good friday, semana santa), "hard-hat" (trabajo, labour, labor), "flower"
/// (difuntos, souls), "gift" (navidad, christmas), "flag" (independencia,
/// pichincha, grito, guayaquil, cuenca), else "calendar-check".
std::string_view iconoFeriado(std::string_view nombre);

/// The holidays of one name in one month, as a month calendar lists them.
struct GrupoFeriados {
  int mes = 0;            // 0 = January … 11 = December
  std::vector<int> dias;  // in arrival order
  std::string nombre;
  std::string icono;
  bool operator==(const GrupoFeriados&) const = default;
};

/// Groups holiday records by name and month, in the order of each group's
/// first record. A record whose `date` ("YYYY-MM-DD", split at "-") has no
/// month 1–12 or no day 1–31 is skipped, and a day already in its group is
/// not added twice. A name that recurs in another month gets a group there.
/// agruparFeriados({{"2027-02-08", "Carnaval"}, {"2027-02-09", "Carnaval"}})
///   == {{1, {8, 9}, "Carnaval", "drama"}}
std::vector<GrupoFeriados> agruparFeriados(const std::vector<Feriado>& registros);

/// The year whose holidays are built in, and those holidays (ten groups).
inline constexpr int kAnioFeriadosIncluidos = 2026;
const std::vector<GrupoFeriados>& feriadosIncluidos();

/// "Enero" … "Diciembre", and the weekday initials from Monday: "L" … "D".
std::span<const std::string_view> nombresMeses();
std::span<const std::string_view> inicialesSemana();

/// The cells of a month's grid, weeks from Monday: 0 for each blank before
/// the 1st ((weekday + 6) mod 7 of them, Sunday = 0), then 1 to the month's
/// length. `mes` counts from 0; a month outside 0–11 has no cells, and a
/// year beyond ±1 000 000 000 is taken at that limit.
/// celdasMes(2028, 1) == {0, 1, 2, …, 29} (1 February 2028 is a Tuesday).
std::vector<int> celdasMes(int anio, int mes);

/// The days of a group as the month box lists them: "16 y 17".
std::string textoDias(const std::vector<int>& dias);

/// A month calendar with its holidays.
struct VistaMes {
  int mes = 0;
  std::string nombre;                   // "Febrero"
  std::vector<int> celdas;              // celdasMes
  std::vector<int> dias;                // every holiday day of the month, ascending, once
  std::map<int, std::string> mapa;      // day → holiday name; a later group wins a shared day
  std::vector<GrupoFeriados> feriados;  // the month's groups, in group order
  bool operator==(const VistaMes&) const = default;
};

/// One view per month that has a group, in month order; groups whose `mes`
/// is outside 0–11 belong to no month and are left out.
std::vector<VistaMes> vistasMes(int anio, const std::vector<GrupoFeriados>& grupos);

/// What the calendar shows for `anio` once its request has ended, with the
/// records it brought (none when it failed): their groups; when they give
/// none, the built-in list for its year and for any other year no groups and
/// the notice "No se pudieron cargar los feriados de {anio}. Revisa tu conexión."
struct FeriadosAnio {
  std::vector<GrupoFeriados> grupos;
  std::string aviso;  // "" when there is nothing to tell
  bool operator==(const FeriadosAnio&) const = default;
};
FeriadosAnio feriadosAnio(int anio, const std::vector<Feriado>& registros);

// --- Boundary -------------------------------------------------------------------

/// The ninth digit as the choice holds it ("0" to "9") or as a number 0–9;
/// anything else is the default, 1.
int leerNoveno(const Json& valor);

/// A year, month or day number: numeric reading, whole part, kept within
/// ±1 000 000 000 so that no date arithmetic overflows; not a number gives 0.
int leerParteFecha(const Json& valor);

/// Holiday records {date, nombre} leniently (as leerFeriadosWeb reads its list).
std::vector<Feriado> leerRegistrosFeriados(const Json& valor);

/// Holiday groups leniently: `mes` and each day by leerParteFecha, `nombre` a
/// text, `icono` a text or else iconoFeriado of the name; elements that are
/// not objects are left out.
std::vector<GrupoFeriados> leerGruposFeriados(const Json& valor);

Json gruposFeriadosJson(const std::vector<GrupoFeriados>& grupos);  // [{mes, dias, nombre, icono}]
Json celdasJson(const std::vector<int>& celdas);                    // blanks as null
/// [{mes, nombre, celdas, dias, mapa: {"16": "Carnaval"}, feriados}]
Json vistasMesJson(const std::vector<VistaMes>& vistas);
Json textoVencimientoJson(const TextoVencimiento& t);  // {inicio, dia, fin}
Json obligacionesJson();                               // [{titulo, cuando, icono}]
Json feriadosAnioJson(const FeriadosAnio& f);          // {grupos, aviso}

}  // namespace ventola
