/*
 * Lays out the pay slip from the input's names and the figures of a computed result. pdfRol writes
 * the heading, then calls seccion for earnings and again for deductions, each call returning the y
 * where the next part begins. The net amount follows, and the employer's provisions come last as
 * plain rows.
 */
#include <string>

#include "ventola/redaccion.hpp"
#include "ventola/rol.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;
using pdf::Font;

constexpr double kMargen = 14;
constexpr double kAncho = 182;
// Two millimetres inside the right edge of the bands (14 + 182 = 196), matching the text that
// starts at 16 on the left.
constexpr double kDerecha = 194;  // right end of the amounts

// Uses 7 for the title band, 6.5 per line and 11 for the total and gap: two lines starting at y =
// 47 return 47 + 7 + 13 + 11 = 78.
double seccion(pdf::Document& doc, std::string_view titulo, const std::vector<Rubro>& lineas,
               double total, double y) {
  doc.fillColorSet(colores::navy);
  doc.rectFill(kMargen, y, kAncho, 7);
  doc.fontSizeSet(9.5);
  doc.textColorSet(colores::blanco);
  doc.textWrite(titulo, 16, y + 5);
  y += 7;

  doc.fontSizeSet(10);
  doc.textColorSet(colores::negro);
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    // The band is filled before the texts are written, otherwise it would cover them.
    if (i % 2 == 1) {
      doc.fillColorSet(colores::cebra);
      doc.rectFill(kMargen, y, kAncho, 6.5);
    }
    doc.textWrite(lineas[i].concepto, 16, y + 4.5);
    doc.textWrite(textoDinero(lineas[i].valor), kDerecha, y + 4.5, Align::right);
    y += 6.5;
  }
  doc.fontSet(Font::helveticaBold);
  doc.textWrite("Total", 16, y + 5);
  doc.textWrite(textoDinero(total), kDerecha, y + 5, Align::right);
  // The font stays set on the document, so without this everything written later would be bold.
  doc.fontSet(Font::helvetica);
  return y + 11;
}

}  // namespace

std::vector<std::uint8_t> pdfRol(const EntradaRol& entrada, const ResultadoRol& r, ModoEntrega modo,
                                 const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Rol de pagos");

  double y = 32;
  doc.fontSizeSet(10);
  doc.textColorSet(colores::grisRegla);
  doc.textWrite("Periodo: " + oGuion(entrada.periodo), 196, y, Align::right);

  doc.textColorSet(colores::negro);
  // Without a company the line is not left blank: the employee moves up to 32 and the sections
  // start at 42 instead of 47.
  if (!entrada.empresa.empty()) {
    doc.textWrite(entrada.empresa, kMargen, y);
    y += 5;
  }
  std::string empleado = "Empleado: " + oGuion(entrada.empleado);
  if (!entrada.cargo.empty()) empleado += " (" + entrada.cargo + ")";
  doc.textWrite(empleado, kMargen, y);
  y += 10;

  y = seccion(doc, "INGRESOS", r.ingresos, r.totalIngresos, y);
  y = seccion(doc, "DEDUCCIONES", r.deducciones, r.totalDeducciones, y);

  y = insigniaTotal(doc, "NETO A RECIBIR", textoDinero(r.neto), y);

  doc.fontSizeSet(8.5);
  doc.textColorSet(colores::grisRegla);
  doc.textWrite("Provisiones / costo del empleador (informativo)", kMargen, y + 2);
  y += 7;
  doc.fontSizeSet(9);
  doc.textColorSet(colores::negro);
  for (const Rubro& p : r.provisiones) {
    doc.textWrite(p.concepto, 16, y);
    doc.textWrite(textoDinero(p.valor), kDerecha, y, Align::right);
    y += 4.5;
  }

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
