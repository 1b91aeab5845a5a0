// The liquidation takes a hand-off whole; it accepts exactly its form's members.

#include "../store/prefill_reglas.hpp"
#include "ventola/liquidacion.hpp"

namespace ventola {

constinit const HerramientaPrefill kPrefillLiquidacion{
    "liquidacion", "/liquidacion",           ModoPrefill::fusion, kNombresCamposLiquidacion,
    nullptr,       kNombresCamposLiquidacion};

}  // namespace ventola
