/*
 * Draws the parts that documents share on a page, such as the header band, logo, table rows, total
 * and footer, and decides where text breaks onto a new page. The helpers write straight to the
 * Document they are given and change its font, size and colours, so the order of calls matters:
 * filaCebra, for one, sets no font and takes whatever the previous call left. Positions are in
 * millimetres with y growing downwards. Helpers that move the writing position return the new y,
 * and the caller has to go on from that value because the old one may belong to the previous page.
 */
#include "ventola/kit.hpp"

#ifndef VENTOLA_WEB_EDITOR
// A build that defines the macro itself changes the address printed in the footer; this value is
// only the fallback.
#define VENTOLA_WEB_EDITOR "ventola.ec"
#endif

namespace ventola {

using pdf::Align;
using pdf::Document;
using pdf::Font;

namespace {
// Where writing goes on after a page break: new pages carry no header band.
constexpr double kContinuacion_mm = 20;
}  // namespace

std::string_view webEditor() { return VENTOLA_WEB_EDITOR; }

// Leaves Helvetica at 9 points with black text, but the fill colour stays navy.
void bandaEncabezado(Document& doc, std::string_view titulo) {
  doc.fillColorSet(colores::navy);
  doc.rectFill(/*x=*/0, /*y=*/0, /*ancho=*/210, /*alto=*/22);
  doc.fontSet(Font::helvetica);
  doc.textColorSet(colores::blanco);
  doc.fontSizeSet(15);
  doc.textWrite(titulo, 14, 14);
  doc.textColorSet(colores::palabraBanda);
  doc.fontSizeSet(9);
  doc.textWrite("Ventola", 196, 14, Align::right);
  doc.textColorSet(colores::negro);
}

// Fits the logo into 30 by 16 mm, keeping its proportions and its right edge at x = 196. Width is
// tried first: 400 by 100 pixels gives 30 by 7.5 at x = 166, whereas 100 by 100 would stand 30
// high, so it is cut to 16 by 16 at x = 180.
std::optional<CajaLogo> cajaLogo(pdf::ImageSize natural) {
  // A zero side would otherwise end up as a divisor below.
  if (natural.width <= 0 || natural.height <= 0) return std::nullopt;
  const double w = natural.width, h = natural.height;
  double ancho = 30, alto = 30 * h / w;
  if (alto > 16) {
    alto = 16;
    ancho = 16 * w / h;
  }
  return CajaLogo{196 - ancho, 3, ancho, alto};
}

bool colocarLogo(Document& doc, std::string_view logo) {
  if (logo.empty()) return false;
  const auto tamano = pdf::imageSize(logo);
  if (!tamano) return false;
  const auto caja = cajaLogo(*tamano);
  // The writer recognises PNG and JPEG from the bytes, so a logo declared
  // with the wrong type still shows, and any other kind is left out.
  return caja && doc.imageDraw(logo, caja->x, caja->y, caja->ancho, caja->alto);
}

// The y returned is past the 12 mm badge and a 5 mm gap; the font stays at 12 points.
double insigniaTotal(Document& doc, std::string_view etiqueta, std::string_view monto, double y) {
  doc.fillColorSet(colores::ambar);
  doc.roundedRectFill(/*x=*/116, y, /*ancho=*/80, /*alto=*/12, /*radio=*/2);
  doc.textColorSet(colores::blanco);
  doc.fontSet(Font::helveticaBold);
  doc.fontSizeSet(12);
  doc.textWrite(etiqueta, 120, y + 8);
  doc.textWrite(monto, 192, y + 8, Align::right);
  doc.fontSet(Font::helvetica);
  doc.textColorSet(colores::negro);
  return y + 17;
}

void filaCebra(Document& doc, std::string_view etiqueta, std::string_view monto, double y,
               int indice) {
  // Here y is the text's baseline, so the stripe starts 4.6 mm above it and ends 2.4 mm below.
  if (indice % 2 != 0) {
    doc.fillColorSet(colores::cebra);
    doc.rectFill(/*x=*/14, y - 4.6, /*ancho=*/182, /*alto=*/7);
  }
  doc.textColorSet(colores::negro);
  doc.textWrite(etiqueta, 16, y);
  doc.textWrite(monto, 194, y, Align::right);
}

// Here y is the top of the bar, not a baseline as in filaCebra. The last column's own x is
// ignored: its title is right-aligned at 194, where filaCebra ends its amounts.
void filaCabeceraTabla(Document& doc, double y, std::span<const ColumnaTabla> columnas) {
  doc.fillColorSet(colores::navy);
  doc.rectFill(/*x=*/14, y, /*ancho=*/182, /*alto=*/8);
  doc.textColorSet(colores::blanco);
  doc.fontSizeSet(9);
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    const bool ultima = i + 1 == columnas.size();
    doc.textWrite(columnas[i].titulo, ultima ? 194 : columnas[i].x, y + 5.5,
                  ultima ? Align::right : Align::left);
  }
  doc.textColorSet(colores::negro);
}

void piePagina(Document& doc) {
  doc.fontSet(Font::helvetica);
  doc.fontSizeSet(7);
  doc.textColorSet(colores::grisPie);
  doc.textWrite("Generado con Ventola.", 14, 287);
  doc.textWrite(webEditor(), 196, 287, Align::right);
}

// Nothing advances y here; the lines are returned so that the caller can work out the height they
// took.
std::vector<std::string> bloqueEnvuelto(Document& doc, std::string_view texto, double x, double y,
                                        double ancho) {
  std::vector<std::string> lineas = doc.textSplit(texto, ancho);
  doc.textLinesWrite(lineas, x, y);
  return lineas;
}

// Tests only y itself, so a line exactly at the limit stays on the page; comprobarEspacio also
// counts the height about to be used.
double comprobarLinea(Document& doc, double y, double limite) {
  if (y <= limite) return y;
  doc.pageAdd();
  return kContinuacion_mm;
}

double comprobarEspacio(Document& doc, double y, double necesario, double limite,
                        double margenSuperior) {
  if (y + necesario <= limite) return y;
  doc.pageAdd();
  return margenSuperior;
}

double reservarAlto(Document& doc, double y, double alto, double limite) {
  return comprobarEspacio(doc, y, alto, limite, kContinuacion_mm);
}

// Returns the y one paso below the last line, or y unchanged when there are no lines. With y =
// 270, paso = 5 and limite = 280, five lines split into two here and three from y = 20 on the next
// page, and the result is 35.
double lineasEnPaginas(Document& doc, std::span<const std::string> lineas, double x, double y,
                       double paso, double limite) {
  std::size_t escritas = 0;
  while (escritas < lineas.size()) {
    std::size_t caben = 0;
    while (escritas + caben < lineas.size() &&
           y + paso * static_cast<double>(caben + 1) <= limite) {
      ++caben;
    }
    // A fresh page takes at least one line, however tall, so this always ends.
    if (caben == 0 && y <= kContinuacion_mm) caben = 1;
    if (caben > 0) {
      doc.textLinesWrite(lineas.subspan(escritas, caben), x, y);
      escritas += caben;
      y += paso * static_cast<double>(caben);
    }
    // A page is added only while lines remain, so text that just fills a page leaves no blank one
    // behind it.
    if (escritas < lineas.size()) {
      doc.pageAdd();
      y = kContinuacion_mm;
    }
  }
  return y;
}

bool simbolosSinImprimir(const Json& formulario) {
  // A stack rather than recursion: a form edited by hand may nest deeply.
  std::vector<const Json*> pendientes{&formulario};
  while (!pendientes.empty()) {
    const Json& v = *pendientes.back();
    pendientes.pop_back();
    if (v.is_string()) {
      if (!pdf::textoImprimible(v.get_ref<const std::string&>())) return true;
    } else if (v.is_structured()) {
      // Iterating an object yields its values, so keys are not checked. The stored pointers stay
      // valid because the form is not modified during the walk.
      for (const Json& hijo : v) pendientes.push_back(&hijo);
    }
  }
  return false;
}

std::string nombreArchivo(std::string_view documento) {
  return std::string(documento) + "-ventola.pdf";
}

// Any unrecognised text, the empty one included, means download.
ModoEntrega leerModoEntrega(std::string_view modo) {
  if (modo == "compartir") return ModoEntrega::compartir;
  if (modo == "imprimir") return ModoEntrega::imprimir;
  return ModoEntrega::descargar;
}

// The print request has to go in before output() produces the bytes that are returned.
std::vector<std::uint8_t> terminarDocumento(Document& doc, ModoEntrega modo) {
  if (modo == ModoEntrega::imprimir) doc.printOnOpen();
  return doc.output();
}

}  // namespace ventola
