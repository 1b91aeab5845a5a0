// A prefill hand-off as the page's state may hold it, for every tool that
// takes one: never crashes, and an accepted one gives a form object.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ventola/json.hpp"
#include "ventola/prefill.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto prefill = ventola::leerJson(texto);
  if (!prefill) return 0;
  for (const auto& herramienta : ventola::herramientasPrefill()) {
    const ventola::Json formulario = ventola::Json::object();
    const auto aplicado = ventola::aplicarPrefill(herramienta.tool, formulario, *prefill);
    if (aplicado && !aplicado->is_object()) std::abort();
  }
  return 0;
}
