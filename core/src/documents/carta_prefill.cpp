// The letter takes a hand-off whole.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// These are the same twelve names leerCarta reads; a field added there needs its name here to be
// listed for the hand-off.
constexpr std::array kCampos{"tipo"sv,      "trabajador"sv,    "cedula"sv,         "cargo"sv,
                             "empresa"sv,   "representante"sv, "ciudad"sv,         "fecha"sv,
                             "ultimoDia"sv, "motivo"sv,        "agradecimiento"sv, "firma"sv};

}  // namespace

// constinit rules out start-up order problems between source files.
constinit const HerramientaPrefill kPrefillCarta{"carta", "/carta", ModoPrefill::fusion, kCampos};

}  // namespace ventola
