#pragma once
// The monthly pay statement (rol de pagos) of one employee: earnings, the
// employee's IESS contribution and other deductions, the net pay and the
// employer's monthly provisions, which are shown for information only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/liquidacion.hpp"
#include "ventola/pdf.hpp"
#include "ventola/tasas.hpp"

namespace ventola {

/// One payroll as the screen holds and saves it.
struct EntradaRol {
  std::string empresa;
  std::string empleado;
  std::string cargo;
  std::string periodo;  // free text, "Julio 2026"
  double sueldo = 0;
  double horasExtra = 0;  // an amount in USD, not hours
  double otrosIngresos = 0;
  double anticipos = 0;
  double otrosDescuentos = 0;
  bool fondosReserva = false;  // the employee is owed the reserve fund
};

struct CampoRol {
  std::string_view nombre;
  std::variant<double EntradaRol::*, std::string EntradaRol::*, bool EntradaRol::*> miembro;
};

/// The form's members, declared once for the reader, the module and the typings check.
inline constexpr std::array kCamposRol{
    CampoRol{"empresa", &EntradaRol::empresa},
    CampoRol{"empleado", &EntradaRol::empleado},
    CampoRol{"cargo", &EntradaRol::cargo},
    CampoRol{"periodo", &EntradaRol::periodo},
    CampoRol{"sueldo", &EntradaRol::sueldo},
    CampoRol{"horasExtra", &EntradaRol::horasExtra},
    CampoRol{"otrosIngresos", &EntradaRol::otrosIngresos},
    CampoRol{"anticipos", &EntradaRol::anticipos},
    CampoRol{"otrosDescuentos", &EntradaRol::otrosDescuentos},
    CampoRol{"fondosReserva", &EntradaRol::fondosReserva},
};

inline constexpr auto kNombresCamposRol = [] {
  std::array<std::string_view, kCamposRol.size()> nombres{};
  for (std::size_t i = 0; i < nombres.size(); ++i) nombres[i] = kCamposRol[i].nombre;
  return nombres;
}();

struct ResultadoRol {
  std::vector<Rubro> ingresos;
  double totalIngresos = 0;
  std::vector<Rubro> deducciones;
  double totalDeducciones = 0;
  double neto = 0;                 // negative when the deductions exceed the earnings
  std::vector<Rubro> provisiones;  // the employer's cost; never part of `neto`
};

/// The statement of `entrada` with the rates of `tasas`: every line, total and
/// the net pay rounded to cents, totals as the rounding of the sum of their
/// rounded lines. Pure and total.
///   calcularRol({.sueldo = 1000}).neto == 905.50
ResultadoRol calcularRol(const EntradaRol& entrada, const TasasLegales& tasas = kTasas);

/// The ready rule of the screen: an employee's name and a pay above 0.
bool rolListo(const EntradaRol& entrada);

/// "Julio 2026" for a month from 1 to 12 and a year; "" for a month outside.
std::string periodoDeMes(int mes, int anio);

/// Reads a form record leniently, member by member of kCamposRol.
EntradaRol leerEntradaRol(const Json& registro);

/// The rates a caller passes: each member of the table that is present is read
/// by numeric reading; the rest, or a value that is not an object, come from
/// the table in force.
TasasLegales leerTasas(const Json& tabla);

/// The result as {ingresos, totalIngresos, deducciones, totalDeducciones,
/// neto, provisiones}, lines as {concepto, valor}.
Json resultadoRolJson(const ResultadoRol& resultado);
/// The inverse, lenient: missing or mistyped members read as empty and 0.
ResultadoRol leerResultadoRol(const Json& resultado);

/// "Rol de pagos" on one A4 page: the two sections, the net badge and the
/// provisions. Its file name is nombreArchivo("rol-de-pagos").
std::vector<std::uint8_t> pdfRol(const EntradaRol& entrada, const ResultadoRol& resultado,
                                 ModoEntrega modo = ModoEntrega::descargar,
                                 const pdf::Options& opciones = {});

}  // namespace ventola
