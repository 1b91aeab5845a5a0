#include <string>

#include "ventola/cobro.hpp"
#include "ventola/firma.hpp"
#include "ventola/redaccion.hpp"

namespace ventola {

namespace {

using pdf::Align;

constexpr double kMargen = 14;  // mm
constexpr double kAncho = 182;  // mm, from x = 14 to x = 196
// Nothing is written below this: the page footer sits at 287.
constexpr double kLimite = 280;
constexpr double kPasoLinea = 6;  // per wrapped line of the 11 pt paragraphs
// From the end of the paragraphs to under the creditor's name: 8 to
// "Atentamente,", 24 to the rule, 5 to the name and its descent.
constexpr double kAltoCierre = 8 + 24 + 6;
constexpr double kPasoNombre = 5;  // between the lines of a long name

// "{ciudad}, {fecha}" right-aligned at (196, 24), wrapped when a long city
// would run off the left edge. Returns the baseline of its last line.
double lugarYFecha(pdf::Document& doc, const std::string& texto) {
  double y = 24 - kPasoNombre;
  for (const auto& linea : doc.textSplit(texto, kAncho)) {
    y += kPasoNombre;
    if (y > kLimite) {
      doc.pageAdd();
      y = 20;
    }
    doc.textWrite(linea, 196, y, Align::right);
  }
  return y < 24 ? 24 : y;
}

}  // namespace

std::vector<std::uint8_t> pdfCobro(const Cobro& c, ModoEntrega modo, const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  const TextosCobro t = textosCobro(c);

  doc.textColorSet(colores::negro);
  doc.fontSizeSet(10);
  double y = lugarYFecha(doc, t.lugarFecha);

  doc.textColorSet(colores::navy);
  doc.fontSet(pdf::Font::helveticaBold);
  doc.fontSizeSet(13);
  doc.textWrite(t.titulo, 105, y + 16, Align::center);
  doc.fontSet(pdf::Font::helvetica);
  doc.textColorSet(colores::negro);

  doc.fontSizeSet(11);
  // A long name wraps, so it stays on the page.
  y = lineasEnPaginas(doc, doc.textSplit(t.saludo, kAncho), kMargen, y + 32, kPasoLinea, kLimite);
  y += 10 - kPasoLinea;

  for (const auto& parrafo : t.parrafos) {
    y = lineasEnPaginas(doc, doc.textSplit(parrafo, kAncho), kMargen, y, kPasoLinea, kLimite);
    y += 5;
  }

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
