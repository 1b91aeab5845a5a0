#include <algorithm>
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
constexpr double kXConcepto = 46;
// The concept column ends here, room for an income of "$ 99999999.99" right
// of it; a wider income amount pushes the end further left.
constexpr double kFinConcepto = 124;
constexpr double kXIngreso = 150;  // income amounts end here
constexpr double kHueco = 2.5;     // between a cut concept and its income amount

// One line per row: the first characters of the concept, line breaks and
// other control characters as spaces so a row never spills into the next.
// A concept wider than its room is cut short with "…", so it never runs into
// the amounts.
std::string conceptoFila(const pdf::Document& doc, std::string_view concepto, double fin) {
  if (concepto.empty()) return "—";
  const double espacio = fin - kXConcepto;
  std::string out;
  std::string letra;
  // How much of `out` last fitted with the ellipsis after it.
  std::size_t corte = 0;
  double ancho = 0;
  const double elipsis = doc.textWidth("…");
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < concepto.size() && caracteres < kLargoConcepto; ++caracteres) {
    const CaracterUtf8 c = leerUtf8(concepto, i);
    i += c.largo;
    letra.clear();
    escribirUtf8(letra, c.punto < 0x20 || c.punto == 0x7F ? U' ' : c.punto);
    // Helvetica has no kerning here: widths add up letter by letter.
    ancho += doc.textWidth(letra);
    if (ancho + elipsis <= espacio) corte = out.size() + letra.size();
    out += letra;
  }
  if (ancho <= espacio) return out;
  out.resize(corte);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  // An amount so wide that not even "…" fits leaves the concept out.
  return elipsis <= espacio ? out + "…" : std::string{};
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
  doc.textWrite("Concepto", kXConcepto, 46.5);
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
    const std::string monto = textoDinero(m.monto);
    double fin = kFinConcepto;
    if (m.tipo == "ingreso") fin = std::min(fin, kXIngreso - doc.textWidth(monto) - kHueco);
    const std::string concepto = conceptoFila(doc, m.concepto, fin);
    if (!concepto.empty()) doc.textWrite(concepto, kXConcepto, y + 4.5);
    doc.textWrite(monto, m.tipo == "ingreso" ? kXIngreso : 194, y + 4.5, Align::right);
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
