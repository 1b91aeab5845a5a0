// A liquidation record as a restored backup or a hand-off may carry it: any
// text read as a form, computed, drawn and prefilled never crashes, the total
// is the rounded sum of its lines and every line is non-negative for a
// non-negative pay and vacation count.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ventola/liquidacion.hpp"
#include "ventola/numeros.hpp"
#include "ventola/pdf_liquidacion.hpp"
#include "ventola/prefill.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto json = ventola::leerJson(texto);
  if (!json) return 0;

  const ventola::EntradaLiquidacion e = ventola::leerEntradaLiquidacion(*json);
  const ventola::ResultadoLiquidacion r = ventola::calcularLiquidacion(e);
  if (r.notas.empty() || r.rubros.size() > 7) std::abort();
  double suma = 0;
  for (const auto& rubro : r.rubros) {
    suma += rubro.valor;
    if (e.sueldo >= 0 && e.diasVacacionesGozados >= 0 && std::isfinite(rubro.valor) &&
        rubro.valor < 0) {
      std::abort();
    }
  }
  if (std::isfinite(suma) && r.total != ventola::redondearCentavos(suma)) std::abort();
  (void)ventola::estadoEntrada(e);

  const auto bytes =
      ventola::pdfLiquidacion(r, e, ventola::ModoEntrega::descargar, {.testMode = true});
  if (bytes.size() < 8 ||
      std::string_view(reinterpret_cast<const char*>(bytes.data()), 5) != "%PDF-") {
    std::abort();
  }
  (void)ventola::leerResultadoLiquidacion(ventola::resultadoJson(r));

  for (const auto& h : ventola::herramientasPrefill()) {
    (void)ventola::aplicarPrefill(h.tool, *json, *json);
    (void)ventola::aplicarPrefill(h.tool, ventola::Json::object(),
                                  ventola::Json{{"tool", h.tool}, {"campos", *json}});
  }
  return 0;
}
