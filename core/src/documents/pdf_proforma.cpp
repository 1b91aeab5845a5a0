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

// The first n characters, never cutting one in half.
std::string primeros(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) i += leerUtf8(s, i).largo;
  return std::string(s.substr(0, i));
}

// The issuer's block on the left and the client's on the right share the
// header lines; a long text in either wraps inside its own side.
constexpr double kHueco = 6;
constexpr double kAnchoDerechaMax = (kAncho - kHueco) / 2;
// Under the signature rule the name wraps within the rule's length.
constexpr double kAnchoRegla = 76;
constexpr double kPasoPequeno = 4;  // 9 pt lines
constexpr double kPasoNombre = 5;   // 11 pt lines

struct Linea {
  std::string texto;
  double y;
};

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

// The header under the band: the issuer at the left from y = 37, the
// number, date and client at the right. Returns where the table starts.
double encabezado(pdf::Document& doc, const Proforma& p) {
  std::vector<std::string> datos;
  if (!p.emisor.ruc.empty()) datos.push_back("RUC/CI: " + p.emisor.ruc);
  if (!p.emisor.direccion.empty()) datos.push_back(p.emisor.direccion);
  if (!p.emisor.telefono.empty()) datos.push_back("Tel: " + p.emisor.telefono);

  doc.fontSizeSet(9);
  std::vector<Linea> derecha;
  double anchoDerecha = 0;
  auto agregar = [&](const std::string& texto, double y) {
    for (std::string& linea : doc.textSplit(texto, kAnchoDerechaMax)) {
      anchoDerecha = std::max(anchoDerecha, doc.textWidth(linea));
      derecha.push_back({std::move(linea), y});
      y += kPasoPequeno;
    }
    return derecha.empty() ? y : derecha.back().y;
  };
  double ultima = 32;
  if (!p.numero.empty()) ultima = agregar("Nº: " + p.numero, 37);
  ultima = agregar("Fecha: " + p.fecha, std::max(42.0, ultima + 5));
  ultima = agregar("Cliente: " + oGuion(p.cliente.nombre), ultima + 5);
  const double finDerecha = ultima + kPasoPequeno;

  const double anchoIzquierda = kAncho - anchoDerecha - kHueco;
  std::vector<Linea> nombre, resto;
  doc.fontSizeSet(11);
  double y = 37;
  for (std::string& linea : doc.textSplit(oGuion(p.emisor.nombre), anchoIzquierda)) {
    nombre.push_back({std::move(linea), y});
    y += kPasoNombre;
  }
  doc.fontSizeSet(9);
  for (const std::string& dato : datos) {
    for (std::string& linea : doc.textSplit(dato, anchoIzquierda)) {
      resto.push_back({std::move(linea), y});
      y += kPasoPequeno;
    }
  }
  const double finIzquierda = y;

  // Side by side while the header leaves the table room on the first page.
  if (std::max(finIzquierda, finDerecha) + 8 + kAltoFila <= kLimite) {
    doc.textColorSet(colores::negro);
    doc.fontSizeSet(11);
    for (const Linea& l : nombre) doc.textWrite(l.texto, kMargen, l.y);
    doc.fontSizeSet(9);
    doc.textColorSet(pdf::gris(90));
    for (const Linea& l : resto) doc.textWrite(l.texto, kMargen, l.y);
    doc.textColorSet(colores::negro);
    for (const Linea& l : derecha) doc.textWrite(l.texto, 196, l.y, Align::right);
    return std::max({finIzquierda, finDerecha, 51.0});
  }

  // Texts too long to sit side by side on one page: one after the other,
  // each the full width, over as many pages as they need.
  doc.textColorSet(colores::negro);
  doc.fontSizeSet(11);
  y = escribirLineas(doc, doc.textSplit(oGuion(p.emisor.nombre), kAncho), kMargen, 37, kPasoNombre,
                     Align::left);
  doc.fontSizeSet(9);
  doc.textColorSet(pdf::gris(90));
  for (const std::string& dato : datos) {
    y = escribirLineas(doc, doc.textSplit(dato, kAncho), kMargen, y + kPasoPequeno, kPasoPequeno,
                       Align::left);
  }
  doc.textColorSet(colores::negro);
  for (const std::string& texto : {p.numero.empty() ? "" : "Nº: " + p.numero, "Fecha: " + p.fecha,
                                   "Cliente: " + oGuion(p.cliente.nombre)}) {
    if (texto.empty()) continue;
    y = escribirLineas(doc, doc.textSplit(texto, kAncho), 196, y + kPasoPequeno + 1, kPasoPequeno,
                       Align::right);
  }
  return comprobarLinea(doc, y + kPasoPequeno, kLimite);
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

  double y = encabezado(doc, p);
  y = reservarAlto(doc, y, 8 + kAltoFila, kLimite);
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
    doc.textWrite(textoDinero(subtotalItem(item)), 194, y + 5, Align::right);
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
    doc.fontSizeSet(9);
    const auto nombres = doc.textSplit(oGuion(p.emisor.nombre), kAnchoRegla);
    const double alto = kAltoBloqueFirma + kPasoPequeno * static_cast<double>(nombres.size() - 1);
    // At its fixed places when the content ends above them; otherwise right
    // below the content, or whole on a new page.
    const double fijo = std::min(kArribaFirma, kLimite - alto);
    const double arriba = y <= fijo ? fijo : reservarAlto(doc, y, alto, kLimite);
    const double regla = arriba + kCajaSobreRegla_mm;
    firmaSobreRegla(doc, p.firma, 134, 120, 196, regla);
    doc.fontSizeSet(9);
    doc.textColorSet(pdf::gris(80));
    const double ultima = escribirLineas(doc, nombres, 158, regla + 5, kPasoPequeno, Align::center);
    doc.textWrite("Firma autorizada", 158, comprobarLinea(doc, ultima + 4, kLimite), Align::center);
  }

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
