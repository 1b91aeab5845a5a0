// The payroll: statement, ready rule, default period and its document.

#include "ventola/rol.hpp"

#include "../puente.hpp"
#include "escritor_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// Binds the payroll core to JavaScript: form members are read in one step into an EntradaRol, the
// core computes, and the result is written back as a plain object. The statement, the ready rule
// and the document share this reader, so they see a form alike. The document also takes a result
// from the page and does not recompute it.
ventola::EntradaRol entradaDesdeJs(const val& registro) {
  return ventola::leerEntradaRol(miembrosEnUnPaso(registro, ventola::kNombresCamposRol));
}

ventola::TasasLegales tasasDe(const val& tabla) {
  // Null counts as no table here, so it never reaches leerTasas.
  return tabla.isUndefined() || tabla.isNull() ? ventola::kTasas
                                               : ventola::leerTasas(desdeJs(tabla));
}

val resultadoJs(const ventola::ResultadoRol& r) {
  val o = val::object();
  o.set(clave("ingresos"), lineasJs(r.ingresos));
  o.set(clave("totalIngresos"), val(r.totalIngresos));
  o.set(clave("deducciones"), lineasJs(r.deducciones));
  o.set(clave("totalDeducciones"), val(r.totalDeducciones));
  o.set(clave("neto"), val(r.neto));
  o.set(clave("provisiones"), lineasJs(r.provisiones));
  return o;
}

val calcularRol(val registro, val tabla) {
  return protegido(
      [&] { return resultadoJs(ventola::calcularRol(entradaDesdeJs(registro), tasasDe(tabla))); },
      [] { return resultadoJs({}); });
}

val rolListo(val registro) {
  return protegido([&] { return val(ventola::rolListo(entradaDesdeJs(registro))); },
                   [] { return val(false); });
}

val periodoDeMes(val mes, val anio) {
  return protegido(
      [&] {
        const double m = numero(mes);
        const double a = numero(anio);
        // The tests are negated so that NaN, which fails every comparison, is refused too; the
        // bounds also keep the casts to int defined. The casts drop fractions: month 1.9 becomes
        // 1, while 12.5 is refused. A month given as the text "3" reads as 0 and is refused, but a
        // year that is no number reads as 0 and is accepted.
        if (!(m >= 1 && m <= 12) || !(a >= 0 && a <= 9999)) return textoVacio();
        return val(ventola::periodoDeMes(static_cast<int>(m), static_cast<int>(a)));
      },
      textoVacio);
}

val pdfRol(val registro, val resultado, val modo) {
  return documentoProtegido("pdfRol", [&] {
    const ventola::pdf::Options opciones{.creationTimeMs = ahoraMs()};
    return ventola::pdfRol(entradaDesdeJs(registro), ventola::leerResultadoRol(desdeJs(resultado)),
                           ventola::leerModoEntrega(texto(modo)), opciones);
  });
}

val camposRol() {
  return protegido([] { return listaTextos(ventola::kNombresCamposRol); }, arregloVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(rol) {
  using emscripten::function;
  function("calcularRol", &calcularRol);
  function("rolListo", &rolListo);
  function("periodoDeMes", &periodoDeMes);
  function("pdfRol", &pdfRol);
  function("camposRol", &camposRol);
}
