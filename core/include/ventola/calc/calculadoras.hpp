#pragma once
// The four small calculators: proportional décimos, VAT added or extracted,
// the 15 % profit share and a loan's level instalment. Every figure is rounded
// to cents; none fails. An argument that is not a finite number (NaN, ±∞) is
// read as 0, and a figure too large for a double also comes out as 0, so no
// screen ever shows "NaN" or "∞". Negative arguments are computed as given.

#include "ventola/json.hpp"

namespace ventola {

/// Décimo tercero for `meses` months of `sueldo`: sueldo × min(meses, 12) ÷ 12.
/// Months above 12 count as 12; there is no lower bound (−1 month gives a
/// negative figure). decimoTerceroProporcional(600, 7) == 350.00,
/// decimoTerceroProporcional(600, 15) == 600.00.
double decimoTerceroProporcional(double sueldo, double meses);

/// Décimo cuarto for `meses` months, from the SBU the caller passes (the
/// table's `sbu`): sbu × min(meses, 12) ÷ 12. decimoCuartoProporcional(482, 7) == 281.17.
double decimoCuartoProporcional(double sbu, double meses);

struct ResultadoIva {
  double base = 0;
  double iva = 0;
  double total = 0;
  bool operator==(const ResultadoIva&) const = default;
};

/// VAT at `tasa` percent on `monto`. Not included: the VAT is added on top
/// of the rounded base. Included: the base is taken out first and the VAT is
/// what remains. Either way base + iva == total, as the screen shows them.
/// A rate of −100 % leaves no base to extract (0.00).
/// calcularIva(100, 15, false) == {100.00, 15.00, 115.00};
/// calcularIva(10, 15, true) == {8.70, 1.30, 10.00}.
ResultadoIva calcularIva(double monto, double tasa, bool incluido);

struct RepartoUtilidades {
  double total = 0;         // 15 % of the profit: trabajadores + cargas
  double trabajadores = 0;  // 10 %, shared by days worked
  double cargas = 0;        // 5 %, shared by family dependants
  bool operator==(const RepartoUtilidades&) const = default;
};

/// The workers' share of `utilidad`. Each share is rounded from the profit and
/// the total is their sum, as the screen shows them:
/// repartoUtilidades(0.70) == {0.10, 0.07, 0.03}.
RepartoUtilidades repartoUtilidades(double utilidad);

struct CuotaPrestamo {
  double cuota = 0;
  double totalPagar = 0;
  double interesTotal = 0;
  bool operator==(const CuotaPrestamo&) const = default;
};

/// The level monthly instalment of `monto` at an annual `tasa` percent over
/// `meses` months (the whole part, at least 1). `totalPagar` multiplies the
/// unrounded instalment. cuotaPrestamo(1000, 16, 12) == {90.73, 1088.77, 88.77};
/// cuotaPrestamo(1000, 0, 12) == {83.33, 1000.00, 0.00}; months 0, empty or
/// unreadable count as 1 month. Below −1200 % a year (a monthly rate under
/// −100 %) no level instalment exists and every figure is 0.00.
CuotaPrestamo cuotaPrestamo(double monto, double tasa, double meses);

// --- Boundary -------------------------------------------------------------------
// Amounts, rates and months cross as form values and are read with leerCampo
// (numeric reading, ventola/numeros.hpp).

/// The "El monto ya incluye IVA" switch: yes only for `true`.
bool leerIncluido(const Json& valor);

Json resultadoIvaJson(const ResultadoIva& r);            // {base, iva, total}
Json repartoUtilidadesJson(const RepartoUtilidades& r);  // {total, trabajadores, cargas}
Json cuotaPrestamoJson(const CuotaPrestamo& r);          // {cuota, totalPagar, interesTotal}

}  // namespace ventola
