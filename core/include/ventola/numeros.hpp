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

/// What a person typed into a number field, read the way amounts are written
/// here ("$1.343,79") as well as the other way ("1,343.79").
struct LecturaNumero {
  enum class Estado { vacio, ilegible, numero };
  Estado estado = Estado::vacio;
  double valor = 0;
  bool agrupado = false;  // a point or comma was read as a thousands separator
};

/// Reads typed text, white space anywhere ignored: an optional sign, then
/// digits with at most one decimal mark and any thousands separators.
/// A point followed by exactly three digits and no comma after it groups
/// thousands ("1.150" is 1150, "1.234.567" is 1234567) unless it cannot head
/// a group ("0.150" is 0.15); any other lone point is the decimal mark
/// ("600.50", "1.5", "1.2345"). A comma is the decimal mark ("1,150" is
/// 1.15) unless a point follows it ("1,150.00" is 1150). A numeral with an
/// exponent reads as JavaScript reads it ("1e3" is 1000, "1e400" is ∞);
/// currency signs and words are not numbers.
/// leerTecleado("1.150") == {numero, 1150, agrupado}, leerTecleado("") is vacio,
/// leerTecleado("abc") is ilegible.
LecturaNumero leerTecleado(std::string_view texto);

/// A numeral as JSON writes it (sign, digits, point, exponent), correctly
/// rounded whatever the C locale: too large is ∞, too small 0, as strtod in
/// the "C" locale. valorNumeral("-1.5e+300") == -1.5e300.
double valorNumeral(std::string_view numeral);

/// Numeric reading of a text: leerTecleado's number, and 0 for a blank or
/// unreadable text. leerNumero(" 7 ") == 7, leerNumero("1,5") == 1.5,
/// leerNumero("2.500") == 2500, leerNumero("abc") == 0.
double leerNumero(std::string_view texto);

/// Numeric reading of a form value as it crosses the boundary: a number, a
/// text, or anything else (missing, null, a list) read as 0.
double leerCampo(const Json& valor);

/// The text JavaScript's String(x) gives: shortest round-trip digits, no
/// trailing zeros. textoNumero(482) == "482", textoNumero(9.45) == "9.45",
/// textoNumero(1e21) == "1e+21", textoNumero(-0.0) == "0".
std::string textoNumero(double x);

}  // namespace ventola
