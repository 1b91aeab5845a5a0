// The four small calculators: décimos, VAT, profit share and loan instalment.

#include "ventola/calc/calculadoras.hpp"

#include <initializer_list>
#include <utility>

#include "../puente.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// Reads the calculators' inputs from JavaScript, runs the core's formulas and returns a number or
// a small object. Amounts, rates and months all pass through one reader, so they are interpreted
// alike in every calculator. The arithmetic stays in the core; this layer converts values and
// supplies a result of the same shape when a call fails.
double campo(const val& v) { return ventola::leerCampo(escalarDesdeJs(v)); }

// Passed as a function, so the value is built when the fallback is called.
val cero() { return val(0.0); }

// Results are built member by member: a JSON.parse per keystroke costs more
// than the computation itself.
val objeto(std::initializer_list<std::pair<const char*, double>> miembros) {
  // The keys given here become the property names the screen reads: a VAT result of 100, 15 and
  // 115 becomes base 100, iva 15, total 115.
  val o = val::object();
  for (const auto& [nombre, valor] : miembros) o.set(nombre, valor);
  return o;
}

val ivaJs(const ventola::ResultadoIva& r) {
  return objeto({{"base", r.base}, {"iva", r.iva}, {"total", r.total}});
}

val repartoJs(const ventola::RepartoUtilidades& r) {
  return objeto({{"total", r.total}, {"trabajadores", r.trabajadores}, {"cargas", r.cargas}});
}

val cuotaJs(const ventola::CuotaPrestamo& r) {
  return objeto(
      {{"cuota", r.cuota}, {"totalPagar", r.totalPagar}, {"interesTotal", r.interesTotal}});
}

val decimoTerceroProporcional(val sueldo, val meses) {
  return protegido(
      [&] { return val(ventola::decimoTerceroProporcional(campo(sueldo), campo(meses))); }, cero);
}

val decimoCuartoProporcional(val sbu, val meses) {
  return protegido([&] { return val(ventola::decimoCuartoProporcional(campo(sbu), campo(meses))); },
                   cero);
}

val calcularIva(val monto, val tasa, val incluido) {
  return protegido(
      [&] {
        // The included flag has its own reader, leerIncluido, since it is a choice and not an
        // amount.
        return ivaJs(ventola::calcularIva(campo(monto), campo(tasa),
                                          ventola::leerIncluido(escalarDesdeJs(incluido))));
      },
      [] { return ivaJs({}); });
}

val repartoUtilidades(val utilidad) {
  return protegido([&] { return repartoJs(ventola::repartoUtilidades(campo(utilidad))); },
                   [] { return repartoJs({}); });
}

val cuotaPrestamo(val monto, val tasa, val meses) {
  // The fallback passes a default-built result through the same converter, so the three members
  // are still present.
  return protegido(
      [&] { return cuotaJs(ventola::cuotaPrestamo(campo(monto), campo(tasa), campo(meses))); },
      [] { return cuotaJs({}); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(calculadoras) {
  using emscripten::function;
  function("decimoTerceroProporcional", &decimoTerceroProporcional);
  function("decimoCuartoProporcional", &decimoCuartoProporcional);
  function("calcularIva", &calcularIva);
  function("repartoUtilidades", &repartoUtilidades);
  function("cuotaPrestamo", &cuotaPrestamo);
}
