#pragma once
// Overtime pay under Art. 55 of the Código del Trabajo: supplementary hours by
// day (+50%) and by night (+100%) and extraordinary hours (+100%), priced from
// the hour value, the monthly pay divided by 240.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

struct EntradaHorasExtra {
  double sueldo = 0;
  double suplementariasDiurnas = 0;    // hours, 06:00–24:00
  double suplementariasNocturnas = 0;  // hours, 24:00–06:00
  double extraordinarias = 0;          // hours on weekends and holidays
};

inline constexpr std::array<std::string_view, 4> kNombresCamposHorasExtra{
    "sueldo", "suplementariasDiurnas", "suplementariasNocturnas", "extraordinarias"};

struct LineaHorasExtra {
  std::string concepto;
  double horas = 0;
  double recargo = 0;  // percent
  double valor = 0;    // rounded to cents
  bool operator==(const LineaHorasExtra&) const = default;
};

struct ResultadoHorasExtra {
  double valorHora = 0;  // rounded for display; the lines use the exact value
  std::vector<LineaHorasExtra> lineas;
  double total = 0;
};

/// One line per kind with hours above 0, in the fixed order of the kinds;
/// `total` is the rounding of the sum of the rounded lines. Pure and total.
///   calcularHorasExtra({.sueldo = 482, .suplementariasDiurnas = 10,
///                       .suplementariasNocturnas = 4, .extraordinarias = 8}).total == 78.33
ResultadoHorasExtra calcularHorasExtra(const EntradaHorasExtra& entrada);

/// "(2.5h, +50%)": hours and surcharge in their shortest form.
std::string detalleHoras(const LineaHorasExtra& linea);

/// Reads a form record leniently: every member by numeric reading.
EntradaHorasExtra leerEntradaHorasExtra(const Json& registro);

/// {valorHora, lineas: [{concepto, horas, recargo, valor}], total}
Json resultadoHorasExtraJson(const ResultadoHorasExtra& resultado);
/// The inverse, lenient: missing or mistyped members read as empty and 0.
ResultadoHorasExtra leerResultadoHorasExtra(const Json& resultado);

/// "Horas extra" on one A4 page. Its file name is nombreArchivo("horas-extra").
std::vector<std::uint8_t> pdfHorasExtra(const ResultadoHorasExtra& resultado, double sueldo,
                                        ModoEntrega modo = ModoEntrega::descargar,
                                        const pdf::Options& opciones = {});

}  // namespace ventola
