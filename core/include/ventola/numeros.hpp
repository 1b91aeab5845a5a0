#pragma once
// Cents rounding, numeric reading of form values and number text, each the
// way the interface's JavaScript behaves so the core and the screens agree.

#include <optional>
#include <string>
#include <string_view>

#include "ventola/json.hpp"

namespace ventola {

/// Rounds to cents: x × 100 in doubles, nearest integer with halves towards
/// +∞, then ÷ 100 (Math.round semantics on the double product).
/// redondearCentavos(0.125) == 0.13, redondearCentavos(-0.125) == -0.12,
/// redondearCentavos(1.005) == 1.00 (1.005 × 100 is 100.49999999999999).
/// A finite amount never rounds to ∞: one whose product overflows (beyond
/// 1.8e306, whole already) comes back as it was. ±∞ and NaN pass through.
double redondearCentavos(double x);

/// The largest amount a form accepts as real money, in dollars. Far above
/// any wage or invoice, and far below where doubles stop holding cents.
inline constexpr double kMontoMaximo = 1e12;

/// Whether an amount is one a document can be made for: finite and above 0
/// once rounded to cents, since it prints in cents. montoPositivo(0.01) == true,
/// montoPositivo(0.004) == false, montoPositivo(1e-9) == false.
bool montoPositivo(double x);

/// Whether an amount can be computed with: finite and at most kMontoMaximo
/// in size. montoEnRango(600) == true, montoEnRango(1e13) == false.
bool montoEnRango(double x);

/// Numeric reading of a number: unchanged, except NaN gives 0.
double leerNumero(double x);

/// Numeric reading of a text: a decimal numeral (optional sign, digits with a
/// point, optional exponent) after trimming white space; anything else, or a
/// blank text, gives 0. leerNumero(" 7 ") == 7, leerNumero("1,5") == 0,
/// leerNumero("1e3") == 1000.
double leerNumero(std::string_view texto);

/// Numeric reading of a form value as it crosses the boundary: a number, a
/// text, or anything else (missing, null, a list) read as 0.
double leerCampo(const Json& valor);

/// The text JavaScript's String(x) gives: shortest round-trip digits, no
/// trailing zeros. textoNumero(482) == "482", textoNumero(9.45) == "9.45",
/// textoNumero(1e21) == "1e+21", textoNumero(-0.0) == "0".
std::string textoNumero(double x);

}  // namespace ventola
