/*
 * Supplies the tax and holiday calendar: due days, yearly obligations, and holidays grouped and
 * laid out by month. Holiday records go through feriadosAnio, which groups them with
 * agruparFeriados or falls back to the built-in list, and vistasMes turns the groups into one view
 * per month with its grid of cells. Months run from 0 to 11 throughout, while the dates handed to
 * numeroDia count them from 1. The fixed tables are constant and the functions keep no other
 * state.
 */
#include "ventola/calc/calendario.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "ventola/fechas.hpp"
#include "ventola/numeros.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

constexpr std::array<Obligacion, 5> kObligaciones{{
    {"Aportes al IESS", "Hasta el día 15 de cada mes (planilla del mes anterior).", "shield-check"},
    {"Décimo cuarto sueldo",
     "Sierra y Oriente: hasta el 15 de agosto. Costa y Galápagos: hasta el 15 de marzo.",
     "graduation-cap"},
    {"Décimo tercer sueldo", "Hasta el 24 de diciembre.", "gift"},
    {"Utilidades a trabajadores (15%)",
     "Hasta el 15 de abril (sobre la utilidad del año anterior).", "hand-coins"},
    {"Impuesto a la Renta",
     "Personas naturales: marzo. Sociedades: abril (según el noveno dígito del RUC).", "landmark"},
}};

struct ReglaIcono {
  std::array<std::string_view, 5> palabras;  // empty words match nothing
  std::string_view icono;
};
// The first rule with a matching word wins, so order decides for a name that fits two. Words are
// written in lower case because iconoFeriado lowers the name before searching.
constexpr std::array<ReglaIcono, 7> kIconos{{
    {{"año nuevo", "new year"}, "party-popper"},
    {{"carnaval"}, "drama"},
    {{"santo", "good friday", "semana santa"}, "cross"},
    {{"trabajo", "labour", "labor"}, "hard-hat"},
    {{"difuntos", "souls"}, "flower"},
    {{"navidad", "christmas"}, "gift"},
    {{"independencia", "pichincha", "grito", "guayaquil", "cuenca"}, "flag"},
}};

// Monday comes first, the same order celdasMes uses for its columns.
constexpr std::array<std::string_view, 7> kIniciales{"L", "M", "M", "J", "V", "S", "D"};

// Years beyond this keep every date computation inside int.
constexpr int kAnioLimite = 1'000'000'000;

// A piece of a date as JavaScript's Number() reads it, if it is a whole
// number within [minimo, maximo].
std::optional<int> pieza(std::string_view texto, int minimo, int maximo) {
  // "2027-01-06" is the common case: its digits read the same without the
  // general numeral reader, which converts through strtod.
  if (!texto.empty() && texto.size() <= 9 &&
      std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // Nine digits reach 999,999,999 at most, so the sum can't overflow an int.
    int n = 0;
    for (char c : texto) n = n * 10 + (c - '0');
    if (n < minimo || n > maximo) return std::nullopt;
    return n;
  }
  // A NaN differs from its own truncation and is rejected here, and the range is checked before
  // the cast to int.
  const double x = leerNumero(texto);
  if (x != std::trunc(x) || x < minimo || x > maximo) return std::nullopt;
  return static_cast<int>(x);
}

}  // namespace

// Digit 1 gives day 10, 9 gives 26 and 0 gives 28; a value outside 0 to 9 is treated as 1.
int diaVencimiento(int noveno) {
  if (noveno < 0 || noveno > 9) noveno = 1;
  // SRI: 10th for a ninth digit of 1, two days later per digit, 0 last.
  return noveno == 0 ? 28 : 8 + 2 * noveno;
}

TextoVencimiento textoVencimiento(int noveno) {
  return {"Tu declaración mensual (IVA y retenciones) vence hasta el",
          "día " + std::to_string(diaVencimiento(noveno)), "del mes siguiente."};
}

std::span<const Obligacion> obligacionesAnuales() { return kObligaciones; }

std::string_view iconoFeriado(std::string_view nombre) {
  const std::string minuscula = minusculas(nombre);
  for (const auto& regla : kIconos) {
    for (std::string_view palabra : regla.palabras) {
      // An empty word would be found in every name, so the unused slots of a rule are skipped.
      if (!palabra.empty() && minuscula.find(palabra) != std::string::npos) return regla.icono;
    }
  }
  return "calendar-check";
}

// Merges the records of one holiday into a group: Carnaval on 2027-02-08 and 2027-02-09 gives
// month 1 with days 8 and 9. Groups and days keep the order of arrival, repeated days are dropped,
// and a record whose month or day can't be read is skipped.
std::vector<GrupoFeriados> agruparFeriados(const std::vector<Feriado>& registros) {
  std::vector<GrupoFeriados> grupos;
  // The keys are views into the names in registros, which outlive the map; looping over copies
  // would leave them dangling.
  std::map<std::pair<std::string_view, int>, std::size_t> indice;
  for (const Feriado& f : registros) {
    const std::string_view fecha = f.date;
    const auto guion1 = fecha.find('-');
    if (guion1 == std::string_view::npos) continue;
    const auto guion2 = fecha.find('-', guion1 + 1);
    if (guion2 == std::string_view::npos) continue;
    // With no third dash this is npos, and substr cuts the oversized length at the end of the
    // text.
    const auto guion3 = fecha.find('-', guion2 + 1);
    const auto mes = pieza(fecha.substr(guion1 + 1, guion2 - guion1 - 1), 1, 12);
    const auto dia = pieza(fecha.substr(guion2 + 1, guion3 - guion2 - 1), 1, 31);
    if (!mes || !dia) continue;
    // By name and month, not name alone: a name that recurs later in the
    // year would otherwise draw its day under the first month.
    const auto [it, nuevo] = indice.try_emplace({f.nombre, *mes - 1}, grupos.size());
    // try_emplace stored the size of grupos before this push, which is exactly the new group's
    // index.
    if (nuevo) {
      grupos.push_back({*mes - 1, {}, f.nombre, std::string(iconoFeriado(f.nombre))});
    }
    auto& dias = grupos[it->second].dias;
    if (std::find(dias.begin(), dias.end(), *dia) == dias.end()) dias.push_back(*dia);
  }
  return grupos;
}

// Built on the first call and shared afterwards. The dates, such as Carnaval on the 16th and 17th,
// hold for one year only, so feriadosAnio checks the year before using them.
const std::vector<GrupoFeriados>& feriadosIncluidos() {
  static const std::vector<GrupoFeriados> kLista{
      {0, {1}, "Año Nuevo", "party-popper"},
      {1, {16, 17}, "Carnaval", "drama"},
      {3, {3}, "Viernes Santo", "cross"},
      {4, {1}, "Día del Trabajo", "hard-hat"},
      {4, {24}, "Batalla de Pichincha", "flag"},
      {7, {10}, "Primer Grito de Independencia", "flag"},
      {9, {9}, "Independencia de Guayaquil", "flag"},
      {10, {2}, "Día de los Difuntos", "flower"},
      {10, {3}, "Independencia de Cuenca", "flag"},
      {11, {25}, "Navidad", "gift"},
  };
  return kLista;
}

std::span<const std::string_view> nombresMeses() { return kNombresMeses; }

std::span<const std::string_view> inicialesSemana() { return kIniciales; }

// Leading zeros stand for the blank cells before day 1, and the end isn't padded. January 2027
// starts on a Friday, so 4 zeros come before 1 to 31. A month outside 0 to 11 gives an empty list.
std::vector<int> celdasMes(int anio, int mes) {
  if (mes < 0 || mes > 11) return {};
  // The clamp also leaves room for anio + 1 when December looks up the next January.
  anio = std::clamp(anio, -kAnioLimite, kAnioLimite);
  const std::int64_t primero = numeroDia({anio, mes + 1, 1});
  const std::int64_t siguiente =
      numeroDia(mes == 11 ? Fecha{anio + 1, 1, 1} : Fecha{anio, mes + 2, 1});
  // Day 0 (1970-01-01) was a Thursday: 4 counting from Sunday.
  const auto diaSemana = static_cast<int>(((primero + 4) % 7 + 7) % 7);
  // Shifts from Sunday-first to Monday-first: Sunday, 0, goes to column 6 and Monday, 1, to column
  // 0.
  std::vector<int> celdas(static_cast<std::size_t>((diaSemana + 6) % 7), 0);
  for (int d = 1; d <= siguiente - primero; ++d) celdas.push_back(d);
  return celdas;
}

std::string textoDias(const std::vector<int>& dias) {
  std::string texto;
  for (int d : dias) {
    if (!texto.empty()) texto += " y ";
    texto += std::to_string(d);
  }
  return texto;
}

// Returns views only for months that have a holiday. When two holidays share a day, mapa keeps the
// name of the later group while feriados keeps both.
std::vector<VistaMes> vistasMes(int anio, const std::vector<GrupoFeriados>& grupos) {
  std::vector<VistaMes> vistas;
  for (int mes = 0; mes < 12; ++mes) {
    VistaMes v;
    for (const auto& g : grupos) {
      if (g.mes != mes) continue;
      v.feriados.push_back(g);
      for (int d : g.dias) {
        v.dias.push_back(d);
        v.mapa[d] = g.nombre;
      }
    }
    if (v.feriados.empty()) continue;
    // unique removes only neighbouring repeats, so the days must be sorted first.
    std::sort(v.dias.begin(), v.dias.end());
    v.dias.erase(std::unique(v.dias.begin(), v.dias.end()), v.dias.end());
    v.mes = mes;
    v.nombre = kNombresMeses[static_cast<std::size_t>(mes)];
    v.celdas = celdasMes(anio, mes);
    vistas.push_back(std::move(v));
  }
  return vistas;
}

// Groups that could be read always win. The built-in list serves its own year alone, and for
// another year the groups stay empty and aviso tells the user why.
FeriadosAnio feriadosAnio(int anio, const std::vector<Feriado>& registros) {
  FeriadosAnio f{agruparFeriados(registros), ""};
  if (!f.grupos.empty()) return f;
  if (anio == kAnioFeriadosIncluidos) {
    f.grupos = feriadosIncluidos();
  } else {
    f.aviso =
        "No se pudieron cargar los feriados de " + std::to_string(anio) + ". Revisa tu conexión.";
  }
  return f;
}

}  // namespace ventola
