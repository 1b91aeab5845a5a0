#pragma once
// What a test-mode PDF draws, read back from its uncompressed content
// streams in mm from the top-left corner: each text with its font, size,
// colour and page, and each rectangle and line.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/pdf.hpp"

namespace ventola::prueba {

struct TextoDibujado {
  std::string cadena;  // UTF-8
  double x, y, tamano;
  pdf::Font fuente;
  std::string color;  // the fill colour in force, "r g b" as written
  int pagina;         // from 1
};

struct CajaDibujada {
  double x, y, ancho, alto;
  std::string color;
  int pagina;
};

struct LineaDibujada {
  double x1, y1, x2, y2;
  std::string color;  // the stroke colour in force
  int pagina;
};

struct Dibujo {
  std::vector<TextoDibujado> textos;
  std::vector<CajaDibujada> cajas;
  std::vector<LineaDibujada> lineas;
  int paginas = 0;
};

/// A PDF literal string in WinAnsi back to UTF-8.
inline std::string desdeWinAnsi(std::string_view literal) {
  static constexpr char32_t kAltos[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  std::string bytes;
  for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
    if (literal[i] != '\\') {
      bytes += literal[i];
    } else if (literal[i + 1] >= '0' && literal[i + 1] <= '7') {
      bytes += static_cast<char>(std::stoi(std::string(literal.substr(i + 1, 3)), nullptr, 8));
      i += 3;
    } else {
      bytes += literal[++i];
    }
  }
  std::string utf8;
  for (unsigned char c : bytes) {
    const char32_t cp = c >= 0x80 && c < 0xA0 ? kAltos[c - 0x80] : c;
    if (cp < 0x80) {
      utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
      utf8 += static_cast<char>(0xC0 | (cp >> 6));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (cp >> 12));
      utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return utf8;
}

/// The drawing of a test-mode file, whose content streams are uncompressed
/// and follow one another page by page. Every text is written with its own
/// BT block, as single-line writes are.
inline Dibujo leerDibujo(const std::string& pdfTexto) {
  constexpr double kPt = 72 / 25.4;
  constexpr double kAltoPt = pdf::kAltoPagina_mm * kPt;
  Dibujo d;
  std::istringstream in(pdfTexto);
  std::string linea, relleno, trazo, anterior;
  double tamano = 0, x = 0, y = 0;
  int fuente = 1;
  while (std::getline(in, linea)) {
    if (linea == "stream" && anterior.starts_with("<< /Length")) ++d.paginas;
    anterior = linea;
    std::istringstream l(linea);
    if (linea.ends_with(" rg")) {
      relleno = linea.substr(0, linea.size() - 3);
    } else if (linea.ends_with(" RG")) {
      trazo = linea.substr(0, linea.size() - 3);
    } else if (linea.ends_with(" Tf")) {
      std::string nombre;
      l >> nombre >> tamano;
      fuente = std::stoi(nombre.substr(2));
    } else if (linea.ends_with(" Td")) {
      l >> x >> y;
    } else if (linea.ends_with(") Tj")) {
      d.textos.push_back({desdeWinAnsi(linea.substr(0, linea.size() - 3)), x / kPt,
                          (kAltoPt - y) / kPt, tamano, static_cast<pdf::Font>(fuente - 1), relleno,
                          d.paginas});
    } else if (linea.ends_with(" re")) {
      double rx, ry, w, h;
      l >> rx >> ry >> w >> h;
      d.cajas.push_back({rx / kPt, (kAltoPt - ry - h) / kPt, w / kPt, h / kPt, relleno, d.paginas});
    } else if (linea.ends_with(" l S")) {
      double x1, y1, x2, y2;
      std::string m;
      l >> x1 >> y1 >> m >> x2 >> y2;
      d.lineas.push_back(
          {x1 / kPt, (kAltoPt - y1) / kPt, x2 / kPt, (kAltoPt - y2) / kPt, trazo, d.paginas});
    }
  }
  return d;
}

/// Width in mm of a text as the writer measures it.
inline double anchoTexto(std::string_view s, double tamano, pdf::Font fuente) {
  pdf::Document medida;
  medida.fontSet(fuente);
  medida.fontSizeSet(tamano);
  return medida.textWidth(s);
}

}  // namespace ventola::prueba
