#include <string>

#include "ventola/acta.hpp"
#include "ventola/firma.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;
using pdf::Font;

constexpr double kMargen = 14;
constexpr double kAnchoTexto = 182;
constexpr double kLimiteDeclaracion = 250;
// From the top of the signature images (y − 20) to below the captions, and
// the last baseline the block may reach above the footer.
constexpr double kAltoFirmas = kCajaSobreRegla_mm + 5 + 4.5 + 2;
constexpr double kLimiteFirmas = 282;

}  // namespace

std::vector<std::uint8_t> pdfActa(const EntradaActa& e, const TasasLegales& tasas, ModoEntrega modo,
                                  const pdf::Options& opciones) {
  // The same engine and the same lines as the liquidation report.
  const ResultadoLiquidacion r = calcularLiquidacion(e.calculo, tasas);

  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Acta de finiquito");

  doc.fontSizeSet(9);
  doc.textColorSet(colores::grisRegla);
  doc.textWrite(lugarFechaActa(e), 196, 32, Align::right);

  doc.fontSizeSet(10);
  doc.textColorSet(colores::negro);
  std::string empleador = "Empleador: " + oGuion(e.empleador);
  if (!e.rucEmpleador.empty()) empleador += "  RUC: " + e.rucEmpleador;
  doc.textWrite(empleador, kMargen, 32);
  std::string trabajador = "Trabajador: " + oGuion(e.trabajador);
  if (!e.cedula.empty()) trabajador += "  C.I.: " + e.cedula;
  doc.textWrite(trabajador, kMargen, 37);
  doc.textWrite("Cargo: " + oGuion(e.cargo), kMargen, 42);

  doc.fontSizeSet(9);
  doc.textColorSet(pdf::gris(110));
  doc.textWrite(periodoActa(e, r.tiempo, true), kMargen, 47);

  double y = 56;
  doc.fontSizeSet(11);
  for (std::size_t i = 0; i < r.rubros.size(); ++i) {
    filaCebra(doc, r.rubros[i].concepto, textoDinero(r.rubros[i].valor), y, static_cast<int>(i));
    y += 7;
  }
  y += 5;
  y = insigniaTotal(doc, "Total a recibir", textoDinero(r.total), y);

  doc.fontSizeSet(9);
  doc.textColorSet(pdf::gris(60));
  for (const std::string& linea : doc.textSplit(textoActa(e), kAnchoTexto)) {
    y = comprobarLinea(doc, y, kLimiteDeclaracion);
    doc.textWrite(linea, kMargen, y);
    y += 4.8;
  }

  y += 22;
  // Never drawn across the page edge: the block moves whole to a new page.
  y = reservarAlto(doc, y - kCajaSobreRegla_mm, kAltoFirmas, kLimiteFirmas) + kCajaSobreRegla_mm;
  // A signature that cannot be drawn is left out; the rules and names stay.
  firmaSobreRegla(doc, e.firmaEmpleador, 36, 32, 88, y);
  firmaSobreRegla(doc, e.firmaTrabajador, 126, 122, 178, y);

  y += 5;
  doc.fontSet(Font::helveticaBold);
  doc.fontSizeSet(9.5);
  doc.textColorSet(pdf::gris(40));
  doc.textWrite(oGuion(e.empleador), 60, y, Align::center);
  doc.textWrite(oGuion(e.trabajador), 150, y, Align::center);

  y += 4.5;
  doc.fontSet(Font::helvetica);
  doc.fontSizeSet(8.5);
  doc.textColorSet(pdf::gris(110));
  doc.textWrite("EMPLEADOR", 60, y, Align::center);
  doc.textWrite("TRABAJADOR", 150, y, Align::center);

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
