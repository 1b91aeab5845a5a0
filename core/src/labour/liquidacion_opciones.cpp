/*
 * Supplies the fixed choices offered for a liquidation: reasons for leaving, regions and
 * protections. The tables are compile-time constants and callers get spans over them, so nothing
 * is copied and the views stay valid for the whole run. etiquetaMotivoPdf searches the same
 * reasons table by code to get the wording for the PDF.
 */
#include <array>

#include "ventola/liquidacion.hpp"

namespace ventola {

namespace {

constexpr std::array kMotivos{
    OpcionMotivo{"despido_intempestivo", "Despido intempestivo", "Despido intempestivo",
                 "Despido intempestivo", "despido intempestivo"},
    OpcionMotivo{"desahucio", "Desahucio (renuncia con aviso)", "Desahucio", "Desahucio",
                 "desahucio"},
    OpcionMotivo{"renuncia", "Renuncia voluntaria", "Renuncia voluntaria", "Renuncia voluntaria",
                 "renuncia voluntaria"},
    OpcionMotivo{"mutuo_acuerdo", "Mutuo acuerdo", "Mutuo acuerdo", "Mutuo acuerdo",
                 "mutuo acuerdo"},
};

constexpr std::array kRegiones{
    Opcion{"sierra_oriente", "Sierra / Oriente"},
    Opcion{"costa_galapagos", "Costa / Galápagos"},
};

constexpr std::array kProtecciones{
    Opcion{"ninguna", "Ninguna"},
    Opcion{"embarazo_lactancia", "Embarazo / lactancia"},
    Opcion{"dirigente_sindical", "Dirigente sindical"},
    Opcion{"discapacidad", "Persona con discapacidad (o a cargo)"},
};

}  // namespace

std::span<const OpcionMotivo> motivosSalida() { return kMotivos; }
std::span<const Opcion> regiones() { return kRegiones; }
std::span<const Opcion> protecciones() { return kProtecciones; }

std::string etiquetaMotivoPdf(std::string_view motivo) {
  for (const auto& m : kMotivos) {
    if (m.valor == motivo) return std::string(m.pdf);
  }
  // An unknown or empty code comes back unchanged; pdfLiquidacion then passes it through oGuion.
  return std::string(motivo);
}

}  // namespace ventola
