/*
 * Reads dates in strict YYYY-MM-DD form and numbers the days, so the distance between two dates is
 * a subtraction. leerFecha does the range checks; numeroDia makes none and relies on a valid
 * Fecha.
 */
#include "ventola/fechas.hpp"

namespace ventola {

namespace {

bool bisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

int diasDelMes(int anio, int mes) {
  constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && bisiesto(anio) ? 29 : kDias[mes - 1];
}

// The value of a run of exactly `n` ASCII digits, or -1.
int digitos(std::string_view s, std::size_t desde, std::size_t n) {
  int valor = 0;
  for (std::size_t i = desde; i < desde + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    valor = valor * 10 + (s[i] - '0');
  }
  return valor;
}

}  // namespace

std::optional<Fecha> leerFecha(std::string_view texto) {
  if (texto.size() != 10 || texto[4] != '-' || texto[7] != '-') return std::nullopt;
  const int anio = digitos(texto, 0, 4), mes = digitos(texto, 5, 2), dia = digitos(texto, 8, 2);
  // The month is tested before diasDelMes uses it as an array index.
  if (anio < 0 || mes < 1 || mes > 12 || dia < 1 || dia > diasDelMes(anio, mes)) {
    return std::nullopt;
  }
  return Fecha{anio, mes, dia};
}

std::int64_t numeroDia(Fecha f) {
  // Days from civil (H. Hinnant's algorithm), exact over the whole proleptic calendar.
  const std::int64_t y = f.anio - (f.mes <= 2 ? 1 : 0);
  // Rounds down for negative years too: -1 falls in era -1, as its year 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Months count from March, which puts the leap day at the end of the year.
  const std::int64_t mp = f.mes > 2 ? f.mes - 3 : f.mes + 9;
  const std::int64_t doy = (153 * mp + 2) / 5 + f.dia - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The last constant makes 1970-01-01 day 0.
  return era * 146097 + doe - 719468;
}

std::int64_t diasEntre(Fecha desde, Fecha hasta) { return numeroDia(hasta) - numeroDia(desde); }

}  // namespace ventola
