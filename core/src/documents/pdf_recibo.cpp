#include <string>

#include "ventola/firma.hpp"
#include "ventola/recibo.hpp"
#include "ventola/redaccion.hpp"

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

std::string oGuion(const std::string& texto) { return texto.empty() ? "—" : texto; }

}  // namespace

std::vector<std::uint8_t> pdfRecibo(const Recibo& r, ModoEntrega modo,
                                    const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Recibo");

  doc.fontSizeSet(10);
  doc.textColorSet(colores::grisRegla);
  doc.textWrite("Fecha: " + r.fecha, 196, 32, Align::right);
  doc.textWrite("Documento no tributario", kMargen, 32);

  doc.textColorSet(colores::negro);
  doc.fontSizeSet(12);
  const std::string frase = "Recibí de " + oGuion(r.recibiDe) + " la cantidad de " +
                            textoDinero(r.monto) + " (" + montoEnLetras(r.monto) + ")";
  double y = lineasEnPaginas(doc, doc.textSplit(frase, kAncho), kMargen, 44, kPasoLinea, kLimite);
  y += 4;
  y = lineasEnPaginas(doc, doc.textSplit("Por concepto de: " + oGuion(r.concepto), kAncho), kMargen,
                      y, kPasoLinea, kLimite);
  y += 6;

  // The amount and the signature under it stay together, whole.
  y = reservarAlto(doc, y, kAltoCierre, kLimite);
  y = insigniaTotal(doc, "Total", textoDinero(r.monto), y);
  y += 24;
  firmaSobreRegla(doc, r.firma, 134, 120, 196, y);
  y += 5;
  doc.fontSizeSet(10);
  doc.textColorSet(pdf::gris(80));
  doc.textWrite(oGuion(r.emisor), 158, y, Align::center);
  doc.textWrite("Firma", 158, y + 5, Align::center);

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
