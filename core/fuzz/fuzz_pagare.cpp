// A promissory note as a restored backup or a hand-off may carry it: any text
// read as a note gives its paragraphs, preview texts, record and a whole PDF
// without a crash; the interest paragraph appears only for a rate above 0,
// a record ends with its id, and the suggested number is above every stored one.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ventola/miembros.hpp"
#include "ventola/pagare.hpp"
#include "ventola/redaccion.hpp"

namespace {

void documentoEntero(const std::vector<std::uint8_t>& bytes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!s.starts_with("%PDF-") || s.find("%%EOF") == std::string_view::npos) std::abort();
}

std::uint64_t digitos(std::string_view n) {
  std::uint64_t v = 0;
  for (char c : n) {
    if (c < '0' || c > '9') std::abort();
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto json = ventola::leerJson(texto);
  if (!json) return 0;

  const ventola::Pagare p = ventola::leerPagare(*json);
  const auto t = ventola::textosPagare(p);
  const bool conInteres = p.interes > 0 && std::isfinite(p.interes);
  if (t.parrafos.size() != (conInteres ? 4u : 3u)) std::abort();
  if (t.listo != (!p.deudor.empty() && !p.acreedor.empty() && p.monto > 0)) {
    if (std::isfinite(p.monto)) std::abort();
  }
  // The caller's words go in as they are, whatever they hold.
  (void)ventola::textoPagare(p, texto);
  documentoEntero(ventola::pdfPagare(p, ventola::ModoEntrega::imprimir, {.testMode = true}));

  const ventola::Json registro = ventola::registroPagare(*json, "id");
  std::string ultima;
  for (const auto& [clave, valor] : registro.items()) ultima = clave;
  if (ultima != "id" || registro.begin().key() != "numero") std::abort();

  const std::string sugerido = ventola::numeroSugeridoPagare(*json);
  if (!sugerido.starts_with("PG-") || sugerido.size() < 7) std::abort();
  const std::uint64_t siguiente = digitos(std::string_view(sugerido).substr(3));
  if (json->is_array()) {
    if (siguiente <= json->size()) std::abort();
    for (const auto& r : *json) {
      const std::string n = ventola::textoDe(r, "numero");
      if (n.starts_with("PG-") && n.size() > 3 && n.size() <= 21 &&
          n.find_first_not_of("0123456789", 3) == std::string::npos &&
          digitos(std::string_view(n).substr(3)) >= siguiente) {
        std::abort();
      }
    }
  }
  return 0;
}
