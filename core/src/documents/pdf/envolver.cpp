/*
 * Breaks UTF-8 text into lines no wider than a given width, for one font and size. Each paragraph
 * is split into words, which are packed greedily while they fit; runs of spaces and tabs become
 * one space. A word too wide for a line is cut between characters. Widths are compared in
 * thousandths of an em, so the limit is converted once and the measurements need no scaling.
 */
#include "internal.hpp"

namespace ventola::pdf::detail {

namespace {

// Measurements in 1/1000 em; a hair of tolerance so a line that fits exactly
// is not pushed down by rounding.
constexpr double kTolerancia = 1e-6;

// Counts the continuation bytes after the first, so a cut never falls inside a character.
std::size_t largoUtf8(std::string_view s, std::size_t i) {
  std::size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// The views point into the caller's text and are valid only while it lives.
std::vector<std::string_view> palabras(std::string_view parrafo) {
  std::vector<std::string_view> salida;
  std::size_t i = 0;
  while (i < parrafo.size()) {
    while (i < parrafo.size() && (parrafo[i] == ' ' || parrafo[i] == '\t')) ++i;
    std::size_t fin = i;
    while (fin < parrafo.size() && parrafo[fin] != ' ' && parrafo[fin] != '\t') ++fin;
    if (fin > i) salida.push_back(parrafo.substr(i, fin - i));
    i = fin;
  }
  return salida;
}

}  // namespace

std::vector<std::string> envolver(std::string_view utf8, double ancho_mm, Font font,
                                  double tamano_pt) {
  // For example, a width of 72 pt at size 12 is 6000 thousandths.
  const double limite = ancho_mm * kPuntosPorMm / tamano_pt * 1000.0 + kTolerancia;
  const double espacio = anchoMiles(" ", font);
  auto medir = [&](std::string_view s) { return anchoUtf8(s, font); };

  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio <= utf8.size()) {
    std::size_t fin = utf8.find_first_of("\r\n", inicio);
    if (fin == std::string_view::npos) fin = utf8.size();
    std::string linea;
    double anchoLinea = 0;
    for (std::string_view palabra : palabras(utf8.substr(inicio, fin - inicio))) {
      const double anchoPalabra = medir(palabra);
      if (!linea.empty() && anchoLinea + espacio + anchoPalabra <= limite) {
        linea.append(" ").append(palabra);
        anchoLinea += espacio + anchoPalabra;
        continue;
      }
      if (!linea.empty()) lineas.push_back(std::move(linea));
      // A moved-from string has no guaranteed content, so it is emptied before reuse.
      linea.clear();
      anchoLinea = 0;
      if (anchoPalabra <= limite) {
        linea = palabra;
        anchoLinea = anchoPalabra;
        continue;
      }
      // A word wider than the line is cut into pieces that fit; a piece
      // holds at least one character so narrow widths still end.
      for (std::size_t i = 0; i < palabra.size();) {
        const std::size_t n = largoUtf8(palabra, i);
        const std::string_view car = palabra.substr(i, n);
        const double anchoCar = medir(car);
        if (!linea.empty() && anchoLinea + anchoCar > limite) {
          lineas.push_back(std::move(linea));
          linea.clear();
          anchoLinea = 0;
        }
        linea.append(car);
        anchoLinea += anchoCar;
        i += n;
      }
    }
    // An empty paragraph still adds an empty line. The tail of a cut word stays in linea, so the
    // next word can join it.
    lineas.push_back(std::move(linea));
    if (fin < utf8.size() && utf8[fin] == '\r' && fin + 1 < utf8.size() && utf8[fin + 1] == '\n') {
      ++fin;
    }
    inicio = fin + 1;
  }
  return lineas;
}

}  // namespace ventola::pdf::detail
