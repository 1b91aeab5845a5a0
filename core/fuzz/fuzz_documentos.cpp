// A proforma, a receipt and an issuer profile as a restored backup or a
// hand-off may carry them: any text read as all three is computed, drawn and
// copied without a crash; totals are the rounding of their parts, a record
// never keeps the logo, the suggested number is above every stored one, and
// every document is a whole file.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ventola/emisor.hpp"
#include "ventola/firma.hpp"
#include "ventola/miembros.hpp"
#include "ventola/numeros.hpp"
#include "ventola/proforma.hpp"
#include "ventola/recibo.hpp"

namespace {

void documentoEntero(const std::vector<std::uint8_t>& bytes) {
  const std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!s.starts_with("%PDF-") || s.find("%%EOF") == std::string_view::npos) std::abort();
}

std::uint64_t digitosP(std::string_view n) {
  std::uint64_t v = 0;
  for (char c : n.substr(2)) {
    if (c < '0' || c > '9') std::abort();
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

// A suggestion always has at least four digits; a stored number may have fewer.
std::uint64_t numeroP(std::string_view n) {
  if (!n.starts_with("P-") || n.size() < 6) std::abort();
  return digitosP(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);

  // The raw bytes as a chosen logo file and as a drawn signature.
  const ventola::ValidacionLogo v = ventola::validarLogo(texto);
  if (v.ok != v.mensaje.empty()) std::abort();
  {
    ventola::pdf::Document doc({.testMode = true});
    (void)ventola::firmaSobreRegla(doc, texto, 134, 120, 196, 109);
    documentoEntero(doc.output());
  }

  const auto json = ventola::leerJson(texto);
  if (!json) return 0;

  const ventola::Proforma p = ventola::leerProforma(*json);
  for (double tasa : {ventola::kTasas.iva, ventola::numeroDe(*json, "tasa")}) {
    const auto t = ventola::totalesProforma(p.items, p.conIva, tasa);
    if (!p.conIva && t.iva != 0) std::abort();
    if (std::isfinite(t.subtotal + t.iva) &&
        t.total != ventola::redondearCentavos(t.subtotal + t.iva)) {
      std::abort();
    }
    const auto textos = ventola::textosProforma(p, tasa);
    if (textos.filas.size() != p.items.size()) std::abort();
    documentoEntero(
        ventola::pdfProforma(p, tasa, ventola::ModoEntrega::imprimir, {.testMode = true}));
  }

  const ventola::Json registro = ventola::registroProforma(*json, "id");
  if (registro["emisor"].contains("logo") || registro.begin().key() != "id") std::abort();
  if (ventola::copiaEmisor(*json).contains("logo")) std::abort();

  const std::uint64_t sugerido = numeroP(ventola::numeroSugeridoProforma(*json));
  if (json->is_array()) {
    if (sugerido <= json->size()) std::abort();
    for (const auto& r : *json) {
      const std::string n = ventola::textoDe(r, "numero");
      if (n.starts_with("P-") && n.size() > 2 && n.size() <= 20 &&
          n.find_first_not_of("0123456789", 2) == std::string::npos && digitosP(n) >= sugerido) {
        std::abort();
      }
    }
  }

  const ventola::Recibo r = ventola::leerRecibo(*json);
  (void)ventola::textosRecibo(r);
  documentoEntero(ventola::pdfRecibo(r, ventola::ModoEntrega::descargar, {.testMode = true}));
  const ventola::Json registroR = ventola::registroRecibo(*json, "id");
  std::string ultima;
  for (const auto& [clave, valor] : registroR.items()) ultima = clave;
  if (ultima != "id") std::abort();

  for (const char* herramienta :
       {"proforma", "catalogo", "recibo", "cobro", "pagare", "nomina", "finiquito", "whatsapp"}) {
    (void)ventola::camposEmisor(herramienta, *json);
    if (const ventola::Json* emisor = ventola::miembro(*json, "emisor")) {
      (void)ventola::camposEmisor(herramienta, *emisor);
    }
  }
  if (const ventola::Json* emisor = ventola::miembro(*json, "emisor")) {
    (void)ventola::validarLogo(ventola::textoDe(*emisor, "logo"));
  }
  return 0;
}
