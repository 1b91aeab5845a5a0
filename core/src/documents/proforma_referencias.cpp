// The proforma's "Base legal" panel.

#include <array>

#include "ventola/tasas.hpp"

namespace ventola {

// The returned span points into a static list, so it outlives the call; the texts and link are
// fixed on the first call.
std::span<const ReferenciaLegal> referenciasProforma() {
  const auto sri = enlaces().sriFacturacion;
  static const std::array lista{
      ReferenciaLegal{"SRI", "La proforma NO es comprobante de venta autorizado por el SRI", sri},
      ReferenciaLegal{"IVA " + porcentaje(kTasas.iva),
                      "Tarifa general vigente (Ley de Régimen Tributario Interno)", sri},
  };
  return lista;
}

}  // namespace ventola
