#pragma once
// The cash book: money in and out of a small business, month by month, its
// totals, and the month exported as CSV and as a PDF report.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

/// One movement as stored under ventola:movimientos.
struct Movimiento {
  std::string tipo;   // "ingreso"; anything else counts as a gasto
  std::string fecha;  // "YYYY-MM-DD", compared as text
  std::string concepto;
  double monto = 0;  // numeric reading of the stored amount, as typed
};

/// The record's fields, in the order it keeps them (then `id`).
inline constexpr std::array<std::string_view, 4> kCamposMovimiento{"tipo", "fecha", "concepto",
                                                                   "monto"};

/// Reads a movement leniently: texts as String(valor), `monto` by numeric
/// reading ("12.5" → 12.5, anything unreadable → 0).
Movimiento leerMovimiento(const Json& valor);

/// The positions in `movimientos` of those whose `fecha` begins with
/// `filtro` ("2026-03"; an empty filter keeps all), latest `fecha` first by
/// text, movements of one date in their stored order.
std::vector<std::size_t> indicesDelMes(std::span<const Movimiento> movimientos,
                                       std::string_view filtro);

/// The month's movements themselves, in that order.
std::vector<Movimiento> movimientosDelMes(std::span<const Movimiento> movimientos,
                                          std::string_view filtro);

struct TotalesCaja {
  double ingresos = 0;
  double gastos = 0;
  double balance = 0;  // from the unrounded sums
  bool operator==(const TotalesCaja&) const = default;
};

/// Income, expenses and balance, each rounded to cents. An amount that is
/// not a finite number within kMontoMaximo counts as 0, so no total is ever
/// ∞ or NaN.
TotalesCaja calcularTotales(std::span<const Movimiento> movimientos);

/// "Marzo 2026" for "2026-03"; "" for an empty filter; any other text as it is.
std::string etiquetaMes(std::string_view filtro);

/// The month's CSV: U+FEFF, then the header row and one row per movement in
/// the given order, every cell quoted (a quote doubled), "," between cells
/// and "\n" between rows, none after the last.
std::string csvCaja(std::span<const Movimiento> movimientos);

/// "caja-2026-03.csv"; "caja-.csv" for an empty filter. Only digits and "-"
/// of the filter reach the name.
std::string nombreCsv(std::string_view filtro);

/// A movement can be added: a concept, a date and an amount above 0 that is
/// real money (finite, at most kMontoMaximo).
bool puedeAgregar(std::string_view concepto, double monto, std::string_view fecha);

/// The record to save: `tipo`, `fecha`, `concepto`, `monto` (its numeric
/// reading) and `id`; a `tipo` other than "gasto" is saved as "ingreso".
Json registroMovimiento(const Json& formulario, std::string_view id);

/// The month's report: header band, period line, column header, one row per
/// movement in the given order over as many pages as they need, then the
/// totals block with the BALANCE badge kept whole on one page. Its file
/// name is nombreArchivo("caja").
std::vector<std::uint8_t> pdfCaja(std::span<const Movimiento> movimientos, std::string_view filtro,
                                  ModoEntrega modo = ModoEntrega::descargar,
                                  const pdf::Options& opciones = {});

}  // namespace ventola
