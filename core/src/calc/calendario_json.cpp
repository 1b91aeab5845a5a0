// The calendar's values as they cross the boundary.

#include <algorithm>
#include <cmath>

#include "ventola/calc/calendario.hpp"
#include "ventola/numeros.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

// Bound applied before converting to int, since casting a double outside int's range is undefined.
constexpr double kEnteroMaximo = 1e9;

// Returns a pointer into objeto, valid only while that object lives unchanged, or null when the
// key is absent.
const Json* campo(const Json& objeto, const char* nombre) {
  const auto it = objeto.find(nombre);
  return it == objeto.end() ? nullptr : &*it;
}

Json grupoJson(const GrupoFeriados& g) {
  return Json{{"mes", g.mes}, {"dias", g.dias}, {"nombre", g.nombre}, {"icono", g.icono}};
}

}  // namespace

// Takes the digit as text or number: " 7 " and 7.0 both give 7. Whatever else arrives, such as
// "10", 3.5 or null, gives 1, the same default diaVencimiento uses.
int leerNoveno(const Json& valor) {
  if (valor.is_string()) {
    const std::string_view t = recortar(valor.get_ref<const std::string&>());
    return t.size() == 1 && t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : 1;
  }
  if (valor.is_number()) {
    const double x = valor.get<double>();
    return x >= 0 && x <= 9 && x == std::trunc(x) ? static_cast<int>(x) : 1;
  }
  return 1;
}

int leerParteFecha(const Json& valor) {
  const double x = leerCampo(valor);
  // NaN has to be caught first, because clamp would let it through to the cast. Other values are
  // cut towards zero, so 3.9 gives 3.
  if (std::isnan(x)) return 0;
  return static_cast<int>(std::trunc(std::clamp(x, -kEnteroMaximo, kEnteroMaximo)));
}

// Wraps the bare list under "feriados" to give leerFeriadosWeb the object it reads.
std::vector<Feriado> leerRegistrosFeriados(const Json& valor) {
  return leerFeriadosWeb(Json{{"feriados", valor}});
}

// Reads groups leniently: a value that isn't an array gives none, elements that aren't objects are
// skipped, and a missing or mistyped field leaves the group's default.
std::vector<GrupoFeriados> leerGruposFeriados(const Json& valor) {
  std::vector<GrupoFeriados> grupos;
  if (!valor.is_array()) return grupos;
  for (const Json& e : valor) {
    if (!e.is_object()) continue;
    GrupoFeriados g;
    if (const Json* mes = campo(e, "mes")) g.mes = leerParteFecha(*mes);
    if (const Json* dias = campo(e, "dias"); dias && dias->is_array()) {
      for (const Json& d : *dias) g.dias.push_back(leerParteFecha(d));
    }
    if (const Json* nombre = campo(e, "nombre"); nombre && nombre->is_string()) {
      g.nombre = nombre->get<std::string>();
    }
    // Handled after the name, because a missing icon is derived from g.nombre.
    const Json* icono = campo(e, "icono");
    g.icono = icono && icono->is_string() ? icono->get<std::string>()
                                          : std::string(iconoFeriado(g.nombre));
    grupos.push_back(std::move(g));
  }
  return grupos;
}

Json gruposFeriadosJson(const std::vector<GrupoFeriados>& grupos) {
  Json salida = Json::array();
  for (const auto& g : grupos) salida.push_back(grupoJson(g));
  return salida;
}

Json celdasJson(const std::vector<int>& celdas) {
  Json salida = Json::array();
  // The 0 that celdasMes uses for a blank cell crosses as null.
  for (int c : celdas) salida.push_back(c == 0 ? Json(nullptr) : Json(c));
  return salida;
}

Json vistasMesJson(const std::vector<VistaMes>& vistas) {
  Json salida = Json::array();
  for (const auto& v : vistas) {
    Json mapa = Json::object();
    // JSON object keys are strings, so day 16 becomes the key "16".
    for (const auto& [dia, nombre] : v.mapa) mapa[std::to_string(dia)] = nombre;
    salida.push_back(Json{{"mes", v.mes},
                          {"nombre", v.nombre},
                          {"celdas", celdasJson(v.celdas)},
                          {"dias", v.dias},
                          {"mapa", std::move(mapa)},
                          {"feriados", gruposFeriadosJson(v.feriados)}});
  }
  return salida;
}

Json textoVencimientoJson(const TextoVencimiento& t) {
  return Json{{"inicio", t.inicio}, {"dia", t.dia}, {"fin", t.fin}};
}

Json obligacionesJson() {
  Json salida = Json::array();
  for (const auto& o : obligacionesAnuales()) {
    salida.push_back(Json{{"titulo", o.titulo}, {"cuando", o.cuando}, {"icono", o.icono}});
  }
  return salida;
}

Json feriadosAnioJson(const FeriadosAnio& f) {
  return Json{{"grupos", gruposFeriadosJson(f.grupos)}, {"aviso", f.aviso}};
}

}  // namespace ventola
