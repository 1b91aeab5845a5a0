// The promissory note takes a hand-off whole.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

constexpr std::array kCampos{
    "numero"sv,           "deudor"sv, "cedulaDeudor"sv, "acreedor"sv, "monto"sv, "fechaEmision"sv,
    "fechaVencimiento"sv, "ciudad"sv, "lugarPago"sv,    "interes"sv,  "firma"sv};

}  // namespace

// Names no function of its own, whereas the CV's porCampo entry supplies aplicar: for fusion, the
// mode and the field list are all that is given here.
constinit const HerramientaPrefill kPrefillPagare{"pagare", "/pagare", ModoPrefill::fusion,
                                                  kCampos};

}  // namespace ventola
