#include <string>

#include "pdf_cartas.hpp"
#include "ventola/carta.hpp"
#include "ventola/firma.hpp"
#include "ventola/redaccion.hpp"

namespace ventola {

namespace {

using namespace cartas;

// From the end of the paragraphs to under the cédula: 18 to "Atentamente,",
// 26 to the rule, 10 to the cédula and its descent.
constexpr double kAltoCierre = 18 + 26 + 11;

}  // namespace

std::vector<std::uint8_t> pdfCarta(const Carta& c, ModoEntrega modo, const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  const TextosCarta t = textosCarta(c);

  double y = encabezadoCarta(doc, t.lugarFecha, t.titulo, colores::negro);

  doc.fontSizeSet(11);
  y += 32;
  // The addressee's lines wrap too, so a long name or company stays on the page.
  auto linea = [&](const std::string& texto, double despues) {
    y = lineasEnPaginas(doc, doc.textSplit(texto, kAncho), kMargen, y, kPasoLinea, kLimite);
    y += despues - kPasoLinea;
  };
  if (!t.representante.empty()) linea(t.representante, 6);
  linea(t.empresa, 6);
  linea("Presente.-", 12);

  y = parrafosCarta(doc, t.parrafos, y);

  // The closing, the signature and the name under it stay together, whole;
  // a name too long for one line wraps under the rule.
  const auto nombre = doc.textSplit(t.trabajador, kAncho);
  doc.fontSizeSet(9);
  const auto cedula =
      t.cedula.empty() ? std::vector<std::string>{} : doc.textSplit(t.cedula, kAncho);
  doc.fontSizeSet(11);
  const auto lineas = nombre.size() + cedula.size();
  const double extra = kPasoNombre * static_cast<double>(lineas > 1 ? lineas - 1 : 0);
  y = reservarAlto(doc, y, kAltoCierre + extra, kLimite);
  y += 18;
  doc.textWrite("Atentamente,", kMargen, y);
  const double regla = y + 26;
  firmaSobreRegla(doc, c.firma, kMargen, kMargen, 80, regla);
  doc.textColorSet(colores::negro);
  y = lineasEnPaginas(doc, nombre, kMargen, regla + 5, kPasoNombre, kLimite);
  if (!cedula.empty()) {
    doc.fontSizeSet(9);
    doc.textColorSet(pdf::gris(90));
    lineasEnPaginas(doc, cedula, kMargen, y, kPasoNombre, kLimite);
  }

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
