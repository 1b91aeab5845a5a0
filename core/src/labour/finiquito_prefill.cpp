// The settlement record takes a hand-off whole.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// These names have to match the keys the record is read with, such as those in leerEntradaActa.
// "proteccion" is left out on purpose of that reader, which sets it to "ninguna" whatever the
// record says.
constexpr std::array kCampos{"empleador"sv,
                             "rucEmpleador"sv,
                             "trabajador"sv,
                             "cedula"sv,
                             "cargo"sv,
                             "ciudad"sv,
                             "fecha"sv,
                             "sueldo"sv,
                             "fechaIngreso"sv,
                             "fechaSalida"sv,
                             "motivo"sv,
                             "region"sv,
                             "periodoPrueba"sv,
                             "decimosMensualizados"sv,
                             "fondosMensualizados"sv,
                             "diasVacacionesGozados"sv,
                             "firmaEmpleador"sv,
                             "firmaTrabajador"sv};

}  // namespace

// constinit makes the compiler reject any run-time initialisation, so this object is ready before
// other static objects that may use it.
constinit const HerramientaPrefill kPrefillFiniquito{"finiquito", "/finiquito", ModoPrefill::fusion,
                                                     kCampos};

}  // namespace ventola
