// A payroll, overtime or settlement record as a restored backup or a hand-off
// may carry it: any text read as each form, computed and drawn never
// crashes; totals are the rounded sums of their lines, the statement keeps
// its fixed shape and the settlement never gains a protection line.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ventola/acta.hpp"
#include "ventola/horas_extra.hpp"
#include "ventola/numeros.hpp"
#include "ventola/rol.hpp"

namespace {

// The size test runs first, so the five-byte view never reads past the end of a short or empty
// vector.
bool esPdf(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() > 8 &&
         std::string_view(reinterpret_cast<const char*>(bytes.data()), 5) == "%PDF-";
}

// Adds the lines in their stored order and compares exactly, with no tolerance, so a total has to
// come from the same additions and the same rounding: lines of 10.004 and 5.004 need the total
// 15.01, not 15.00. A sum that overflows to infinity or becomes NaN skips the check, since NaN
// would differ from every total.
template <class Lineas>
void sumaRedondeada(const Lineas& lineas, double total) {
  double suma = 0;
  for (const auto& l : lineas) suma += l.valor;
  if (std::isfinite(suma) && total != ventola::redondearCentavos(suma)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  const auto json = ventola::leerJson(texto);
  // Only text that parses goes on, but the value may be of any JSON type, so each reader below
  // must also cope with an array, a number or null.
  if (!json) return 0;
  const ventola::pdf::Options prueba{.testMode = true};

  const ventola::EntradaRol rol = ventola::leerEntradaRol(*json);
  // The rates come from the same JSON as the form, so one input varies both.
  const ventola::ResultadoRol r = ventola::calcularRol(rol, ventola::leerTasas(*json));
  if (r.ingresos.empty() || r.ingresos.size() > 3 || r.deducciones.empty() ||
      r.deducciones.size() > 3 || r.provisiones.size() < 4 || r.provisiones.size() > 5) {
    std::abort();
  }
  sumaRedondeada(r.ingresos, r.totalIngresos);
  sumaRedondeada(r.deducciones, r.totalDeducciones);
  if (!esPdf(ventola::pdfRol(rol, r, ventola::ModoEntrega::descargar, prueba))) std::abort();
  (void)ventola::leerResultadoRol(ventola::resultadoRolJson(r));

  const ventola::EntradaHorasExtra horas = ventola::leerEntradaHorasExtra(*json);
  const ventola::ResultadoHorasExtra h = ventola::calcularHorasExtra(horas);
  if (h.lineas.size() > 3) std::abort();
  for (const auto& l : h.lineas) {
    // Written as a negation so that NaN hours abort too; `l.horas <= 0` would let them pass.
    if (!(l.horas > 0)) std::abort();
    (void)ventola::detalleHoras(l);
  }
  sumaRedondeada(h.lineas, h.total);
  if (!esPdf(ventola::pdfHorasExtra(h, horas.sueldo, ventola::ModoEntrega::imprimir, prueba))) {
    std::abort();
  }
  (void)ventola::leerResultadoHorasExtra(ventola::resultadoHorasExtraJson(h));

  const ventola::EntradaActa acta = ventola::leerEntradaActa(*json);
  // Holds even when the JSON itself names another protection.
  if (acta.calculo.proteccion != "ninguna") std::abort();
  const ventola::ResultadoLiquidacion liq = ventola::liquidacionActa(acta);
  if (liq.rubros.size() > 6) std::abort();
  if (ventola::textoActa(acta).find(" mediante ") == std::string::npos) std::abort();
  (void)ventola::actaLista(acta);
  (void)ventola::lugarFechaActa(acta);
  (void)ventola::periodoActa(acta, liq.tiempo, true);
  if (!esPdf(ventola::pdfActa(acta, ventola::kTasas, ventola::ModoEntrega::descargar, prueba))) {
    std::abort();
  }
  return 0;
}
