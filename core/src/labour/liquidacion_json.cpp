// The liquidation's records as they cross the boundary: read leniently, so a
// record restored from a backup or left by a hand-off never stops the engine.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ventola/liquidacion.hpp"
#include "ventola/miembros.hpp"

namespace ventola {

namespace {

// Whole counts of a result read back; out-of-range values clamp instead of
// overflowing.
template <class Entero>
Entero enteroDe(const Json& objeto, std::string_view nombre) {
  const double v = numeroDe(objeto, nombre);
  // Half the maximum leaves room for rounding: the largest int64 becomes 2^63 as a double, which
  // no longer fits when cast back, while half of it becomes 2^62, which does.
  constexpr auto kMax = static_cast<double>(std::numeric_limits<Entero>::max() / 2);
  return static_cast<Entero>(std::trunc(std::clamp(v, -kMax, kMax)));
}

// Joins several lambdas into one callable, so std::visit picks the one whose parameter matches the
// type of member pointer held.
template <class... F>
struct Sobrecarga : F... {
  using F::operator()...;
};
template <class... F>
Sobrecarga(F...) -> Sobrecarga<F...>;

// The set of operations escribirResultado calls to build its output. Member names are looked up by
// enum value, so kNombresResultado must follow the order of MiembroResultado.
struct EscritorJson {
  static Json objeto() { return Json::object(); }
  static Json lista() { return Json::array(); }
  static Json texto(const std::string& s) { return s; }
  static Json numero(double x) { return x; }
  static void poner(Json& o, MiembroResultado m, Json v) {
    o[std::string(kNombresResultado[static_cast<std::size_t>(m)])] = std::move(v);
  }
  static void agregar(Json& l, std::size_t, Json v) { l.push_back(std::move(v)); }
};

}  // namespace

EntradaLiquidacion leerEntradaLiquidacion(const Json& registro) {
  EntradaLiquidacion e;  // an absent member keeps its default
  for (const CampoLiquidacion& campo : kCamposLiquidacion) {
    std::visit(Sobrecarga{
                   [&](double EntradaLiquidacion::*m) { e.*m = numeroDe(registro, campo.nombre); },
                   [&](std::string EntradaLiquidacion::*m) {
                     // The current value goes in as the fallback, which is how a text member keeps
                     // its default.
                     e.*m = textoDe(registro, campo.nombre, e.*m);
                   },
                   [&](bool EntradaLiquidacion::*m) { e.*m = siNoDe(registro, campo.nombre); },
               },
               campo.miembro);
  }
  return e;
}

// Starts from kTasas and replaces only the two rates calcularLiquidacion uses. A table that is not
// an object changes nothing.
TasasLegales leerTasasLiquidacion(const Json& tabla) {
  TasasLegales t = kTasas;
  if (!tabla.is_object()) return t;
  t.sbu = numeroDe(tabla, "sbu");
  // Checked for presence first, so a table without this rate keeps the one from kTasas.
  if (miembro(tabla, "fondosReserva")) t.fondosReserva = numeroDe(tabla, "fondosReserva");
  return t;
}

Json resultadoJson(const ResultadoLiquidacion& r) {
  EscritorJson e;
  return escribirResultado(r, e);
}

// Reads a stored result back without recalculating: total is taken as written, even if the items
// add up to something else.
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
      // Entries that are not text are skipped, since get<std::string> throws on them.
      if (nota.is_string()) r.notas.push_back(nota.get<std::string>());
    }
  }
  return r;
}

}  // namespace ventola
