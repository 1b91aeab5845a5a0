// Any stored text under a record list, the rescue, the profile or the recents:
// reading never crashes, a save never drops what it cannot carry forward
// (it is either in the new list or in the rescue), a list written is read and
// written again to the same text (the page reads it back with JSON.parse), and
// the rescue always reads back with every entry it held plus the new one.
// The core's JSON reader reads every input as nlohmann's own parser does.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "../tests/json_apoyo.hpp"
#include "ventola/almacen.hpp"
#include "ventola/json.hpp"
#include "ventola/recientes.hpp"

namespace {

bool demasiadoHondo(std::string_view texto) {
  std::size_t abiertos = 0;
  for (char c : texto) abiertos += c == '[' || c == '{';
  return abiertos > ventola::kProfundidadMaximaJson;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const std::optional<std::string> almacenado{texto};
  using ventola::Json;

  const auto leido = ventola::leerJson(texto);
  // nlohmann takes a NUL byte for the end of the text; the core refuses it.
  const Json referencia = texto.find('\0') == std::string::npos
                              ? Json::parse(texto, nullptr, /*allow_exceptions=*/false)
                              : Json(Json::value_t::discarded);
  // nlohmann has no depth limit; only a text too deep may differ.
  if (leido && (referencia.is_discarded() || !ventola::prueba::identicos(*leido, referencia)))
    std::abort();
  if (!leido && !referencia.is_discarded() && !demasiadoHondo(texto)) std::abort();

  const ventola::ListaLeida leida = ventola::leerListaAlmacenada(almacenado);
  for (const Json& r : leida.registros) {
    if (!r.is_object()) std::abort();
  }
  if (!leida.legible && leida.rescate != almacenado) std::abort();

  const auto guardado = ventola::guardarRegistro("ventola:cv", almacenado, Json{{"id", "x"}});
  if (!guardado || guardado->rescate != leida.rescate) std::abort();
  const Json nueva = ventola::cargarLista(guardado->texto);
  if (nueva.empty() || nueva.front() != Json{{"id", "x"}}) std::abort();
  if (ventola::escribirJson(nueva) != guardado->texto) std::abort();
  // Every record read comes back but one with the same id, up to the cap.
  const bool reemplaza = std::any_of(leida.registros.begin(), leida.registros.end(),
                                     [](const Json& r) { return r.value("id", Json()) == "x"; });
  const std::size_t esperados = 1 + leida.registros.size() - (reemplaza ? 1 : 0);
  if (nueva.size() != std::min<std::size_t>(100, esperados)) std::abort();

  const auto borrado = ventola::eliminarRegistro(almacenado, "x");
  if (borrado.has_value() != leida.legible) std::abort();
  if (borrado && ventola::escribirJson(ventola::cargarLista(borrado->texto)) != borrado->texto)
    std::abort();

  const Json rescate = ventola::leerRescate(almacenado);
  const Json despues =
      ventola::leerRescate(ventola::anotarRescate(almacenado, "ventola:cv", texto));
  if (despues.size() != rescate.size() + 1) std::abort();
  for (std::size_t i = 0; i < rescate.size(); ++i) {
    if (despues[i] != rescate[i]) std::abort();
  }

  (void)ventola::leerEmisor(almacenado);
  const auto recientes = ventola::registrarReciente(almacenado, "/caja");
  if (!recientes || ventola::leerRecientes(recientes).front() != "/caja") std::abort();
  return 0;
}
