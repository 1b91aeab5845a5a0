// The four small calculators: décimos, VAT, profit share and loan instalment.

#include "ventola/calc/calculadoras.hpp"

#include "../puente.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// Called on every keystroke: a scalar crosses without a JSON.stringify round
// trip, and anything that is not a number, text or yes/no reads as empty.
Json escalar(const val& v) {
  if (v.isNumber()) return v.as<double>();
  if (v.isString()) return v.as<std::string>();
  if (v.isTrue() || v.isFalse()) return v.isTrue();
  return nullptr;
}

double campo(const val& v) { return ventola::leerCampo(escalar(v)); }

val cero() { return val(0.0); }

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
        return aJs(ventola::resultadoIvaJson(ventola::calcularIva(
            campo(monto), campo(tasa), ventola::leerIncluido(escalar(incluido)))));
      },
      [] { return aJs(ventola::resultadoIvaJson({})); });
}

val repartoUtilidades(val utilidad) {
  return protegido(
      [&] {
        return aJs(ventola::repartoUtilidadesJson(ventola::repartoUtilidades(campo(utilidad))));
      },
      [] { return aJs(ventola::repartoUtilidadesJson({})); });
}

val cuotaPrestamo(val monto, val tasa, val meses) {
  return protegido(
      [&] {
        return aJs(ventola::cuotaPrestamoJson(
            ventola::cuotaPrestamo(campo(monto), campo(tasa), campo(meses))));
      },
      [] { return aJs(ventola::cuotaPrestamoJson({})); });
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
