// Backup import with hostile files: never crashes; whatever is accepted
// survives an export and a second import unchanged; and a save over each
// imported value, read as a stored text of any shape, keeps aside whatever it
// does not carry forward.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ventola/almacen.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);

  // The input as a stored list: a save never drops it silently.
  const std::optional<std::string> comoLista{std::string(texto)};
  const auto cambio = ventola::guardarRegistro("ventola:cv", comoLista, ventola::Json{{"id", "x"}});
  if (!cambio) std::abort();
  const bool legible = ventola::leerListaAlmacenada(comoLista).legible;
  if (!texto.empty() && !legible && cambio->rescate != comoLista) std::abort();

  const auto escrituras = ventola::importarRespaldo(texto);
  if (!escrituras) return 0;
  ventola::Almacen almacen;
  for (const auto& e : *escrituras) almacen[e.clave] = e.texto;
  const auto otra = ventola::importarRespaldo(ventola::exportarRespaldo(almacen));
  if (!otra || *otra != *escrituras) std::abort();
  for (const auto& e : *escrituras) {
    if (!ventola::topeLista(e.clave)) continue;
    const auto guardado = ventola::guardarRegistro(e.clave, e.texto, ventola::Json{{"id", "x"}});
    if (!guardado || guardado->rescate) std::abort();
    (void)ventola::eliminarRegistro(guardado->texto, "x");
  }
  return 0;
}
