// Any text as a form value, a date, a comma list, a document name or a
// palette query: the wording functions never crash and keep their shapes.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ventola/kit.hpp"
#include "ventola/numeros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/registro.hpp"

namespace {

bool terminaEn(const std::string& s, std::string_view fin) {
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);

  const double numero = ventola::leerNumero(texto);
  if (std::isnan(numero)) std::abort();
  const std::string dinero = ventola::textoDinero(ventola::Json(std::string(texto)));
  if (dinero.rfind("$ ", 0) != 0 || dinero.find("Infinity") != std::string::npos) std::abort();
  const std::string letras = ventola::montoEnLetras(numero);
  if (!terminaEn(letras, "/100 dólares") || letras.find("Infinity") != std::string::npos) {
    std::abort();
  }
  if (std::isfinite(ventola::redondearCentavos(numero)) != std::isfinite(numero)) std::abort();

  (void)ventola::fechaLarga(texto);
  for (const std::string& pieza : ventola::listaComas(texto)) {
    if (pieza.empty() || pieza.find(',') != std::string::npos) std::abort();
  }
  (void)ventola::nombreArchivo(texto);
  (void)ventola::buscarHerramientas(texto);
  return 0;
}
