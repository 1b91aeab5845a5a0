#include <string>

#include "ventola/caja.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;

constexpr double kMargen = 14;  // mm
constexpr double kAncho = 182;  // mm, from x = 14 to x = 196
constexpr double kAltoFila = 6.5;
// A row starting below this goes to the next page.
constexpr double kUltimaFila = 276;
// The totals: 4 to the first line, 6 to the second, 4 to the badge, 12 of badge.
constexpr double kAltoTotales = 26;
constexpr double kLineaPie = 287;
constexpr std::size_t kLargoConcepto = 60;  // characters

// One line per row: the first characters of the concept, line breaks and
// other control characters as spaces so a row never spills into the next.
std::string conceptoFila(std::string_view concepto) {
  if (concepto.empty()) return "—";
  std::string out;
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < concepto.size() && caracteres < kLargoConcepto; ++caracteres) {
    const CaracterUtf8 c = leerUtf8(concepto, i);
    i += c.largo;
    escribirUtf8(out, c.punto < 0x20 || c.punto == 0x7F ? U' ' : c.punto);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> pdfCaja(std::span<const Movimiento> movimientos, std::string_view filtro,
                                  ModoEntrega modo, const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Caja: ingresos y gastos");

  doc.fontSizeSet(10);
  doc.textColorSet(pdf::gris(110));
  doc.textWrite("Periodo: " + etiquetaMes(filtro), kMargen, 32);

  doc.fillColorSet(colores::navy);
  doc.rectFill(kMargen, 41, kAncho, 8);
  doc.fontSizeSet(9);
  doc.textColorSet(colores::blanco);
  doc.textWrite("Fecha", 16, 46.5);
  doc.textWrite("Concepto", 46, 46.5);
  doc.textWrite("Ingreso", 150, 46.5, Align::right);
  doc.textWrite("Gasto", 194, 46.5, Align::right);

  doc.fontSizeSet(9.5);
  doc.textColorSet(colores::negro);
  doc.fillColorSet(colores::cebra);
  double y = 49;
  for (std::size_t i = 0; i < movimientos.size(); ++i) {
    const Movimiento& m = movimientos[i];
    if (y > kUltimaFila) {
      doc.pageAdd();
      y = 20;
    }
    if (i % 2 == 1) doc.rectFill(kMargen, y, kAncho, kAltoFila);
    doc.textWrite(m.fecha, 16, y + 4.5);
    doc.textWrite(conceptoFila(m.concepto), 46, y + 4.5);
    doc.textWrite(textoDinero(m.monto), m.tipo == "ingreso" ? 150 : 194, y + 4.5, Align::right);
    y += kAltoFila;
  }

  const TotalesCaja t = calcularTotales(movimientos);
  y = reservarAlto(doc, y, kAltoTotales, kLineaPie);
  y += 4;
  doc.fontSizeSet(10.5);
  doc.textWrite("Total ingresos", 120, y);
  doc.textWrite(textoDinero(t.ingresos), 194, y, Align::right);
  y += 6;
  doc.textWrite("Total gastos", 120, y);
  doc.textWrite(textoDinero(t.gastos), 194, y, Align::right);
  y += 4;
  insigniaTotal(doc, "BALANCE", textoDinero(t.balance), y);

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
