// The QR generator: the text each kind of code holds, the poster's title and
// caption, and the poster. The code's image itself is drawn by the interface.

#include "ventola/qr.hpp"

#include "../puente.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// Read per keystroke: only the screen's six members cross, directly.
ventola::DatosQr datosDesdeJs(const val& datos) {
  return ventola::leerDatosQr(miembrosDesdeJs(datos, ventola::kCamposQr));
}

val tiposQr() {
  return protegido(
      [] {
        val lista = val::array();
        for (const auto& o : ventola::kTiposQr) {
          val fila = val::object();
          fila.set("valor", std::string(o.valor));
          fila.set("etiqueta", std::string(o.etiqueta));
          lista.call<void>("push", fila);
        }
        return lista;
      },
      arregloVacio);
}

val normalizarWhatsapp(val texto) {
  return protegido([&] { return val(ventola::normalizarWhatsapp(ventola::wasm::texto(texto))); },
                   textoVacio);
}

val payloadQr(val datos) {
  return protegido([&] { return val(ventola::payloadQr(datosDesdeJs(datos))); }, textoVacio);
}

val tituloCartelQr(val negocio) {
  return protegido([&] { return val(ventola::tituloCartelQr(texto(negocio))); },
                   [] { return val(ventola::tituloCartelQr("")); });
}

val leyendaCartelQr(val datos) {
  return protegido([&] { return val(ventola::leyendaCartelQr(datosDesdeJs(datos))); }, textoVacio);
}

val pdfCartelQr(val imagen, val negocio, val leyenda, val modo) {
  return documentoProtegido("pdfCartelQr", [&] {
    const double ahora = ahoraMs();
    return ventola::pdfCartelQr(texto(imagen), texto(negocio), texto(leyenda),
                                ventola::leerModoEntrega(texto(modo)), {.creationTimeMs = ahora});
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(qr) {
  using emscripten::function;
  function("tiposQr", &tiposQr);
  function("normalizarWhatsapp", &normalizarWhatsapp);
  function("payloadQr", &payloadQr);
  function("tituloCartelQr", &tituloCartelQr);
  function("leyendaCartelQr", &leyendaCartelQr);
  function("pdfCartelQr", &pdfCartelQr);
}
