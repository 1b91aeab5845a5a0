#include <string>

#include "pdf_cartas.hpp"
#include "ventola/cobro.hpp"
#include "ventola/firma.hpp"
#include "ventola/redaccion.hpp"

namespace ventola {

namespace {

using namespace cartas;

// From the end of the paragraphs to under the creditor's name: 8 to
// "Atentamente,", 24 to the rule, 5 to the name and its descent.
constexpr double kAltoCierre = 8 + 24 + 6;

}  // namespace

std::vector<std::uint8_t> pdfCobro(const Cobro& c, ModoEntrega modo, const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  const TextosCobro t = textosCobro(c);

  double y = encabezadoCarta(doc, t.lugarFecha, t.titulo, colores::navy);

  doc.fontSizeSet(11);
  // A long name wraps, so it stays on the page.
  y = lineasEnPaginas(doc, doc.textSplit(t.saludo, kAncho), kMargen, y + 32, kPasoLinea, kLimite);
  y += 10 - kPasoLinea;

  y = parrafosCarta(doc, t.parrafos, y);

  // The closing, the signature and the name under it stay together, whole;
  // a name too long for one line wraps under the rule.
  doc.fontSet(pdf::Font::helveticaBold);
  const auto nombre = doc.textSplit(t.acreedor, kAncho);
  doc.fontSet(pdf::Font::helvetica);
  const double extra = kPasoNombre * static_cast<double>(nombre.size() > 1 ? nombre.size() - 1 : 0);
  y = reservarAlto(doc, y, kAltoCierre + extra, kLimite);
  y += 8;
  doc.textWrite("Atentamente,", kMargen, y);
  y += 24;
  firmaSobreRegla(doc, c.firma, kMargen, kMargen, 80, y);
  y += 5;
  doc.fontSet(pdf::Font::helveticaBold);
  doc.textColorSet(colores::negro);
  lineasEnPaginas(doc, nombre, kMargen, y, kPasoNombre, kLimite);
  doc.fontSet(pdf::Font::helvetica);

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
