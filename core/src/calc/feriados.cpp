#include "ventola/feriados.hpp"

#include <algorithm>
#include <array>

#include "ventola/redaccion.hpp"

namespace ventola {

namespace {

std::string textoMiembro(const Json& objeto, const char* nombre) {
  const auto it = objeto.find(nombre);
  return it != objeto.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Both services answer a list of objects; anything else in it has no date to show.
template <class Nombrar>
std::vector<Feriado> leerLista(const Json& lista, Nombrar nombrar) {
  std::vector<Feriado> feriados;
  if (!lista.is_array()) return feriados;
  for (const Json& e : lista) {
    if (!e.is_object()) continue;
    const auto fecha = e.find("date");
    if (fecha == e.end() || !fecha->is_string()) continue;
    feriados.push_back({fecha->get<std::string>(), nombrar(e)});
  }
  return feriados;
}

struct Civil {
  int anio, mes, dia;
};

std::optional<Civil> fechaCivil(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto cifras = [&](std::size_t desde, std::size_t n) -> std::optional<int> {
    int v = 0;
    for (std::size_t i = desde; i < desde + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return std::nullopt;
      v = v * 10 + (t[i] - '0');
    }
    return v;
  };
  const auto anio = cifras(0, 4), mes = cifras(5, 2), dia = cifras(8, 2);
  if (!anio || !mes || !dia || *anio < 1 || *mes < 1 || *mes > 12 || *dia < 1) {
    return std::nullopt;
  }
  const bool bisiesto = (*anio % 4 == 0 && *anio % 100 != 0) || *anio % 400 == 0;
  constexpr std::array<int, 12> kDiasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int maximo = kDiasMes[static_cast<std::size_t>(*mes - 1)] + (*mes == 2 && bisiesto ? 1 : 0);
  if (*dia > maximo) return std::nullopt;
  return Civil{*anio, *mes, *dia};
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long diasDesdeEpoca(Civil c) {
  const long long y = c.anio - (c.mes <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = c.mes > 2 ? c.mes - 3 : c.mes + 9;
  const long long doy = (153 * mp + 2) / 5 + c.dia - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<long long> diasHasta(std::string_view desde, std::string_view hasta) {
  const auto a = fechaCivil(desde), b = fechaCivil(hasta);
  if (!a || !b) return std::nullopt;
  return diasDesdeEpoca(*b) - diasDesdeEpoca(*a);
}

}  // namespace

std::vector<Feriado> leerFeriadosNager(const Json& respuesta) {
  return leerLista(respuesta, [](const Json& e) {
    std::string nombre = textoMiembro(e, "localName");
    return nombre.empty() ? textoMiembro(e, "name") : nombre;
  });
}

std::vector<Feriado> leerFeriadosWeb(const Json& respuesta) {
  if (!respuesta.is_object()) return {};
  const auto lista = respuesta.find("feriados");
  if (lista == respuesta.end()) return {};
  return leerLista(*lista, [](const Json& e) { return textoMiembro(e, "nombre"); });
}

std::optional<Feriado> proximoFeriado(std::vector<Feriado> feriados, std::string_view desde) {
  std::stable_sort(feriados.begin(), feriados.end(),
                   [](const Feriado& a, const Feriado& b) { return a.date < b.date; });
  const auto it = std::find_if(feriados.begin(), feriados.end(),
                               [&](const Feriado& f) { return f.date >= desde; });
  if (it == feriados.end()) return std::nullopt;
  return std::move(*it);
}

std::optional<AvisoFeriado> avisoFeriado(const Feriado& feriado, std::string_view hoy) {
  const auto dias = diasHasta(hoy, feriado.date);
  if (!dias || *dias < 0) return std::nullopt;
  // "1 de mayo de 2026" without its year.
  std::string fecha = fechaLarga(feriado.date);
  const auto anio = fecha.rfind(" de ");
  if (anio == std::string::npos) return std::nullopt;
  fecha.erase(anio);
  std::string cuando = *dias == 0   ? "(es hoy)"
                       : *dias == 1 ? "(en 1 día)"
                                    : "(en " + std::to_string(*dias) + " días)";
  return AvisoFeriado{feriado.nombre, std::move(fecha), *dias, std::move(cuando)};
}

}  // namespace ventola
