#include <algorithm>
#include <array>
#include <string>

#include "ventola/firma.hpp"
#include "ventola/proforma.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;

constexpr double kMargen = 14;  // mm, left edge of the text
constexpr double kAncho = 182;  // mm, from x = 14 to x = 196
// Nothing is written below this: the page footer sits at 287.
constexpr double kLimite = 280;
constexpr double kAltoFila = 7;
constexpr std::size_t kCaracteresDescripcion = 55;
// The signature block's fixed places: box top 232, rule 252, texts to 261.
constexpr double kArribaFirma = 232;
constexpr double kAltoBloqueFirma = 30;  // from the box's top to under its caption

std::string oGuion(const std::string& texto) { return texto.empty() ? "—" : texto; }

// The first n characters, never cutting one in half.
std::string primeros(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) i += leerUtf8(s, i).largo;
  return std::string(s.substr(0, i));
}

constexpr std::array<ColumnaTabla, 4> kColumnas{{
    {"Descripción", 16},
    {"Cant.", 128},
    {"Precio", 150},
    {"Subtotal", 194},
}};

}  // namespace

std::vector<std::uint8_t> pdfProforma(const Proforma& p, double tasaIva, ModoEntrega modo,
                                      const pdf::Options& opciones) {
  const TotalesProforma t = totalesProforma(p.items, p.conIva, tasaIva);
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "PROFORMA");
  colocarLogo(doc, p.emisor.logo);

  doc.fontSizeSet(8);
  doc.textColorSet(colores::grisPie);
  doc.textWrite("Documento no tributario, no válido como comprobante autorizado por el SRI",
                kMargen, 30);

  doc.textColorSet(colores::negro);
  doc.fontSizeSet(11);
  doc.textWrite(oGuion(p.emisor.nombre), kMargen, 37);
  doc.fontSizeSet(9);
  doc.textColorSet(pdf::gris(90));
  double l = 42;
  for (const std::string& linea :
       {p.emisor.ruc.empty() ? "" : "RUC/CI: " + p.emisor.ruc, p.emisor.direccion,
        p.emisor.telefono.empty() ? "" : "Tel: " + p.emisor.telefono}) {
    if (linea.empty()) continue;
    doc.textWrite(linea, kMargen, l);
    l += 4;
  }

  doc.textColorSet(colores::negro);
  if (!p.numero.empty()) doc.textWrite("Nº: " + p.numero, 196, 37, Align::right);
  doc.textWrite("Fecha: " + p.fecha, 196, 42, Align::right);
  doc.textWrite("Cliente: " + oGuion(p.cliente.nombre), 196, 47, Align::right);

  double y = std::max(l, 51.0);
  filaCabeceraTabla(doc, y, kColumnas);
  y += 8;

  doc.fontSizeSet(10);
  for (std::size_t i = 0; i < p.items.size(); ++i) {
    const ItemProforma& item = p.items[i];
    // Rows go on over new pages instead of running past the edge.
    y = reservarAlto(doc, y, kAltoFila, kLimite);
    if (i % 2 != 0) {
      doc.fillColorSet(colores::cebra);
      doc.rectFill(kMargen, y, kAncho, kAltoFila);
    }
    doc.textColorSet(colores::negro);
    doc.textWrite(primeros(oGuion(item.descripcion), kCaracteresDescripcion), 16, y + 5);
    doc.textWrite(item.cantidadTal, 128, y + 5);
    doc.textWrite(textoDinero(item.precio), 150, y + 5);
    doc.textWrite(textoDinero(item.cantidad * item.precio), 194, y + 5, Align::right);
    y += kAltoFila;
  }

  // The totals and their badge stay together on one page.
  y = reservarAlto(doc, y, 4 + 5 + (p.conIva ? 5 : 0) + 2 + 12, kLimite);
  y += 4;
  doc.textColorSet(colores::negro);
  doc.textWrite("Subtotal", 150, y);
  doc.textWrite(textoDinero(t.subtotal), 194, y, Align::right);
  y += 5;
  if (p.conIva) {
    doc.textWrite("IVA " + porcentaje(t.tasaIva), 150, y);
    doc.textWrite(textoDinero(t.iva), 194, y, Align::right);
    y += 5;
  }
  y += 2;
  y = insigniaTotal(doc, "TOTAL", textoDinero(t.total), y);

  if (!p.notas.empty()) {
    doc.fontSizeSet(9);
    doc.textColorSet(pdf::gris(80));
    const auto lineas = doc.textSplit("Notas: " + p.notas, kAncho);
    y = lineasEnPaginas(doc, lineas, kMargen, y + 4, doc.lineHeight(), kLimite);
  }

  if (!p.firma.empty()) {
    // At its fixed places when the content ends above them; otherwise right
    // below the content, or whole on a new page.
    const double arriba =
        y <= kArribaFirma ? kArribaFirma : reservarAlto(doc, y, kAltoBloqueFirma, kLimite);
    const double regla = arriba + kCajaSobreRegla_mm;
    firmaSobreRegla(doc, p.firma, 134, 120, 196, regla);
    doc.fontSizeSet(9);
    doc.textColorSet(pdf::gris(80));
    doc.textWrite(oGuion(p.emisor.nombre), 158, regla + 5, Align::center);
    doc.textWrite("Firma autorizada", 158, regla + 9, Align::center);
  }

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
