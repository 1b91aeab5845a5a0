#pragma once
// Ecuadorian identification numbers: the 10-digit cédula de identidad and
// the 13-digit RUC. Checks that a number is well formed (province, taxpayer
// class, establishment suffix, check digit), never that it exists, and
// explains each part as the user types.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"

namespace ventola {

enum class ModoIdentificacion { cedula, ruc };

/// 10 for a cédula, 13 for a RUC.
std::size_t longitudEsperada(ModoIdentificacion modo);

/// What the number field keeps of typed or pasted text: its ASCII digits,
/// at most the mode's length. limpiarNumero("17-1234 5678", cedula) == "1712345678".
std::string limpiarNumero(std::string_view texto, ModoIdentificacion modo);

/// The province named by the first two digits (01 to 24), or "" when they
/// name none. A lone digit is read as the code so far: nombreProvincia("1")
/// == "Azuay", nombreProvincia("09…") == "Guayas", nombreProvincia("30") == "".
std::string_view nombreProvincia(std::string_view numero);

/// The taxpayer class of a third digit: 0–5 "Persona natural", 6 "Sociedad
/// pública", 9 "Sociedad privada o extranjera", anything else "No reconocido".
std::string_view claseTercerDigito(char digito);

/// The modulus-11 check digit of the leading digits of `digitos`, one per
/// coefficient: 11 − (Σ dᵢ·cᵢ mod 11), where 11 gives 0 and 10 gives none
/// (no number with those digits is valid). Also none when `digitos` has fewer
/// digits than there are coefficients or a non-digit among them.
/// digitoMod11("24600012", {3, 2, 7, 6, 5, 4, 3, 2}) == 3 (sum 63).
std::optional<int> digitoMod11(std::string_view digitos, std::span<const int> coeficientes);

/// Exactly 10 digits, a province, a third digit 0–5 and the modulus-10 check
/// digit (coefficients 2, 1, 2, …, products above 9 less 9). cedulaValida("2450123456").
bool cedulaValida(std::string_view numero);

/// Exactly 13 digits and a province; then by the third digit: 0–5 a valid
/// cédula followed by "001"; 6 (public body) the modulus-11 digit of digits
/// 1–8 as digit 9 and "0001"; 9 (company) that of digits 1–9 as digit 10 and
/// "001"; 7 or 8 never. rucValido("2490123450001").
bool rucValido(std::string_view numero);

struct LineaExplicacion {
  bool ok = false;
  std::string texto;
  bool operator==(const LineaExplicacion&) const = default;
};

struct Validacion {
  bool valido = false;
  std::string veredicto;  // "Cédula válida", "RUC no válido", … once the number is complete
  std::vector<LineaExplicacion> explicacion;
  std::string provincia;  // the card's "Provincia": nombreProvincia, "" for none
  std::string tipo;       // the card's "Tipo": class of the third digit, "" before it
};

/// Explains `numero` part by part in `modo`: the province (from 2 digits),
/// the third digit (from 3), the establishment suffix (a complete RUC) and
/// the whole check (a complete number). Characters that are not digits are
/// dropped first, as the field drops them; a number longer than the mode's
/// length is never valid.
/// validarIdentificacion(cedula, "2450123456").veredicto == "Cédula válida"
Validacion validarIdentificacion(ModoIdentificacion modo, std::string_view numero);

// --- Boundary -------------------------------------------------------------------

/// "ruc" is the RUC mode; anything else is the default, cédula.
ModoIdentificacion leerModoIdentificacion(const Json& valor);

/// The number as text; anything that is not a text reads as "" (a JSON
/// number would already have lost a leading zero).
std::string leerTextoNumero(const Json& valor);

/// Coefficients of a modulus-11 check: each element by numeric reading, its
/// whole part taken modulo 11 (the check only depends on that, and no
/// product can overflow); anything that is not an array gives none.
std::vector<int> leerCoeficientes(const Json& valor);

/// {valido, veredicto, explicacion: [{ok, texto}], provincia, tipo}.
Json validacionJson(const Validacion& v);

}  // namespace ventola
