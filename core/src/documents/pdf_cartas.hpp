#pragma once
// What the two letters share on the page: the place and date at the top
// right, the title under them and the body's paragraphs. Each letter draws
// its own addressee and closing.

#include <string>
#include <vector>

#include "ventola/kit.hpp"

namespace ventola::cartas {

inline constexpr double kMargen = 14;  // mm
inline constexpr double kAncho = 182;  // mm, from x = 14 to x = 196
// Nothing is written below this: the page footer sits at 287.
inline constexpr double kLimite = 280;
inline constexpr double kPasoLinea = 6;   // per wrapped line of the 11 pt paragraphs
inline constexpr double kPasoNombre = 5;  // between short lines: place and date, names

/// "{ciudad}, {fecha}" in black 10 pt right-aligned at (196, 24), wrapped
/// when a long city would run off the left edge, then `titulo` in bold 13 pt
/// and `colorTitulo`, centred at x = 105, 16 mm under the place's last line.
/// Leaves black normal text; returns the baseline of the place's last line.
double encabezadoCarta(pdf::Document& doc, const std::string& lugarFecha, const std::string& titulo,
                       pdf::Rgb colorTitulo);

/// The paragraphs in the current font from y, wrapped to the column and over
/// pages as they need, 5 mm after each. Returns where the next line goes.
double parrafosCarta(pdf::Document& doc, const std::vector<std::string>& parrafos, double y);

}  // namespace ventola::cartas
