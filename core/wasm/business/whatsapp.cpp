// The WhatsApp templates: the list the screen offers, the message on every
// keystroke and the click-to-chat link.

#include "ventola/whatsapp.hpp"

#include "../documents/valores_js.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;
using namespace ventola::wasm::documentos;

// Turns the core's message templates, finished messages and chat links into JavaScript values. The
// screen takes an id from the list and sends it back with the field values to get the text; the
// link is built separately from a number and a message. Nothing is remembered between calls, so
// both must be passed each time.
val plantillasWhatsapp() {
  return protegido(
      [] {
        val lista = val::array();
        const auto plantillas = ventola::plantillasWhatsapp();
        for (std::size_t i = 0; i < plantillas.size(); ++i) {
          val p = val::object();
          p.set("id", std::string(plantillas[i].id));
          p.set("label", std::string(plantillas[i].label));
          p.set("usa", listaTextos(plantillas[i].usa));
          lista.set(i, p);
        }
        return lista;
      },
      arregloVacio);
}

// Just the members named in kCamposWhatsapp are read from campos; a value that is not an object is
// replaced by null first.
val textoPlantilla(val id, val campos) {
  return protegido(
      [&] {
        return val(ventola::textoPlantilla(
            texto(id),
            miembrosDesdeJs(esObjeto(campos) ? campos : val::null(), ventola::kCamposWhatsapp)));
      },
      textoVacio);
}

val enlaceWhatsapp(val numero, val mensaje) {
  return protegido([&] { return val(ventola::enlaceWhatsapp(texto(numero), texto(mensaje))); },
                   [] { return val(ventola::enlaceWhatsapp("", "")); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(whatsapp) {
  using emscripten::function;
  function("plantillasWhatsapp", &plantillasWhatsapp);
  function("textoPlantilla", &textoPlantilla);
  function("enlaceWhatsapp", &enlaceWhatsapp);
}
