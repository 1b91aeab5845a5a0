// The settlement record: its preview, declaration, ready rule and document.

#include "ventola/acta.hpp"

#include <span>

#include "../puente.hpp"
#include "escritor_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// Everything but the two signatures: the preview recomputes on every
// keystroke and never needs the images' text.
constexpr auto kCamposSinFirmas = std::span(ventola::kNombresCamposActa).first(16);

ventola::EntradaActa entradaDesdeJs(const val& registro, bool conFirmas) {
  return ventola::leerEntradaActa(
      miembrosJs(registro, conFirmas ? std::span(ventola::kNombresCamposActa) : kCamposSinFirmas));
}

// The same reading of a passed table as the liquidation's, so both give
// the same figures for the same record.
ventola::TasasLegales tasasDe(const val& tabla) {
  return tabla.isUndefined() || tabla.isNull() ? ventola::kTasas
                                               : ventola::leerTasasLiquidacion(desdeJs(tabla));
}

val liquidacionJs(const ventola::ResultadoLiquidacion& r) {
  EscritorLiquidacionJs e;
  return ventola::escribirResultado(r, e);
}

val liquidacionActa(val registro, val tabla) {
  return protegido(
      [&] {
        return liquidacionJs(
            ventola::liquidacionActa(entradaDesdeJs(registro, false), tasasDe(tabla)));
      },
      [] { return liquidacionJs({}); });
}

val vistaActa(val registro) {
  auto vista = [](const ventola::EntradaActa& e) {
    const ventola::ResultadoLiquidacion r = ventola::liquidacionActa(e);
    val o = val::object();
    o.set(clave("liquidacion"), liquidacionJs(r));
    o.set(clave("lista"), val(ventola::actaLista(e)));
    o.set(clave("lugarFecha"), val(ventola::lugarFechaActa(e)));
    o.set(clave("periodo"), val(ventola::periodoActa(e, r.tiempo, false)));
    o.set(clave("declaracion"), val(ventola::textoActa(e)));
    return o;
  };
  return protegido([&] { return vista(entradaDesdeJs(registro, false)); },
                   [&] { return vista({}); });
}

val textoActa(val registro) {
  return protegido([&] { return val(ventola::textoActa(entradaDesdeJs(registro, false))); },
                   textoVacio);
}

val pdfActa(val registro, val tabla, val modo) {
  return documentoProtegido("pdfActa", [&] {
    const ventola::pdf::Options opciones{.creationTimeMs = val::global("Date").call<double>("now")};
    return ventola::pdfActa(entradaDesdeJs(registro, true), tasasDe(tabla),
                            ventola::leerModoEntrega(texto(modo)), opciones);
  });
}

val camposActa() {
  return protegido([] { return listaTextos(ventola::kNombresCamposActa); }, arregloVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(acta) {
  using emscripten::function;
  function("liquidacionActa", &liquidacionActa);
  function("vistaActa", &vistaActa);
  function("textoActa", &textoActa);
  function("pdfActa", &pdfActa);
  function("camposActa", &camposActa);
}
