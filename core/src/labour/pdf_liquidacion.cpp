/*
 * Turns a computed liquidation and its input into a PDF; no amount is calculated here. Control
 * runs down the page through one y coordinate: header, item rows, total, optional explanatory
 * notes, then the closing legal lines. Notes can be long, so y passes through comprobarLinea
 * before each of their lines and once more before the closing block.
 */
#include "ventola/pdf_liquidacion.hpp"

#include <string>

#include "ventola/redaccion.hpp"
#include "ventola/tasas.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Font;

constexpr double kMargen = 14;         // mm, left edge of every text
constexpr double kAnchoNotas = 182;    // mm, from x = 14 to x = 196
constexpr double kLimiteNotas = 285;   // line check while writing notes
// The last closing line is written at y + 13, so a block starting at 272 ends at 285, the same
// height as kLimiteNotas.
constexpr double kLimiteCierre = 272;  // room for the closing lines and the footer

}  // namespace

std::vector<std::uint8_t> pdfLiquidacion(const ResultadoLiquidacion& resultado,
                                         const EntradaLiquidacion& entrada, ModoEntrega modo,
                                         const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Liquidación referencial");

  doc.fontSizeSet(10);
  doc.textColorSet(pdf::gris(110));
  doc.textWrite("Motivo: " + oGuion(etiquetaMotivoPdf(entrada.motivo)) +
                    ".    Sueldo: " + textoDinero(entrada.sueldo),
                kMargen, 32);
  doc.textWrite("Periodo: " + oGuion(entrada.fechaIngreso) + " a " + oGuion(entrada.fechaSalida) +
                    "  " + textoTiempoServicio(resultado.tiempo),
                kMargen, 37);

  double y = 48;
  doc.fontSizeSet(11);
  for (std::size_t i = 0; i < resultado.rubros.size(); ++i) {
    const Rubro& rubro = resultado.rubros[i];
    filaCebra(doc, rubro.concepto, textoDinero(rubro.valor), y, static_cast<int>(i));
    y += 7;
  }

  y += 5;
  y = insigniaTotal(doc, "Total referencial", textoDinero(resultado.total), y);

  if (!resultado.notas.empty()) {
    y += 6;
    doc.fontSizeSet(8);
    doc.textColorSet(pdf::gris(90));
    doc.textWrite("Por qué este cálculo", kMargen, y);
    y += 4;
    for (const std::string& nota : resultado.notas) {
      // The bullet is added before splitting so that its width counts towards the wrap;
      // continuation lines carry none.
      for (const std::string& linea : doc.textSplit("• " + nota, kAnchoNotas)) {
        // Pages started here carry no header band.
        y = comprobarLinea(doc, y, kLimiteNotas);
        doc.textWrite(linea, kMargen, y);
        y += 4;
      }
    }
    y += 2;
  }

  // One check covers the three closing lines, which are then placed relative to the same y and so
  // stay on one page.
  y = comprobarLinea(doc, y, kLimiteCierre);
  // Set again because the notes block, which also selects size 8, is skipped when there are no
  // notes.
  doc.fontSizeSet(8);
  doc.textColorSet(colores::grisRegla);
  doc.textWrite(
      "Base: Art. 188, 185, 111, 113, 71, 196 y 195.3 del Código del Trabajo y Art. 51 LOD. "
      "Referencial;",
      kMargen, y + 4);
  doc.textWrite("no sustituye el Acta de Finiquito del SUT del Ministerio de Trabajo.", kMargen,
                y + 8);
  doc.textColorSet(colores::ambar);
  doc.textLinkWrite("Leer el Código del Trabajo", enlaces().codigoTrabajo, kMargen, y + 13);

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
