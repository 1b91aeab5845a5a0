/*
 * Draws a signature image at one fixed size, either at a given point or standing on a ruled line.
 */
#include "ventola/firma.hpp"

#include "ventola/kit.hpp"

namespace ventola {

bool colocarFirma(pdf::Document& doc, std::string_view firma, double x, double y) {
  if (firma.empty()) return false;
  return doc.imageDraw(firma, x, y, kAnchoFirma_mm, kAltoFirma_mm);
}

bool firmaSobreRegla(pdf::Document& doc, std::string_view firma, double xCaja, double desde,
                     double hasta, double yRegla) {
  // The rule is drawn whether or not the image was; the result reports on the image alone.
  const bool dibujada = colocarFirma(doc, firma, xCaja, yRegla - kCajaSobreRegla_mm);
  doc.drawColorSet(colores::grisRegla);
  doc.lineWidthSet(0.2);
  doc.lineDraw(desde, yRegla, hasta, yRegla);
  return dibujada;
}

}  // namespace ventola
