#pragma once
// Reads back what a test-mode PDF draws (its content streams are
// uncompressed and follow one another page by page), in mm from the top-left
// corner of the page, so layout tests compare against the positions the
// documents are specified with: each text with its font, size, colour and
// page, and each filled rectangle, image and line.

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/pdf.hpp"

namespace ventola::prueba {

inline constexpr double kPtPorMm = 72 / 25.4;
inline constexpr double kAltoPaginaPt = 841.89;

// The documents' greys as the file writes them, "r g b".
inline const std::string kGris90 = "0.353 0.353 0.353";
inline const std::string kGris80 = "0.314 0.314 0.314";
inline const std::string kGrisPie = "0.588 0.588 0.588";
inline const std::string kGrisRegla = "0.471 0.471 0.471";

struct TextoDibujado {
  std::string cadena;  // UTF-8
  double x, y, tamano;
  pdf::Font fuente;
  std::string color;  // the last "r g b rg" before it
  bool negrita;
  int pagina;  // from 1
};

struct CajaDibujada {
  double x, y, ancho, alto;
  std::string color;  // the fill colour in force; empty for images
  int pagina;
};

struct LineaDibujada {
  double x1, y1, x2, y2;
  std::string color;  // the last "r g b RG" before it
  int pagina;
};

struct Dibujo {
  std::vector<TextoDibujado> textos;
  std::vector<CajaDibujada> rectangulos;  // filled rectangles ("re")
  std::vector<CajaDibujada> imagenes;
  std::vector<LineaDibujada> lineas;
  int paginas = 0;

  const TextoDibujado* buscar(std::string_view inicio) const {
    for (const auto& t : textos) {
      if (t.cadena.starts_with(inicio)) return &t;
    }
    return nullptr;
  }
  int contar(std::string_view exacto) const {
    int n = 0;
    for (const auto& t : textos) n += t.cadena == exacto;
    return n;
  }
};

/// A PDF literal string ("(...)") in WinAnsi back to UTF-8.
inline std::string decodificarLiteral(std::string_view literal) {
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

inline Dibujo leerDibujo(const std::string& pdf) {
  Dibujo d;
  std::istringstream in(pdf);
  std::string linea, relleno, trazo, anterior;
  double tamano = 0, x = 0, y = 0;
  auto fuente = pdf::Font::helvetica;
  auto mmX = [](double pt) { return pt / kPtPorMm; };
  auto mmY = [](double pt) { return (kAltoPaginaPt - pt) / kPtPorMm; };
  while (std::getline(in, linea)) {
    if (linea == "stream" && anterior.starts_with("<< /Length")) ++d.paginas;
    anterior = linea;
    std::istringstream l(linea);
    if (linea == "BT") {
      x = y = 0;  // Td moves from the previous line's start within a block
    } else if (linea.ends_with(" rg")) {
      relleno = linea.substr(0, linea.size() - 3);
    } else if (linea.ends_with(" RG")) {
      trazo = linea.substr(0, linea.size() - 3);
    } else if (linea.ends_with(" Tf")) {
      std::string nombre;
      l >> nombre >> tamano;
      fuente = static_cast<pdf::Font>(std::stoi(nombre.substr(2)) - 1);
    } else if (linea.ends_with(" Td")) {
      double dx, dy;
      l >> dx >> dy;
      x += dx;
      y += dy;
    } else if (linea.ends_with(") Tj")) {
      d.textos.push_back({decodificarLiteral(linea.substr(0, linea.size() - 3)), mmX(x), mmY(y),
                          tamano, fuente, relleno, fuente == pdf::Font::helveticaBold, d.paginas});
    } else if (linea.ends_with(" re")) {
      double rx, ry, w, h;
      l >> rx >> ry >> w >> h;
      d.rectangulos.push_back(
          {mmX(rx), mmY(ry + h), w / kPtPorMm, h / kPtPorMm, relleno, d.paginas});
    } else if (linea.ends_with(" l S")) {
      double x1, y1, x2, y2;
      std::string m;
      l >> x1 >> y1 >> m >> x2 >> y2;
      d.lineas.push_back({mmX(x1), mmY(y1), mmX(x2), mmY(y2), trazo, d.paginas});
    } else if (linea.starts_with("q ") && linea.ends_with(" Do Q")) {
      double w, b, c, h, ix, iy;
      std::string q;
      l >> q >> w >> b >> c >> h >> ix >> iy;
      d.imagenes.push_back(
          {mmX(ix), mmY(iy) - h / kPtPorMm, w / kPtPorMm, h / kPtPorMm, "", d.paginas});
    }
  }
  return d;
}

/// The width in mm of a text as the writer measures it.
inline double anchoTexto(std::string_view s, double tamano,
                         pdf::Font fuente = pdf::Font::helvetica) {
  pdf::Document medida;
  medida.fontSet(fuente);
  medida.fontSizeSet(tamano);
  return medida.textWidth(s);
}

/// Words "{raiz}001", "{raiz}002", ... of about `largo` characters in all, each
/// word told apart from the others so that every one can be looked for.
inline std::string palabras(std::string_view raiz, std::size_t largo = 300) {
  std::string s;
  for (int i = 1; s.size() < largo; ++i) {
    if (!s.empty()) s += ' ';
    const std::string n = std::to_string(i);
    s += std::string(raiz) + std::string(n.size() < 4 ? 4 - n.size() : 0, '0') + n;
  }
  return s;
}

/// The texts drawn past the side margins, or over another text on the same
/// line of the same page, each with what it runs into.
inline std::vector<std::string> textosFueraDeSitio(const Dibujo& d, double izquierda = 14,
                                                   double derecha = 196) {
  std::vector<std::string> fallas;
  const double e = 0.01;
  auto fin = [](const TextoDibujado& t) { return t.x + anchoTexto(t.cadena, t.tamano, t.fuente); };
  for (std::size_t i = 0; i < d.textos.size(); ++i) {
    const auto& a = d.textos[i];
    if (a.cadena.empty()) continue;
    if (a.x < izquierda - e || fin(a) > derecha + e) {
      fallas.push_back("past the margin: " + a.cadena.substr(0, 40));
    }
    for (std::size_t k = i + 1; k < d.textos.size(); ++k) {
      const auto& b = d.textos[k];
      if (b.cadena.empty() || b.pagina != a.pagina || std::abs(a.y - b.y) >= 3) continue;
      if (a.x < fin(b) - e && b.x < fin(a) - e) {
        fallas.push_back("overlap: " + a.cadena.substr(0, 40) + " / " + b.cadena.substr(0, 40));
      }
    }
  }
  return fallas;
}

}  // namespace ventola::prueba
