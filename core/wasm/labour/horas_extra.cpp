// Overtime: the computation, the line detail and its document.

#include "ventola/horas_extra.hpp"

#include <array>

#include "../puente.hpp"
#include "escritor_js.hpp"
#include "ventola/miembros.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// The pay crosses as a scalar: a number, a text or anything else read as empty.
ventola::Json escalar(const val& v) {
  // NaN and the infinities count as numbers here and pass on unchanged; null, undefined, booleans
  // and objects all end as JSON null.
  if (v.isNumber()) return v.as<double>();
  if (v.isString()) return texto(v);
  return nullptr;
}

// Each name goes through clave, whose cache keeps the string_view it is given and not a copy of
// the text, so pass only text that lives as long as the program, such as these literals.
val resultadoJs(const ventola::ResultadoHorasExtra& r) {
  val lineas = val::array();
  for (std::size_t i = 0; i < r.lineas.size(); ++i) {
    const auto& l = r.lineas[i];
    val o = val::object();
    o.set(clave("concepto"), val(l.concepto));
    o.set(clave("horas"), val(l.horas));
    o.set(clave("recargo"), val(l.recargo));
    o.set(clave("valor"), val(l.valor));
    lineas.set(i, o);
  }
  val o = val::object();
  o.set(clave("valorHora"), val(r.valorHora));
  o.set(clave("lineas"), lineas);
  o.set(clave("total"), val(r.total));
  return o;
}

val calcularHorasExtra(val registro) {
  return protegido(
      [&] {
        // The form is read inside the guard, so a text over the limit or a throw from the core
        // ends in the fallback, a value-initialised result written by the same function.
        return resultadoJs(ventola::calcularHorasExtra(ventola::leerEntradaHorasExtra(
            miembrosEnUnPaso(registro, ventola::kNombresCamposHorasExtra))));
      },
      [] { return resultadoJs({}); });
}

val detalleHoras(val linea) {
  return protegido(
      [&] {
        const ventola::Json l =
            miembrosDesdeJs(linea, std::array<std::string_view, 2>{"horas", "recargo"});
        return val(ventola::detalleHoras(
            {.horas = ventola::numeroDe(l, "horas"), .recargo = ventola::numeroDe(l, "recargo")}));
      },
      textoVacio);
}

val pdfHorasExtra(val resultado, val sueldo, val modo) {
  return documentoProtegido("pdfHorasExtra", [&] {
    const ventola::pdf::Options opciones{.creationTimeMs = ahoraMs()};
    // The result crosses through JSON.stringify, which writes NaN as null, while the pay goes
    // through escalar and skips that step. A throw in any of these reads is logged and answered
    // with null.
    return ventola::pdfHorasExtra(ventola::leerResultadoHorasExtra(desdeJs(resultado)),
                                  ventola::leerCampo(escalar(sueldo)),
                                  ventola::leerModoEntrega(texto(modo)), opciones);
  });
}

val camposHorasExtra() {
  return protegido([] { return listaTextos(ventola::kNombresCamposHorasExtra); }, arregloVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(horas_extra) {
  using emscripten::function;
  function("calcularHorasExtra", &calcularHorasExtra);
  function("detalleHoras", &detalleHoras);
  function("pdfHorasExtra", &pdfHorasExtra);
  function("camposHorasExtra", &camposHorasExtra);
}
