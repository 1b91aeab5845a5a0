// The liquidation's "Base legal" panel.

#include <array>

#include "ventola/tasas.hpp"

namespace ventola {

// The percentage shown comes from kTasas, so rates read by leerTasas do not change this panel.
std::span<const ReferenciaLegal> referenciasLiquidacion() {
  const auto codigo = enlaces().codigoTrabajo;
  // Built once, on the first call, because the reserve-fund entry needs text formed at run time.
  // It must be static: the returned span points into it, and a local array would be gone after the
  // return.
  static const std::array lista{
      ReferenciaLegal{"Art. 188", "Indemnización por despido intempestivo", codigo},
      ReferenciaLegal{"Art. 185", "Bonificación por desahucio (25% por año)", codigo},
      ReferenciaLegal{"Art. 111", "Décimo tercer sueldo", codigo},
      ReferenciaLegal{"Art. 113", "Décimo cuarto sueldo", codigo},
      ReferenciaLegal{"Art. 71", "Vacaciones no gozadas", codigo},
      ReferenciaLegal{"Art. 196", "Fondos de reserva (" + porcentaje(kTasas.fondosReserva) + ")",
                      codigo},
      ReferenciaLegal{"Art. 195.3",
                      "Despido ineficaz (embarazo/lactancia, dirigente sindical): +1 año", codigo},
      ReferenciaLegal{"LOD Art. 51", "Discapacidad o a cargo de una: +18 meses",
                      enlaces().leyDiscapacidades},
  };
  return lista;
}

}  // namespace ventola
