// A separate module for the benchmark only: the product module has no
// sample-document export.

#include <emscripten/bind.h>

#include "../wasm/puente.hpp"
#include "pagina_muestra.hpp"

namespace {

emscripten::val paginaMuestra() {
  return ventola::wasm::aUint8Array(ventola::bench::paginaMuestra());
}

}  // namespace

EMSCRIPTEN_BINDINGS(ventola_bench) { emscripten::function("paginaMuestra", &paginaMuestra); }
