#include <string>
#include <vector>

#include "ventola/qr.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;

constexpr double kCentro = 105;  // mm, the page's middle
constexpr double kAnchoTexto = 180;

// Title: 26 pt lines 11 mm apart from y = 52; the code starts at 80, so the
// last baseline stays at 76 (descenders clear the image).
constexpr double kTamTitulo = 26, kTamTituloMinimo = 10;
constexpr double kPasoTitulo = 11, kYTitulo = 52, kFinTitulo = 76;
// Caption: 13 pt lines 7 mm apart from y = 205, above the hint at 232.
constexpr double kTamLeyenda = 13, kTamLeyendaMinimo = 8;
constexpr double kPasoLeyenda = 7, kYLeyenda = 205, kFinLeyenda = 227;
constexpr double kYAviso = 232;
// Caption lines carried over to further pages: the footer sits at 287.
constexpr double kLimitePagina = 280;

struct Ajuste {
  double tam;
  double paso;
  std::vector<std::string> lineas;
};

// A poster holds a name or a short text at the size that reads from afar;
// a longer one steps down a point at a time until it fits its place, and at
// the smallest size it keeps every line anyway (the caller decides where
// the rest goes).
Ajuste ajustar(pdf::Document& doc, std::string_view texto, double tam, double tamMinimo,
               double paso, double y, double fin) {
  // Past a few thousand bytes no size above the smallest can fit: skip the tries.
  for (double t = texto.size() > 4000 ? tamMinimo : tam;; t -= 1) {
    doc.fontSizeSet(t);
    Ajuste a{t, paso * t / tam, doc.textSplit(texto, kAnchoTexto)};
    const double ultima = y + static_cast<double>(a.lineas.size() - 1) * a.paso;
    if (a.lineas.empty() || ultima <= fin || t - 1 < tamMinimo) return a;
  }
}

std::size_t lineasQueCaben(const Ajuste& a, double y, double fin) {
  return static_cast<std::size_t>((fin - y) / a.paso) + 1;
}

// Drops whole characters from the end until the line and "…" fit the width.
std::string conPuntos(const pdf::Document& doc, std::string linea) {
  while (!linea.empty() && doc.textWidth(linea + "…") > kAnchoTexto) {
    std::size_t corte = linea.size() - 1;
    while (corte > 0 && (static_cast<unsigned char>(linea[corte]) & 0xC0) == 0x80) --corte;
    linea.resize(corte);
  }
  return linea + "…";
}

void escribirCentradas(pdf::Document& doc, std::span<const std::string> lineas, double y,
                       double paso) {
  for (const auto& linea : lineas) {
    doc.textWrite(linea, kCentro, y, Align::center);
    y += paso;
  }
}

}  // namespace

std::vector<std::uint8_t> pdfCartelQr(std::string_view imagen, std::string_view negocio,
                                      std::string_view leyenda, ModoEntrega modo,
                                      const pdf::Options& opciones) {
  pdf::Document doc(opciones);
  bandaEncabezado(doc, "Ventola");

  doc.fontSet(pdf::Font::helveticaBold);
  doc.textColorSet(colores::navy);
  Ajuste titulo = ajustar(doc, tituloCartelQr(negocio), kTamTitulo, kTamTituloMinimo, kPasoTitulo,
                          kYTitulo, kFinTitulo);
  // A name longer than the space above the code, even small, is cut where
  // it shows rather than printed over the code.
  const std::size_t caben = lineasQueCaben(titulo, kYTitulo, kFinTitulo);
  if (titulo.lineas.size() > caben) {
    titulo.lineas.resize(caben);
    titulo.lineas.back() = conPuntos(doc, titulo.lineas.back());
  }
  escribirCentradas(doc, titulo.lineas, kYTitulo, titulo.paso);

  if (!imagen.empty()) doc.imageDraw(imagen, 50, 80, 110, 110);

  doc.fontSet(pdf::Font::helvetica);
  std::vector<std::string> resto;
  Ajuste pie{kTamLeyendaMinimo, 0, {}};
  if (!leyenda.empty()) {
    doc.textColorSet(pdf::gris(60));
    pie =
        ajustar(doc, leyenda, kTamLeyenda, kTamLeyendaMinimo, kPasoLeyenda, kYLeyenda, kFinLeyenda);
    const std::size_t n = std::min(pie.lineas.size(), lineasQueCaben(pie, kYLeyenda, kFinLeyenda));
    resto.assign(pie.lineas.begin() + static_cast<std::ptrdiff_t>(n), pie.lineas.end());
    pie.lineas.resize(n);
    escribirCentradas(doc, pie.lineas, kYLeyenda, pie.paso);
  }

  doc.textColorSet(colores::grisRegla);
  doc.fontSizeSet(11);
  doc.textWrite("Apunta la cámara de tu teléfono al código", kCentro, kYAviso, Align::center);

  // A long text (bank details, say) is never lost past the page's edge.
  if (!resto.empty()) {
    doc.textColorSet(pdf::gris(60));
    doc.fontSizeSet(pie.tam);
    double y = kLimitePagina + 1;
    for (const auto& linea : resto) {
      y = comprobarLinea(doc, y, kLimitePagina);
      doc.textWrite(linea, kCentro, y, Align::center);
      y += pie.paso;
    }
  }

  piePagina(doc);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
