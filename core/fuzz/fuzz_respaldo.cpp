// Backup import with hostile files: never crashes, and whatever is accepted
// survives an export and a second import unchanged.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ventola/almacen.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto escrituras = ventola::importarRespaldo(texto);
  if (!escrituras) return 0;
  ventola::Almacen almacen;
  for (const auto& e : *escrituras) almacen[e.clave] = e.texto;
  const auto otra = ventola::importarRespaldo(ventola::exportarRespaldo(almacen));
  if (!otra || *otra != *escrituras) std::abort();
  for (const auto& e : *escrituras) {
    if (e.clave == ventola::kClaveEmisor) continue;
    const auto guardado = ventola::guardarRegistro(e.clave, e.texto, ventola::Json{{"id", "x"}});
    if (!guardado) std::abort();
    (void)ventola::eliminarRegistro(guardado, "x");
  }
  return 0;
}
