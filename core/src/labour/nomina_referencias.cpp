// The payroll's "Base legal" panel.

#include <array>

#include "ventola/tasas.hpp"

namespace ventola {

std::span<const ReferenciaLegal> referenciasNomina() {
  const auto codigo = enlaces().codigoTrabajo;
  // The texts are joined on the first call and kept in a static array, which the returned span
  // needs in order to outlive the call. The rates are those of kTasas, whatever table calcularRol
  // was given.
  static const std::array lista{
      ReferenciaLegal{"Art. 111", "Décimo tercer sueldo", codigo},
      ReferenciaLegal{"Art. 113", "Décimo cuarto sueldo", codigo},
      ReferenciaLegal{"Art. 196", "Fondos de reserva (" + porcentaje(kTasas.fondosReserva) + ")",
                      codigo},
      ReferenciaLegal{"IESS",
                      "Aporte personal " + porcentaje(kTasas.iessPersonal) + " y patronal " +
                          porcentaje(kTasas.iessPatronal),
                      enlaces().iess},
  };
  return lista;
}

}  // namespace ventola
