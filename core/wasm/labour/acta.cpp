// The settlement record: its preview, declaration, ready rule and document.

#include "ventola/acta.hpp"

#include <span>
#include <string_view>
#include <vector>

#include "../puente.hpp"
#include "escritor_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// Everything but the two signatures: the preview recomputes on every
// keystroke and never needs the images' text.
constexpr auto kCamposSinFirmas = std::span(ventola::kNombresCamposActa).first(16);

// Leaving out the signatures works by position: the short list is the first sixteen names of
// kNombresCamposActa. A field added to that array has to go before the signatures and the count
// has to grow with it.
ventola::EntradaActa entradaDesdeJs(const val& registro, bool conFirmas) {
  return ventola::leerEntradaActa(miembrosEnUnPaso(
      registro, conFirmas ? std::span(ventola::kNombresCamposActa) : kCamposSinFirmas));
}

// The same reading of a passed table as the liquidation's, so both give
// the same figures for the same record.
ventola::TasasLegales tasasDe(const val& tabla) {
  // Null and undefined both mean the rates in force; any other value is read as a table.
  return tabla.isUndefined() || tabla.isNull() ? ventola::kTasas
                                               : ventola::leerTasasLiquidacion(desdeJs(tabla));
}

// The preview's members after the liquidation's own names.
enum class Vista : std::size_t {
  // Each value is a position in the array claves() builds. If kNombresResultado had 20 names,
  // liquidacion would be 20, lista 21 and declaracion 24.
  liquidacion = ventola::kNombresResultado.size(),
  lista,
  lugarFecha,
  periodo,
  declaracion
};

const val& claves() {
  // Made once and shared by every call. The five names must follow the order of Vista, and the
  // liquidation's must come first: swapping two here would put values under the wrong member
  // without any compile error.
  static const val kClaves = [] {
    std::vector<std::string_view> nombres(ventola::kNombresResultado.begin(),
                                          ventola::kNombresResultado.end());
    for (auto n : {"liquidacion", "lista", "lugarFecha", "periodo", "declaracion"}) {
      nombres.emplace_back(n);
    }
    return listaTextos(nombres);
  }();
  return kClaves;
}

// Uses the longer table although it needs just the first part: the liquidation's names keep their
// positions in it, so one array serves both results.
val liquidacionJs(const ventola::ResultadoLiquidacion& r) {
  return liquidacionPieza(r).construir(claves());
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
  // One function builds both the normal preview and the fallback, which is the preview of a
  // default record, so the members are the same in both.
  auto vista = [](const ventola::EntradaActa& e) {
    // No table is passed, unlike in liquidacionActa and pdfActa. The result is kept because the
    // period text below needs its `tiempo`.
    const ventola::ResultadoLiquidacion r = ventola::liquidacionActa(e);
    Constructor c;
    c.objeto().clave(Vista::liquidacion).valor(liquidacionPieza(r));
    c.clave(Vista::lista).logico(ventola::actaLista(e));
    c.clave(Vista::lugarFecha).texto(ventola::lugarFechaActa(e));
    c.clave(Vista::periodo).texto(ventola::periodoActa(e, r.tiempo, false));
    c.clave(Vista::declaracion).texto(ventola::textoActa(e));
    return c.construir(claves());
  };
  return protegido([&] { return vista(entradaDesdeJs(registro, false)); },
                   [&] { return vista({}); });
}

val textoActa(val registro) {
  return protegido([&] { return val(ventola::textoActa(entradaDesdeJs(registro, false))); },
                   textoVacio);
}

// The one call that reads the signatures. It takes the rate table through tasasDe just as
// liquidacionActa does, so the document and the screen's figures agree when both receive the same
// table.
val pdfActa(val registro, val tabla, val modo) {
  return documentoProtegido("pdfActa", [&] {
    const ventola::pdf::Options opciones{.creationTimeMs = ahoraMs()};
    return ventola::pdfActa(entradaDesdeJs(registro, true), tasasDe(tabla),
                            ventola::leerModoEntrega(texto(modo)), opciones);
  });
}

// Gives the screen the very array entradaDesdeJs reads from, signatures included, so the two
// cannot drift apart.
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
