/*
 * Draws a letter's opening and its body onto the caller's document; each function hands back a y
 * from which the caller places what comes next.
 */
#include "pdf_cartas.hpp"

namespace ventola::cartas {

double encabezadoCarta(pdf::Document& doc, const std::string& lugarFecha, const std::string& titulo,
                       pdf::Rgb colorTitulo) {
  doc.textColorSet(colores::negro);
  doc.fontSizeSet(10);
  // Starts one step early, so the loop's first advance lands on 24.
  double y = 24 - kPasoNombre;
  for (const auto& linea : doc.textSplit(lugarFecha, kAncho)) {
    y += kPasoNombre;
    if (y > kLimite) {
      doc.pageAdd();
      y = 20;
    }
    doc.textWrite(linea, 196, y, pdf::Align::right);
  }
  // With no lines to write y is still 19; the title then goes at 24 + 16 = 40.
  if (y < 24) y = 24;

  doc.textColorSet(colorTitulo);
  doc.fontSet(pdf::Font::helveticaBold);
  doc.fontSizeSet(13);
  doc.textWrite(titulo, 105, y + 16, pdf::Align::center);
  doc.fontSet(pdf::Font::helvetica);
  doc.textColorSet(colores::negro);
  return y;
}

double parrafosCarta(pdf::Document& doc, const std::vector<std::string>& parrafos, double y) {
  for (const auto& parrafo : parrafos) {
    y = lineasEnPaginas(doc, doc.textSplit(parrafo, kAncho), kMargen, y, kPasoLinea, kLimite);
    y += 5;
  }
  return y;
}

}  // namespace ventola::cartas
