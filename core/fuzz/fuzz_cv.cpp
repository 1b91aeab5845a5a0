// A CV as a stored record, a form or a hand-off may carry it: any text read
// as a CV never crashes, reads back the same once written, draws a PDF in
// every template and gives a LaTeX source with nothing but its own commands.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "../tests/latex_apoyo.hpp"
#include "ventola/cv.hpp"
#include "ventola/prefill.hpp"

namespace {

bool esPdf(const std::vector<std::uint8_t>& bytes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return s.starts_with("%PDF-") && s.find("%%EOF") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto json = ventola::leerJson(texto);
  if (!json) return 0;

  const ventola::HojaDeVida cv = ventola::normalizarCv(*json);
  if (cv.experiencia.empty() || cv.educacion.empty() || cv.habilidades.empty() ||
      cv.proyectos.empty() || cv.certificaciones.empty()) {
    std::abort();
  }
  if (!(ventola::leerCv(ventola::escribirCv(cv)) == cv)) std::abort();

  for (const auto& p : ventola::kPlantillasCv) {
    if (!esPdf(ventola::pdfHojaDeVida(cv, p.plantilla, ventola::ModoEntrega::descargar,
                                      {.testMode = true}))) {
      std::abort();
    }
  }
  if (!ventola::prueba::problemaLatex(ventola::latexHojaDeVida(cv)).empty()) std::abort();

  // The same value handed off to a form, then read from it.
  const auto formulario = ventola::aplicarPrefill("cv", ventola::escribirCv(ventola::cvVacio()),
                                                  ventola::Json{{"tool", "cv"}, {"campos", *json}});
  if (formulario) (void)ventola::normalizarCv(*formulario);
  return 0;
}
