#pragma once
// The legal figures of Ecuador in force for one year, and the legal
// references shown under the labour screens and the proforma.

#include <span>
#include <string>
#include <string_view>

namespace ventola {

struct TasasLegales {
  std::string_view vigencia;  // year in force, e.g. "2026"
  double sbu;                 // salario básico unificado, USD per month
  double iva;                 // general VAT rate, percent
  double iessPersonal;        // employee's IESS contribution, percent
  double iessPatronal;        // employer's IESS contribution, percent
  double fondosReserva;       // reserve fund, percent of pay
  std::string_view nota;
};

/// The one table every computation and label reads its rates from.
/// Replace it whole each year; never write a rate anywhere else.
inline constexpr TasasLegales kTasas{
    .vigencia = "2026",
    .sbu = 482,
    .iva = 15,
    .iessPersonal = 9.45,
    .iessPatronal = 11.15,
    .fondosReserva = 8.33,
    .nota =
        "Tasas legales vigentes en Ecuador para 2026. Actualizar esta tabla cada año; "
        "ninguna tasa se escribe en otra parte del código.",
};

/// A rate as labels print it: shortest decimal text with a point.
/// etiquetaTasa(kTasas.iessPersonal) == "9.45", etiquetaTasa(kTasas.sbu) == "482".
std::string etiquetaTasa(double tasa);

/// The official texts the program links to (build-time settings).
struct Enlaces {
  std::string_view codigoTrabajo;
  std::string_view sriFacturacion;
  std::string_view iess;
  std::string_view leyDiscapacidades;
};
const Enlaces& enlaces();

/// One line of the "Base legal" panel; `url` is always filled (the Código
/// del Trabajo link unless the row says otherwise).
struct ReferenciaLegal {
  std::string_view art;
  std::string_view tema;
  std::string_view url;
};

std::span<const ReferenciaLegal> referenciasLiquidacion();
std::span<const ReferenciaLegal> referenciasHorasExtra();
std::span<const ReferenciaLegal> referenciasNomina();
std::span<const ReferenciaLegal> referenciasProforma();

}  // namespace ventola
