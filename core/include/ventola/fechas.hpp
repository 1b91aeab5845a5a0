#pragma once
// Plain calendar dates (proleptic Gregorian, no time of day, no time zone),
// as the forms hold them: "YYYY-MM-DD" texts.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ventola {

struct Fecha {
  int anio;
  int mes;  // 1–12
  int dia;  // 1–31
  auto operator<=>(const Fecha&) const = default;
};

/// The months' names, January first: kNombresMeses[0] == "Enero".
inline constexpr std::array<std::string_view, 12> kNombresMeses{
    "Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
    "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

/// A "YYYY-MM-DD" text (four-digit year, two-digit month and day) that names
/// a real calendar day; nullopt for anything else.
/// leerFecha("2024-02-29") == Fecha{2024, 2, 29}; leerFecha("2025-02-29") == nullopt.
std::optional<Fecha> leerFecha(std::string_view texto);

/// Days since 1970-01-01: numeroDia({1970, 1, 2}) == 1.
std::int64_t numeroDia(Fecha f);

/// Days from `desde` to `hasta`, the later date not counted; negative when
/// `hasta` comes first. diasEntre({2024, 12, 1}, {2024, 12, 31}) == 30.
std::int64_t diasEntre(Fecha desde, Fecha hasta);

}  // namespace ventola
