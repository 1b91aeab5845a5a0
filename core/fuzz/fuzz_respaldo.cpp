// Backup import with hostile files: never crashes; whatever is accepted
// survives an export and a second import unchanged; and a save over each
// imported value, read as a stored text of any shape, keeps aside whatever it
// does not carry forward. The history reads the same files: its restore
// summary refuses exactly what import refuses, its sections list every record
// the store keeps, and putting a record back never loses it.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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
  // As many fresh ids as the summary names, as the interface makes them.
  const auto resumen = ventola::resumenRespaldo(texto, previo);
  std::vector<std::string> ids;
  for (const auto& c : resumen.value_or(std::vector<ventola::CambioRespaldo>{})) {
    for (std::size_t i = 0; i < c.idsNuevos; ++i)
      ids.push_back("\x01nuevo " + std::to_string(ids.size()));
  }
  const bool aceptado = ventola::importarRespaldo(texto, previo, ids).has_value();
  if (resumen.has_value() != aceptado) std::abort();

  const auto escrituras = ventola::importarRespaldo(texto, {}, ids);
  if (!escrituras) return 0;
  ventola::Almacen almacen;
  for (const auto& e : *escrituras) {
    // No list comes in with two records under one id (unless the file itself
    // holds one of the stand-in ids).
    const bool propios = texto.find("u0001") != std::string_view::npos ||
                         texto.find('\x01') != std::string_view::npos;
    if (!propios && ventola::topeLista(e.clave) &&
        ventola::idsRepetidos(*ventola::leerJson(e.texto)) != 0)
      std::abort();
    almacen[e.clave] = e.texto;
  }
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
