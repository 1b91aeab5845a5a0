// The calculators' values as they cross the boundary.

#include "ventola/calc/calculadoras.hpp"

namespace ventola {

// The type is tested first because get<bool>() throws on other types; the string "true" and the
// number 1 therefore both read as false.
bool leerIncluido(const Json& valor) { return valor.is_boolean() && valor.get<bool>(); }

Json resultadoIvaJson(const ResultadoIva& r) {
  return Json{{"base", r.base}, {"iva", r.iva}, {"total", r.total}};
}

Json repartoUtilidadesJson(const RepartoUtilidades& r) {
  return Json{{"total", r.total}, {"trabajadores", r.trabajadores}, {"cargas", r.cargas}};
}

Json cuotaPrestamoJson(const CuotaPrestamo& r) {
  return Json{{"cuota", r.cuota}, {"totalPagar", r.totalPagar}, {"interesTotal", r.interesTotal}};
}

}  // namespace ventola
