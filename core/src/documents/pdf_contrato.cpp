/*
 * Lays out a contract as a PDF from top to bottom: title, appearance paragraph, clauses, closing,
 * two signatures side by side with names and roles, and a note at the foot. The wording comes from
 * the contract's text and its template, and the code here places it. One running y links the
 * steps, and a space check can move it to a new page, so the value it returns has to be kept.
 */
#include <string>

#include "ventola/contrato.hpp"
#include "ventola/firma.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

using pdf::Align;

constexpr double kMargen = 16;  // mm
constexpr double kAncho = 178;  // mm, 210 − 2 × 16
constexpr double kLimite = 280;
constexpr double kArriba = 22;  // where every page starts writing
constexpr double kPasoLinea = 5.2;
constexpr double kCuerpo_pt = 10.5;
constexpr pdf::Rgb kGris40 = pdf::gris(40);
// Midpoints of the two signature rules: (14 + 74) / 2 = 44 and (136 + 196) / 2 = 166. They must
// move with the rule ends passed to firmaSobreRegla.
constexpr double kCentroA = 44;
constexpr double kCentroB = 166;
// A name under its rule stays within the rule's 60 mm and takes two lines at most:
// the appearance paragraph already carries it whole.
constexpr double kAnchoNombre = 60;
constexpr double kPasoNombre = 4;

// Returns y one step below the last line, or unchanged when there are no lines. Wrapping measures
// in the current font, so set it before the call.
double lineasConEspacio(pdf::Document& doc, std::string_view texto, double y) {
  for (const auto& linea : doc.textSplit(texto, kAncho)) {
    y = comprobarEspacio(doc, y, 8, kLimite, kArriba);
    doc.textWrite(linea, kMargen, y);
    y += kPasoLinea;
  }
  return y;
}

// Gives one or two lines, never none, so the caller can subtract 1 from the size. Call it with the
// font and size the name is drawn in.
std::vector<std::string> lineasNombre(const pdf::Document& doc, const std::string& nombre) {
  std::vector<std::string> lineas = doc.textSplit(nombre.empty() ? "—" : nombre, kAnchoNombre);
  if (lineas.empty()) lineas.emplace_back();  // a name of blanks still holds its place
  if (lineas.size() > 2) {
    lineas.resize(2);
    std::string& ultima = lineas[1];
    // The width is tested with the ellipsis included, so adding it after the loop keeps the line
    // within 60 mm.
    while (!ultima.empty() && doc.textWidth(ultima + "…") > kAnchoNombre) {
      // Drop a whole UTF-8 character from the end.
      std::size_t k = ultima.size() - 1;
      while (k > 0 && (static_cast<unsigned char>(ultima[k]) & 0xC0) == 0x80) --k;
      // k is on the character's first byte: for a two-byte "ñ" it stepped back once, and both
      // bytes go.
      ultima.resize(k);
    }
    ultima += "…";
  }
  return lineas;
}

}  // namespace

std::vector<std::uint8_t> pdfContrato(const Contrato& c, ModoEntrega modo,
                                      const pdf::Options& opciones) {
  const TextoContrato texto = textoContrato(c);
  const PlantillaContrato& t = plantillaContrato(c.tipo);
  pdf::Document doc(opciones);

  double y = kArriba;
  doc.fontSet(pdf::Font::helveticaBold);
  doc.fontSizeSet(15);
  doc.textColorSet(colores::navy);
  doc.textWrite(texto.titulo, 105, y, Align::center);
  y = 32;

  doc.fontSet(pdf::Font::helvetica);
  doc.fontSizeSet(kCuerpo_pt);
  doc.textColorSet(kGris40);
  y = lineasConEspacio(doc, texto.comparecientes, y);
  y += 4;

  for (const auto& clausula : texto.clausulas) {
    y = comprobarEspacio(doc, y, 12, kLimite, kArriba);
    doc.fontSet(pdf::Font::helveticaBold);
    doc.textColorSet(colores::navy);
    doc.textWrite(clausula.t, kMargen, y);
    y += 5.5;
    doc.fontSet(pdf::Font::helvetica);
    doc.textColorSet(kGris40);
    y = lineasConEspacio(doc, clausula.d, y);
    y += 3;
  }

  y += 4;
  y = lineasConEspacio(doc, texto.cierre, y);

  // Covers 24 to the rules, 5 to the names, 4 for a second name line and 4.5 to the roles: 37.5 of
  // the 40 mm.
  y = comprobarEspacio(doc, y, 40, kLimite, kArriba);
  y += 24;
  firmaSobreRegla(doc, c.firmaA, 20, 14, 74, y);
  firmaSobreRegla(doc, c.firmaB, 142, 136, 196, y);

  y += 5;
  doc.fontSet(pdf::Font::helveticaBold);
  doc.fontSizeSet(9.5);
  doc.textColorSet(kGris40);
  const auto nombreA = lineasNombre(doc, c.parteA.nombre);
  const auto nombreB = lineasNombre(doc, c.parteB.nombre);
  for (std::size_t i = 0; i < nombreA.size(); ++i) {
    doc.textWrite(nombreA[i], kCentroA, y + kPasoNombre * static_cast<double>(i), Align::center);
  }
  for (std::size_t i = 0; i < nombreB.size(); ++i) {
    doc.textWrite(nombreB[i], kCentroB, y + kPasoNombre * static_cast<double>(i), Align::center);
  }
  // The longer name sets the step for both sides, so the roles stay level.
  y += kPasoNombre * static_cast<double>(std::max(nombreA.size(), nombreB.size()) - 1);

  y += 4.5;
  doc.fontSet(pdf::Font::helvetica);
  doc.fontSizeSet(8.5);
  doc.textColorSet(pdf::gris(110));
  doc.textWrite("EL " + std::string(t.rolA), kCentroA, y, Align::center);
  doc.textWrite("EL " + std::string(t.rolB), kCentroB, y, Align::center);

  doc.fontSizeSet(7);
  doc.textColorSet(colores::grisPie);
  // Sits below kLimite, clear of the body, and is written once, on the last page.
  doc.textWrite("Documento referencial generado con Ventola. No sustituye asesoría legal.", 105,
                290, Align::center);
  return terminarDocumento(doc, modo);
}

}  // namespace ventola
