#include <cmath>
#include <string>

#include "ventola/firma.hpp"
#include "ventola/recibo.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;

constexpr double kMargen = 14;  // mm
constexpr double kAncho = 182;  // mm, from x = 14 to x = 196
// Nothing is written below this: the page footer sits at 287.
constexpr double kLimite = 280;
// The receipt advances 7 mm per wrapped line of its 12 pt text.
constexpr double kPasoLinea = 7;
// From the badge's top to under "Firma": badge and gap 17, 24 to the rule,
// the two texts 10 below it.
constexpr double kAltoCierre = 17 + 24 + 11;

constexpr double kHueco = 6;        // mm between the date and the words at its left
constexpr double kPasoDiez = 5;     // 10 pt lines
constexpr double kAnchoRegla = 76;  // the signature rule, from x = 120 to 196

// Each line one step under the last, going on over new pages; returns the
// last baseline written.
double escribirLineas(pdf::Document& doc, const std::vector<std::string>& lineas, double x,
                      double y, double paso, Align alineado) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i > 0) y += paso;
    // As for any wrapped block: a line whose advance would pass the limit
    // opens a new page.
    y = reservarAlto(doc, y, paso, kLimite);
    doc.textWrite(lineas[i], x, y, alineado);
  }
  return y;
}

}  // namespace

std::vector<std::uint8_t> pdfRecibo(const Recibo& r, ModoEntrega modo,
                                    const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Recibo");

  doc.fontSizeSet(10);
  doc.textColorSet(colores::grisRegla);
  const std::string_view aviso = "Documento no tributario";
  doc.textWrite(aviso, kMargen, 32);
  // A long date text wraps on the right, under itself.
  const auto fecha = doc.textSplit("Fecha: " + r.fecha, kAncho - doc.textWidth(aviso) - kHueco);
  const double finFecha = escribirLineas(doc, fecha, 196, 32, kPasoDiez, Align::right);

  doc.textColorSet(colores::negro);
  doc.fontSizeSet(12);
  const std::string frase = "Recibí de " + oGuion(r.recibiDe) + " la cantidad de " +
                            textoDinero(r.monto) + " (" +
                            // No words for an amount too large to be a number.
                            (std::isfinite(r.monto) ? montoEnLetras(r.monto) : "—") + ")";
  double y = lineasEnPaginas(doc, doc.textSplit(frase, kAncho), kMargen,
                             comprobarLinea(doc, finFecha + 12, kLimite), kPasoLinea, kLimite);
  y += 4;
  y = lineasEnPaginas(doc, doc.textSplit("Por concepto de: " + oGuion(r.concepto), kAncho), kMargen,
                      y, kPasoLinea, kLimite);
  y += 6;

  doc.fontSizeSet(10);
  const auto nombres = doc.textSplit(oGuion(r.emisor), kAnchoRegla);
  // The amount and the signature under it stay together, whole.
  y = reservarAlto(doc, y, kAltoCierre + kPasoDiez * static_cast<double>(nombres.size() - 1),
                   kLimite);
  y = insigniaTotal(doc, "Total", textoDinero(r.monto), y);
  y += 24;
  firmaSobreRegla(doc, r.firma, 134, 120, 196, y);
  y += 5;
  doc.fontSizeSet(10);
  doc.textColorSet(pdf::gris(80));
  y = escribirLineas(doc, nombres, 158, y, kPasoDiez, Align::center);
  doc.textWrite("Firma", 158, comprobarLinea(doc, y + 5, kLimite), Align::center);

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
