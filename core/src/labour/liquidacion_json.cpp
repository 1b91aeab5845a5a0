// The liquidation's records as they cross the boundary: read leniently, so a
// record restored from a backup or left by a hand-off never stops the engine.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ventola/liquidacion.hpp"
#include "ventola/numeros.hpp"

namespace ventola {

namespace {

const Json* miembro(const Json& objeto, std::string_view nombre) {
  if (!objeto.is_object()) return nullptr;
  const auto it = objeto.find(nombre);
  return it == objeto.end() ? nullptr : &*it;
}

double numeroDe(const Json& objeto, std::string_view nombre) {
  const Json* v = miembro(objeto, nombre);
  return v ? leerCampo(*v) : 0.0;
}

std::string textoDe(const Json& objeto, std::string_view nombre, std::string_view siFalta = "") {
  const Json* v = miembro(objeto, nombre);
  if (!v) return std::string(siFalta);
  return v->is_string() ? v->get<std::string>() : std::string();
}

bool siNoDe(const Json& objeto, std::string_view nombre) {
  const Json* v = miembro(objeto, nombre);
  return v && v->is_boolean() && v->get<bool>();
}

// Whole counts of a result read back; out-of-range values clamp instead of
// overflowing.
template <class Entero>
Entero enteroDe(const Json& objeto, std::string_view nombre) {
  const double v = numeroDe(objeto, nombre);
  constexpr auto kMax = static_cast<double>(std::numeric_limits<Entero>::max() / 2);
  return static_cast<Entero>(std::trunc(std::clamp(v, -kMax, kMax)));
}

}  // namespace

EntradaLiquidacion leerEntradaLiquidacion(const Json& registro) {
  const EntradaLiquidacion porDefecto;
  EntradaLiquidacion e;
  e.sueldo = numeroDe(registro, "sueldo");
  e.fechaIngreso = textoDe(registro, "fechaIngreso");
  e.fechaSalida = textoDe(registro, "fechaSalida");
  e.motivo = textoDe(registro, "motivo");
  e.region = textoDe(registro, "region", porDefecto.region);
  e.proteccion = textoDe(registro, "proteccion", porDefecto.proteccion);
  e.periodoPrueba = siNoDe(registro, "periodoPrueba");
  e.decimosMensualizados = siNoDe(registro, "decimosMensualizados");
  e.fondosMensualizados = siNoDe(registro, "fondosMensualizados");
  e.diasVacacionesGozados = numeroDe(registro, "diasVacacionesGozados");
  return e;
}

TasasLegales leerTasasLiquidacion(const Json& tabla) {
  TasasLegales t = kTasas;
  if (!tabla.is_object()) return t;
  t.sbu = numeroDe(tabla, "sbu");
  t.fondosReserva = miembro(tabla, "fondosReserva") ? numeroDe(tabla, "fondosReserva") : 8.33;
  return t;
}

Json resultadoJson(const ResultadoLiquidacion& r) {
  Json rubros = Json::array();
  for (const auto& rubro : r.rubros) {
    rubros.push_back(Json{{"concepto", rubro.concepto}, {"valor", rubro.valor}});
  }
  return Json{{"rubros", std::move(rubros)},
              {"total", r.total},
              {"tiempo", Json{{"anios", r.tiempo.anios},
                              {"meses", r.tiempo.meses},
                              {"dias", r.tiempo.dias},
                              {"totalDias", r.tiempo.totalDias}}},
              {"notas", r.notas}};
}

ResultadoLiquidacion leerResultadoLiquidacion(const Json& resultado) {
  ResultadoLiquidacion r;
  if (const Json* rubros = miembro(resultado, "rubros"); rubros && rubros->is_array()) {
    for (const Json& rubro : *rubros) {
      r.rubros.push_back({textoDe(rubro, "concepto"), numeroDe(rubro, "valor")});
    }
  }
  r.total = numeroDe(resultado, "total");
  if (const Json* tiempo = miembro(resultado, "tiempo")) {
    r.tiempo.anios = enteroDe<int>(*tiempo, "anios");
    r.tiempo.meses = enteroDe<int>(*tiempo, "meses");
    r.tiempo.dias = enteroDe<int>(*tiempo, "dias");
    r.tiempo.totalDias = enteroDe<std::int64_t>(*tiempo, "totalDias");
  }
  if (const Json* notas = miembro(resultado, "notas"); notas && notas->is_array()) {
    for (const Json& nota : *notas) {
      if (nota.is_string()) r.notas.push_back(nota.get<std::string>());
    }
  }
  return r;
}

}  // namespace ventola
