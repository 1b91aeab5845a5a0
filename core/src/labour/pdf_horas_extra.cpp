/*
 * Draws the overtime report from a result that is already computed: header band, salary and hourly
 * value, one row per overtime line, the total, and the legal note with its link. A single y
 * coordinate runs down the page, and each part is placed from where the previous one left it.
 */
#include "ventola/horas_extra.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/tasas.hpp"

namespace ventola {

std::vector<std::uint8_t> pdfHorasExtra(const ResultadoHorasExtra& r, double sueldo,
                                        ModoEntrega modo, const pdf::Options& opciones) {
  constexpr double kMargen = 14;
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Horas extra");

  doc.fontSizeSet(10);
  doc.textColorSet(pdf::gris(110));
  doc.textWrite("Sueldo: " + textoDinero(sueldo) + ".    Valor hora: " + textoDinero(r.valorHora),
                kMargen, 32);

  // Rows are 7 mm apart: three lines start at 43, 50 and 57, leave y at 64, and the total is asked
  // for at 69.
  double y = 43;
  doc.fontSizeSet(11);
  doc.textColorSet(colores::negro);
  for (std::size_t i = 0; i < r.lineas.size(); ++i) {
    const LineaHorasExtra& l = r.lineas[i];
    filaCebra(doc, l.concepto + " " + detalleHoras(l), textoDinero(l.valor), y,
              static_cast<int>(i));
    y += 7;
  }

  y += 5;
  y = insigniaTotal(doc, "Total a pagar", textoDinero(r.total), y);

  doc.fontSizeSet(8);
  doc.textColorSet(colores::grisRegla);
  doc.textWrite(
      "Base: Art. 55 del Código del Trabajo (Ecuador). Referencial; verifica con tu rol de pagos.",
      kMargen, y + 4);
  doc.textColorSet(colores::ambar);
  doc.textLinkWrite("Leer el Código del Trabajo", enlaces().codigoTrabajo, kMargen, y + 9);

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
