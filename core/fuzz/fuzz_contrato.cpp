// A contract as a restored backup or a hand-off may carry it: any text read as
// a contract gets its whole text, a ready answer, a record and a whole PDF
// without a crash; the text always has its template's clauses, and the record
// keeps every member in order.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ventola/contrato.hpp"

namespace {

void documentoEntero(const std::vector<std::uint8_t>& bytes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!s.starts_with("%PDF-") || s.find("%%EOF") == std::string_view::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto json = ventola::leerJson(texto);
  if (!json) return 0;

  const ventola::Contrato c = ventola::leerContrato(*json);
  const ventola::PlantillaContrato& t = ventola::plantillaContrato(c.tipo);
  const ventola::TextoContrato texto_ = ventola::textoContrato(c);
  if (texto_.titulo != t.titulo || texto_.clausulas.size() != t.clausulas.size()) std::abort();
  for (std::size_t k = 0; k < t.clausulas.size(); ++k) {
    // Every clause opens with its template's own words, whatever the values hold.
    const std::string_view plantilla = t.clausulas[k][1];
    const std::string_view fija = plantilla.substr(0, plantilla.find('{'));
    if (!texto_.clausulas[k].d.starts_with(fija) ||
        !texto_.clausulas[k].t.ends_with(t.clausulas[k][0]))
      std::abort();
  }
  if (!texto_.cierre.ends_with(".")) std::abort();
  (void)ventola::contratoListo(c);

  const ventola::Json registro = ventola::registroContrato(*json, "id");
  std::size_t i = 0;
  for (const auto& [clave, valor] : registro.items()) {
    const std::string_view esperada =
        i < ventola::kCamposContrato.size() ? ventola::kCamposContrato[i] : "id";
    if (clave != esperada) std::abort();
    ++i;
  }
  if (!registro["extra"].is_object() || !registro["parteA"].is_object()) std::abort();

  // One contract a fuzzed input can make large; the document is whole anyway.
  if (largo < 20000) {
    documentoEntero(ventola::pdfContrato(c, ventola::ModoEntrega::imprimir, {.testMode = true}));
  }
  return 0;
}
