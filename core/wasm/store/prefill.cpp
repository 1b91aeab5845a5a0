// The prefill hand-off rules: which tools take one and how it is applied.

#include "ventola/prefill.hpp"

#include "../puente.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// Each tool becomes one plain object, in the order the core lists them.
val herramientasPrefill() {
  return protegido(
      [] {
        Json salida = Json::array();
        for (const auto& h : ventola::herramientasPrefill()) {
          Json campos = Json::array();
          for (auto c : h.campos) campos.push_back(c);
          // The mode test has two outcomes: whatever is not fusion goes out as "porCampo", so a
          // further ModoPrefill value would need its own branch here.
          salida.push_back(
              Json{{"tool", h.tool},
                   {"ruta", h.ruta},
                   {"modo", h.modo == ventola::ModoPrefill::fusion ? "fusion" : "porCampo"},
                   {"campos", std::move(campos)}});
        }
        return aJs(salida);
      },
      arregloVacio);
}

val aplicarPrefill(val tool, val formulario, val prefill) {
  return protegido(
      [&] {
        const auto f = ventola::aplicarPrefill(texto(tool), desdeJs(formulario), desdeJs(prefill));
        // An empty result from the core becomes null, which JavaScript can tell apart from a form
        // that was applied but holds no fields.
        return f ? aJs(*f) : val::null();
      },
      nulo);
}

}  // namespace

EMSCRIPTEN_BINDINGS(prefill) {
  using emscripten::function;
  function("herramientasPrefill", &herramientasPrefill);
  function("aplicarPrefill", &aplicarPrefill);
}
