// The payroll takes a hand-off whole.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

constexpr std::array kCampos{
    "empresa"sv,    "empleado"sv,      "cargo"sv,     "periodo"sv,         "sueldo"sv,
    "horasExtra"sv, "otrosIngresos"sv, "anticipos"sv, "otrosDescuentos"sv, "fondosReserva"sv};

}  // namespace

// constinit makes the compiler reject this object unless it is initialised at compile time, so it
// is ready before any run-time initialiser in another file can read it.
constinit const HerramientaPrefill kPrefillNomina{"nomina", "/nomina", ModoPrefill::fusion,
                                                  kCampos};

}  // namespace ventola
