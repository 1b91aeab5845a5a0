// Backup import with hostile files: never crashes; whatever is accepted
// survives an export and a second import unchanged; and a save over each
// imported value, read as a stored text of any shape, keeps aside whatever it
// does not carry forward. The history reads the same files: its restore
// summary refuses exactly what import refuses, its sections list every record
// the store keeps, and putting a record back never loses it.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ventola/almacen.hpp"
#include "ventola/historial.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);

  // The input as a stored list: a save never drops it silently.
  const std::optional<std::string> comoLista{std::string(texto)};
  const auto cambio = ventola::guardarRegistro("ventola:cv", comoLista, ventola::Json{{"id", "x"}});
  if (!cambio) std::abort();
  const bool legible = ventola::leerListaAlmacenada(comoLista).legible;
  if (!texto.empty() && !legible && cambio->rescate != comoLista) std::abort();

  const auto repuesto =
      ventola::reponerRegistro("ventola:cv", comoLista, ventola::Json{{"id", "x"}}, 3);
  if (!repuesto || ventola::cargarLista(repuesto->texto).empty()) std::abort();

  // The input also as the store the file would replace.
  const ventola::Almacen previo = {{"ventola:cv", std::string(texto)},
                                   {"ventola:emisor", std::string(texto)}};
  const bool aceptado = ventola::importarRespaldo(texto, previo).has_value();
  if (ventola::resumenRespaldo(texto, previo).has_value() != aceptado) std::abort();

  const auto escrituras = ventola::importarRespaldo(texto);
  if (!escrituras) return 0;
  ventola::Almacen almacen;
  for (const auto& e : *escrituras) almacen[e.clave] = e.texto;
  for (const auto& s : ventola::seccionesHistorial(almacen)) {
    if (s.entradas.size() != ventola::cargarLista(almacen[std::string(s.clave)]).size())
      std::abort();
  }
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
