/*
 * Lays out a catalogue as a PDF price list: heading band and logo, issuer data with the date, a
 * two-column table, notes and footer. A single running y, in millimetres down the page, ties the
 * blocks together, since each block starts where the last one left it. The page-break tests
 * therefore come before a row or line is drawn, and y is advanced after it.
 */
#include <array>
#include <string>

#include "ventola/catalogo.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;
using pdf::Font;

constexpr double kMargen = 14;  // mm, left edge of the text
constexpr double kAncho = 182;  // mm, from x = 14 to x = 196
// Past these a row or a line of the notes opens a new page; the footer sits at 287.
constexpr double kLimiteFilas = 272;
constexpr double kLimiteNotas = 280;
constexpr double kArribaContinuacion = 20;
constexpr std::size_t kCaracteresNombre = 60;
constexpr std::size_t kCaracteresDescripcion = 90;

// The first n characters, never cutting one in half.
std::string primeros(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  // Steps by whole decoded characters, so n counts code points and not bytes: the first 2 of "año"
  // take 3 bytes.
  for (std::size_t k = 0; k < n && i < s.size(); ++k) i += leerUtf8(s, i).largo;
  return std::string(s.substr(0, i));
}

// Upper case as toUpperCase gives it for Latin script, so "Menú del día"
// heads the band as "MENÚ DEL DÍA".
void mayuscula(std::string& out, char32_t cp) {
  if (cp >= U'a' && cp <= U'z') {
    cp -= 0x20;
  } else if (cp == 0xDF) {
    // Grows into two letters, so it returns before the single-character write at the end.
    out += "SS";
    return;
  } else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) {
    // é, 0xE9, becomes É, 0xC9; 0xF7 is left out because it is the division sign.
    cp -= 0x20;
  } else if (cp == 0xFF) {
    cp = 0x178;
  } else if ((cp >= 0x0100 && cp <= 0x012F) || (cp >= 0x0132 && cp <= 0x0137) ||
             (cp >= 0x014A && cp <= 0x0177)) {
    // In these ranges the capital is even and its small letter follows it: ā, 0x101, becomes Ā,
    // 0x100.
    if (cp % 2 == 1) --cp;
  } else if ((cp >= 0x0139 && cp <= 0x0148) || (cp >= 0x0179 && cp <= 0x017E)) {
    // Here the parity is reversed: ž, 0x17E, becomes Ž, 0x17D.
    if (cp % 2 == 0) --cp;
  }
  escribirUtf8(out, cp);
}

std::string mayusculas(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const CaracterUtf8 c = leerUtf8(s, i);
    mayuscula(out, c.punto);
    i += c.largo;
  }
  return out;
}

constexpr std::array<ColumnaTabla, 2> kColumnas{{{"Producto / servicio", 16}, {"Precio", 194}}};

}  // namespace

std::vector<std::uint8_t> pdfCatalogo(const Catalogo& c, ModoEntrega modo,
                                      const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, mayusculas(c.titulo.empty() ? kTituloCatalogo : c.titulo));
  colocarLogo(doc, c.emisor.logo);

  doc.fontSet(Font::helvetica);
  doc.textColorSet(colores::negro);
  doc.fontSizeSet(12);
  doc.textWrite(oGuion(c.emisor.nombre), kMargen, 32);
  double y = 37;
  doc.fontSizeSet(9);
  std::string contacto;
  for (const std::string* campo : {&c.emisor.telefono, &c.emisor.email, &c.emisor.direccion}) {
    if (campo->empty()) continue;
    if (!contacto.empty()) contacto += "   ";
    contacto += *campo;
  }
  if (!contacto.empty()) {
    doc.textColorSet(pdf::gris(90));
    doc.textWrite(contacto, kMargen, y);
    y += 5;
  }
  doc.textColorSet(colores::grisPie);
  // Shares the contact line's baseline (42 − 5 = 37), or the name's when there is no contact (37 −
  // 5 = 32).
  doc.textWrite(c.fecha, 196, y - 5, Align::right);

  y += 4;
  filaCabeceraTabla(doc, y, kColumnas);
  y += 8;

  for (std::size_t i = 0; i < c.items.size(); ++i) {
    const ItemCatalogo& item = c.items[i];
    // A described row starting at the limit ends at 272 + 11 = 283, still above the footer.
    if (y > kLimiteFilas) {
      doc.pageAdd();
      y = kArribaContinuacion;
    }
    const double alto = item.descripcion.empty() ? 7 : 11;
    // The stripe is painted before the text, which it would otherwise cover.
    if (i % 2 != 0) {
      doc.fillColorSet(colores::cebra);
      doc.rectFill(kMargen, y, kAncho, alto);
    }
    doc.textColorSet(colores::negro);
    doc.fontSizeSet(10);
    doc.fontSet(Font::helveticaBold);
    doc.textWrite(primeros(oGuion(item.nombre), kCaracteresNombre), 16, y + 5);
    doc.fontSet(Font::helvetica);
    doc.textWrite(textoDinero(item.precio), 194, y + 5, Align::right);
    if (!item.descripcion.empty()) {
      doc.textColorSet(pdf::gris(120));
      doc.fontSizeSet(8.5);
      doc.textWrite(primeros(item.descripcion, kCaracteresDescripcion), 16, y + 9.5);
    }
    y += alto;
  }

  if (!c.notas.empty()) {
    y += 6;
    // The rows leave their own size and colour set, so the notes set theirs, before textSplit so
    // that wrapping and drawing use the same font.
    doc.fontSet(Font::helvetica);
    doc.fontSizeSet(9);
    doc.textColorSet(pdf::gris(80));
    for (const std::string& linea : doc.textSplit("Notas: " + c.notas, kAncho)) {
      if (y > kLimiteNotas) {
        doc.pageAdd();
        y = kArribaContinuacion;
      }
      doc.textWrite(linea, kMargen, y);
      y += 5;
    }
  }

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
