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
/// del Trabajo link unless the row says otherwise). A rate in `art` or `tema`
/// is written from kTasas, never as a figure of its own.
struct ReferenciaLegal {
  std::string art;
  std::string tema;
  std::string_view url;
};

// Each tool's list lives beside the tool, in panel order.
std::span<const ReferenciaLegal> referenciasLiquidacion();  // labour/liquidacion_referencias.cpp
std::span<const ReferenciaLegal> referenciasHorasExtra();   // labour/horas_extra_referencias.cpp
std::span<const ReferenciaLegal> referenciasNomina();       // labour/nomina_referencias.cpp
std::span<const ReferenciaLegal> referenciasProforma();     // documents/proforma_referencias.cpp

/// A tool's "Base legal" list under the name the interface knows it by.
struct ReferenciasHerramienta {
  std::string_view clave;  // e.g. "horasExtra"
  std::span<const ReferenciaLegal> (*lista)();
};

/// Every tool's list, one row per tool.
std::span<const ReferenciasHerramienta> referenciasLegales();

/// A rate as a percentage inside a label: porcentaje(kTasas.iva) == "15%".
std::string porcentaje(double tasa);

}  // namespace ventola
