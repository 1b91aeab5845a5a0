// The collection letter takes a hand-off whole.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

constexpr std::array kCampos{
    "acreedor"sv, "deudor"sv, "monto"sv, "concepto"sv, "fechaVencimiento"sv,
    "ciudad"sv,   "fecha"sv,  "tono"sv,  "firma"sv};

}  // namespace

constinit const HerramientaPrefill kPrefillCobro{"cobro", "/cobro", ModoPrefill::fusion, kCampos};

}  // namespace ventola
