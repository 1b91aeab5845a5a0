// The overtime calculator's "Base legal" panel.

#include <array>

#include "ventola/tasas.hpp"

namespace ventola {

std::span<const ReferenciaLegal> referenciasHorasExtra() {
  const auto codigo = enlaces().codigoTrabajo;
  static const std::array lista{
      ReferenciaLegal{"Art. 55", "Recargo por horas suplementarias (50%) y extraordinarias (100%)",
                      codigo},
  };
  return lista;
}

}  // namespace ventola
