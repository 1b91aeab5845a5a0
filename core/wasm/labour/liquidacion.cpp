// The liquidation: engine, form state, the form's choices and its report.

#include "ventola/liquidacion.hpp"

#include <array>

#include "../puente.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf_liquidacion.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

constexpr std::array<std::string_view, 10> kCamposLiquidacion{"sueldo",
                                                              "fechaIngreso",
                                                              "fechaSalida",
                                                              "motivo",
                                                              "region",
                                                              "proteccion",
                                                              "periodoPrueba",
                                                              "decimosMensualizados",
                                                              "fondosMensualizados",
                                                              "diasVacacionesGozados"};

ventola::EntradaLiquidacion entradaDesdeJs(const val& entrada) {
  return ventola::leerEntradaLiquidacion(miembrosDesdeJs(entrada, kCamposLiquidacion));
}

// The screen recomputes on every keystroke: building the result as JavaScript
// values directly is several times cheaper than a round trip through JSON text.
val resultadoAJs(const ventola::ResultadoLiquidacion& r) {
  // Member names are made once; decoding them again on every call costs more
  // than the computation itself.
  static const val kConcepto("concepto"), kValor("valor"), kAnios("anios"), kMeses("meses"),
      kDias("dias"), kTotalDias("totalDias"), kRubros("rubros"), kTotal("total"), kTiempo("tiempo"),
      kNotas("notas");
  val rubros = val::array();
  for (std::size_t i = 0; i < r.rubros.size(); ++i) {
    val linea = val::object();
    linea.set(kConcepto, r.rubros[i].concepto);
    linea.set(kValor, r.rubros[i].valor);
    rubros.set(i, linea);
  }
  val tiempo = val::object();
  tiempo.set(kAnios, r.tiempo.anios);
  tiempo.set(kMeses, r.tiempo.meses);
  tiempo.set(kDias, r.tiempo.dias);
  tiempo.set(kTotalDias, static_cast<double>(r.tiempo.totalDias));
  val notas = val::array();
  for (std::size_t i = 0; i < r.notas.size(); ++i) notas.set(i, r.notas[i]);
  val salida = val::object();
  salida.set(kRubros, rubros);
  salida.set(kTotal, r.total);
  salida.set(kTiempo, tiempo);
  salida.set(kNotas, notas);
  return salida;
}

// The table in force unless the caller passes one.
ventola::TasasLegales tasasDe(const val& tabla) {
  return tabla.isUndefined() ? ventola::kTasas : ventola::leerTasasLiquidacion(desdeJs(tabla));
}

val calcularLiquidacion(val entrada, val tabla) {
  return protegido(
      [&] {
        return resultadoAJs(ventola::calcularLiquidacion(entradaDesdeJs(entrada), tasasDe(tabla)));
      },
      [] { return resultadoAJs({}); });
}

val estadoLiquidacion(val entrada) {
  return protegido(
      [&] {
        switch (ventola::estadoEntrada(entradaDesdeJs(entrada))) {
          case ventola::EstadoEntrada::completa:
            return val("completa");
          case ventola::EstadoEntrada::salidaNoPosterior:
            return val("salidaNoPosterior");
          case ventola::EstadoEntrada::incompleta:
            break;
        }
        return val("incompleta");
      },
      [] { return val("incompleta"); });
}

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
  return protegido(
      [&] {
        // The core has no clock: the document's date comes from here.
        const double ahora = val::global("Date").call<double>("now");
        const ventola::pdf::Options opciones{.creationTimeMs = ahora};
        return aUint8Array(ventola::pdfLiquidacion(
            ventola::leerResultadoLiquidacion(desdeJs(resultado)), entradaDesdeJs(entrada),
            ventola::leerModoEntrega(texto(modo)), opciones));
      },
      [] { return val::global("Uint8Array").new_(0); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(liquidacion) {
  using emscripten::function;
  function("calcularLiquidacion", &calcularLiquidacion);
  function("estadoLiquidacion", &estadoLiquidacion);
  function("opcionesLiquidacion", &opcionesLiquidacion);
  function("pdfLiquidacion", &pdfLiquidacion);
}
