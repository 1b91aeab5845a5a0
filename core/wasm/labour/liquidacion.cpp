// The liquidation: engine, form state, the form's choices and its report.

#include "ventola/liquidacion.hpp"

#include <stdexcept>
#include <vector>

#include "../puente.hpp"
#include "escritor_js.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf_liquidacion.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// The form is read on every keystroke, twice (its state, then the result),
// and the result built on every one: both cross in one step (cruce.hpp).
ventola::EntradaLiquidacion entradaDesdeJs(const val& entrada) {
  return ventola::leerEntradaLiquidacion(
      miembrosEnUnPaso(entrada, ventola::kNombresCamposLiquidacion));
}

val resultadoAJs(const ventola::ResultadoLiquidacion& r) {
  // Made on the first call and kept, so later keystrokes do not convert the names again. The table
  // must begin with kNombresResultado, because the piece from liquidacionPieza is written against
  // it.
  static const val kClaves = listaTextos(ventola::kNombresResultado);
  return liquidacionPieza(r).construir(kClaves);
}

// The table in force unless the caller passes one.
ventola::TasasLegales tasasDe(const val& tabla) {
  // Only undefined selects kTasas. A null goes on to leerTasasLiquidacion as JSON null, unlike
  // tasasDe in rol.cpp, where null also means the table in force.
  return tabla.isUndefined() ? ventola::kTasas : ventola::leerTasasLiquidacion(desdeJs(tabla));
}

val calcularLiquidacion(val entrada, val tabla) {
  return protegido(
      [&] {
        // Both arguments are read inside the guard: if a read or the computation throws, the
        // answer is a value-initialised result that goes through the same resultadoAJs.
        return resultadoAJs(ventola::calcularLiquidacion(entradaDesdeJs(entrada), tasasDe(tabla)));
      },
      [] { return resultadoAJs({}); });
}

val estadoLiquidacion(val entrada) {
  return protegido(
      [&] {
        // The returned texts are what the page compares against, so they are part of the
        // interface. There is no default case: a state not listed here leaves the switch and
        // answers "incompleta", the same text the fallback gives when reading fails.
        switch (ventola::estadoEntrada(entradaDesdeJs(entrada))) {
          case ventola::EstadoEntrada::completa:
            return val("completa");
          case ventola::EstadoEntrada::salidaNoPosterior:
            return val("salidaNoPosterior");
          case ventola::EstadoEntrada::sueldoFueraDeRango:
            return val("sueldoFueraDeRango");
          case ventola::EstadoEntrada::incompleta:
            break;
        }
        return val("incompleta");
      },
      [] { return val("incompleta"); });
}

// The span's order is kept, and an empty span gives an empty array, not null.
Json opciones(std::span<const ventola::Opcion> lista) {
  Json salida = Json::array();
  for (const auto& o : lista) salida.push_back(Json{{"valor", o.valor}, {"etiqueta", o.etiqueta}});
  return salida;
}

val opcionesLiquidacion() {
  return protegido(
      [] {
        Json motivos = Json::array();
        for (const auto& m : ventola::motivosSalida()) {
          // The member pantalla crosses under the name etiqueta, as opciones names its labels, so
          // all three lists share valor and etiqueta.
          motivos.push_back(Json{{"valor", m.valor},
                                 {"etiqueta", m.pantalla},
                                 {"finiquito", m.finiquito},
                                 {"pdf", m.pdf},
                                 {"frase", m.frase}});
        }
        return aJs(Json{{"motivos", std::move(motivos)},
                        {"regiones", opciones(ventola::regiones())},
                        {"protecciones", opciones(ventola::protecciones())}});
      },
      objetoVacio);
}

val pdfLiquidacion(val resultado, val entrada, val modo) {
  return documentoProtegido("pdfLiquidacion", [&] {
    const double ahora = ahoraMs();
    const ventola::pdf::Options opciones{.creationTimeMs = ahora};
    // A report of nothing would be a failure shown as a document.
    const Json leido = desdeJs(resultado);
    // Undefined, a cyclic object and an array all fail this test. documentoProtegido catches the
    // throw, writes its message to the console after the export's name and returns null.
    if (!leido.is_object()) throw std::invalid_argument("el resultado no se pudo leer");
    return ventola::pdfLiquidacion(ventola::leerResultadoLiquidacion(leido),
                                   entradaDesdeJs(entrada), ventola::leerModoEntrega(texto(modo)),
                                   opciones);
  });
}

val camposLiquidacion() {
  return protegido([] { return listaTextos(ventola::kNombresCamposLiquidacion); }, arregloVacio);
}

val textoTiempoServicio(val tiempo) {
  return protegido(
      [&] {
        const Json t = desdeJs(tiempo);
        // The value is wrapped as the tiempo member of an otherwise empty result so that
        // leerResultadoLiquidacion applies its own reading rules to it; only that member is used
        // afterwards.
        return val(ventola::textoTiempoServicio(
            ventola::leerResultadoLiquidacion(Json{{"tiempo", t}}).tiempo));
      },
      textoVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(liquidacion) {
  using emscripten::function;
  function("calcularLiquidacion", &calcularLiquidacion);
  function("estadoLiquidacion", &estadoLiquidacion);
  function("opcionesLiquidacion", &opcionesLiquidacion);
  function("pdfLiquidacion", &pdfLiquidacion);
  function("camposLiquidacion", &camposLiquidacion);
  function("textoTiempoServicio", &textoTiempoServicio);
}
