#pragma once
// The signature block every signed document shares: the drawn signature in a
// 48 × 18 mm box whose bottom edge sits 2 mm above a grey rule.

#include <string_view>

#include "ventola/pdf.hpp"

namespace ventola {

/// The signature box, 8 : 3 like the pad's 320 × 120 surface, so a signature
/// is never distorted.
inline constexpr double kAnchoFirma_mm = 48;
inline constexpr double kAltoFirma_mm = 18;
/// From the box's top to its rule: the box's height and a 2 mm gap.
inline constexpr double kCajaSobreRegla_mm = kAltoFirma_mm + 2;

/// Draws the signature (a PNG data URL from the pad) in the box whose top-left
/// corner is (x, y). An empty signature, or one the writer cannot read, is
/// left out and the document goes on. True when drawn.
bool colocarFirma(pdf::Document& doc, std::string_view firma, double x, double y);

/// The signature over its rule: the image in the box at (xCaja, yRegla − 20),
/// when there is one, and the rule from (desde, yRegla) to (hasta, yRegla) in
/// rule grey, 0.2 mm. Leaves the draw colour grey. True when the image was drawn.
///   firmaSobreRegla(doc, recibo.firma, 134, 120, 196, 109);
bool firmaSobreRegla(pdf::Document& doc, std::string_view firma, double xCaja, double desde,
                     double hasta, double yRegla);

}  // namespace ventola
