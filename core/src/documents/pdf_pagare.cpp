#include <algorithm>
#include <cmath>
#include <string>

#include "ventola/firma.hpp"
#include "ventola/pagare.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;
using pdf::Font;

constexpr double kMargen = 14;  // mm
constexpr double kAncho = 182;  // mm, from x = 14 to x = 196
// Nothing is written below this: the page footer sits at 287.
constexpr double kLimite = 280;
constexpr double kPasoLinea = 6;
// The header texts stop short of the amount box at x = 140.
constexpr double kAnchoCabecera = 122;
constexpr double kPasoCabecera = 4;
// The amount box and the widest text it holds.
constexpr double kCajaX = 140, kCajaY = 30, kCajaAncho = 56, kCajaAlto = 16;
constexpr double kAnchoMonto = kCajaAncho - 4;

// Header lines that wrap push what follows down; one line leaves it in place.
double lineasCabecera(pdf::Document& doc, const std::string& texto, double y) {
  const auto lineas = doc.textSplit(texto, kAnchoCabecera);
  doc.textLinesWrite(lineas, kMargen, y);
  return y + kPasoCabecera * static_cast<double>(std::max<std::size_t>(lineas.size(), 1) - 1);
}

}  // namespace

std::vector<std::uint8_t> pdfPagare(const Pagare& p, ModoEntrega modo,
                                    const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "PAGARÉ A LA ORDEN");

  // The amount in its box; an amount too wide for it is set smaller, never cut.
  const std::string monto = textoDinero(p.monto);
  doc.drawColorSet(colores::ambar);
  doc.lineWidthSet(0.5);
  doc.roundedRectStroke(kCajaX, kCajaY, kCajaAncho, kCajaAlto, 2);
  doc.textColorSet(colores::ambar);
  doc.fontSet(Font::helveticaBold);
  doc.fontSizeSet(13);
  if (const double ancho = doc.textWidth(monto); ancho > kAnchoMonto) {
    doc.fontSizeSet(13 * kAnchoMonto / ancho);
  }
  doc.textWrite(monto, kCajaX + kCajaAncho / 2, 40, Align::center);
  doc.lineWidthSet(0.2);

  doc.fontSet(Font::helvetica);
  doc.fontSizeSet(9);
  doc.textColorSet(colores::grisRegla);
  double yCabecera = 36;
  if (!p.numero.empty()) yCabecera = lineasCabecera(doc, "No. " + p.numero, yCabecera);
  yCabecera = lineasCabecera(doc, lugarFechaPagare(p), yCabecera + 6);

  doc.textColorSet(colores::negro);
  doc.fontSizeSet(11);
  const double yApertura = std::max(56.0, yCabecera + 14);
  double y = lineasEnPaginas(doc, doc.textSplit(aperturaPagare(p), kAncho), kMargen, yApertura,
                             kPasoLinea, kLimite) +
             3;
  for (const std::string& parrafo : textoPagare(p, montoEnLetras(p.monto))) {
    y = lineasEnPaginas(doc, doc.textSplit(parrafo, kAncho), kMargen, y, kPasoLinea, kLimite);
    y += 4;
  }

  // The signature block (image, rule, name and cédula line) is never split.
  doc.fontSet(Font::helveticaBold);
  const auto nombre = doc.textSplit(oGuion(p.deudor), kAncho);
  doc.fontSet(Font::helvetica);
  doc.fontSizeSet(9);
  const auto cedula = p.cedulaDeudor.empty()
                          ? std::vector<std::string>{}
                          : doc.textSplit("C.I. " + p.cedulaDeudor + " — Deudor", kAncho);
  const double alto = 24 + 5 * static_cast<double>(nombre.size() + cedula.size()) + 1;
  y = reservarAlto(doc, y, alto, kLimite);
  y += 24;
  firmaSobreRegla(doc, p.firma, kMargen, kMargen, 90, y);
  y += 5;
  doc.fontSet(Font::helveticaBold);
  doc.fontSizeSet(11);
  doc.textColorSet(colores::negro);
  y = lineasEnPaginas(doc, nombre, kMargen, y, 5, kLimite);
  if (!cedula.empty()) {
    doc.fontSet(Font::helvetica);
    doc.fontSizeSet(9);
    doc.textColorSet(pdf::gris(90));
    lineasEnPaginas(doc, cedula, kMargen, y, 5, kLimite);
  }

  doc.fontSet(Font::helvetica);
  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
