// The receipt takes a hand-off whole.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

constexpr std::array kCampos{"emisor"sv,   "recibiDe"sv, "monto"sv,
                             "concepto"sv, "fecha"sv,    "firma"sv};

}  // namespace

constinit const HerramientaPrefill kPrefillRecibo{"recibo", "/recibo", ModoPrefill::fusion,
                                                  kCampos};

}  // namespace ventola
