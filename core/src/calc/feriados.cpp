/*
 * Reads the holiday lists of two JSON services into Feriado values, picks the first holiday on or
 * after a given day, and words the notice for it. Both readers go through one list reader and
 * differ in where the list sits and how a name is chosen. Dates stay plain text until
 * avisoFeriado, the first step that checks them as calendar days.
 */
#include "ventola/feriados.hpp"

#include <algorithm>

#include "ventola/fechas.hpp"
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

}  // namespace

std::vector<Feriado> leerFeriadosNager(const Json& respuesta) {
  return leerLista(respuesta, [](const Json& e) {
    std::string nombre = textoMiembro(e, "localName");
    // If neither member holds text, the holiday is still kept, with an empty name.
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
  // Text order equals calendar order only for zero-padded dates: "2026-05-01" sorts before
  // "2026-10-09". The stable sort keeps the service's order among holidays on the same day.
  std::stable_sort(feriados.begin(), feriados.end(),
                   [](const Feriado& a, const Feriado& b) { return a.date < b.date; });
  const auto it = std::find_if(feriados.begin(), feriados.end(),
                               [&](const Feriado& f) { return f.date >= desde; });
  if (it == feriados.end()) return std::nullopt;
  return std::move(*it);
}

std::optional<AvisoFeriado> avisoFeriado(const Feriado& feriado, std::string_view hoy) {
  const auto desde = leerFecha(hoy), fecha = leerFecha(feriado.date);
  if (!desde || !fecha) return std::nullopt;
  const std::int64_t dias = diasEntre(*desde, *fecha);
  // Today passes with 0 days; a past date gets no notice.
  if (dias < 0) return std::nullopt;
  // "1 de mayo de 2026" without its year.
  std::string diaMes = fechaLarga(feriado.date);
  // The last " de " is the one before the year; the first would cut off the month too.
  const auto anio = diaMes.rfind(" de ");
  if (anio == std::string::npos) return std::nullopt;
  diaMes.erase(anio);
  std::string cuando = dias == 0   ? "(es hoy)"
                       : dias == 1 ? "(en 1 día)"
                                   : "(en " + std::to_string(dias) + " días)";
  return AvisoFeriado{feriado.nombre, std::move(diaMes), dias, std::move(cuando)};
}

}  // namespace ventola
