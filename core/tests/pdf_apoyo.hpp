#pragma once
// Helpers for the PDF tests: small images made on the spot, and the outside
// readers (qpdf, pdftotext) that check what the writer produced.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ventola::prueba {

inline std::string base64(std::string_view bytes) {
  static constexpr char kTabla[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const auto n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                   static_cast<unsigned char>(bytes[i + 2]);
    for (int k = 18; k >= 0; k -= 6) out += kTabla[(n >> k) & 63];
  }
  if (i < bytes.size()) {
    std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (i + 1 < bytes.size())
      n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kTabla[(n >> 18) & 63];
    out += kTabla[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kTabla[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

inline std::uint32_t crc32(std::string_view datos) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char ch : datos) {
    c ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

inline void be32(std::string& s, std::uint32_t v) {
  for (int k = 24; k >= 0; k -= 8) s += static_cast<char>((v >> k) & 0xFF);
}

/// The pixels of png(): a diagonal pattern and, with alpha, a transparent
/// corner; rows one after another, no filter bytes.
inline std::string pixelesPng(int ancho, int alto, int canales) {
  std::string pixeles;
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      const bool raya = (x + y) % 8 < 4;
      for (int c = 0; c < canales; ++c) {
        const bool alfa = (canales == 2 || canales == 4) && c == canales - 1;
        if (alfa) {
          pixeles += static_cast<char>(x < ancho / 4 && y < alto / 4 ? 0 : 255);
        } else {
          pixeles += static_cast<char>(raya ? 40 + 60 * c : 230);
        }
      }
    }
  }
  return pixeles;
}

/// A PNG of ancho × alto pixels, 8-bit, `canales` 1–4 (grey, grey+alpha, RGB,
/// RGBA), with pixelesPng's pattern. Rows use PNG filter `filtro` (0 none,
/// 1 sub, 2 up, 3 average, 4 Paeth), or with -1 each row the next in turn;
/// a number past 4 is written as the rows' filter byte, which no reader takes.
/// Stored (uncompressed) deflate keeps the encoder to a few lines.
inline std::string png(int ancho, int alto, int canales, int filtro = 0) {
  static constexpr int kTipo[] = {0, 0, 4, 2, 6};
  const std::string pixeles = pixelesPng(ancho, alto, canales);
  const std::size_t fila = static_cast<std::size_t>(ancho * canales);
  const std::size_t bpp = static_cast<std::size_t>(canales);
  std::string crudo;
  for (std::size_t y = 0; y < static_cast<std::size_t>(alto); ++y) {
    const int f = filtro < 0 ? static_cast<int>(y % 5) : filtro;
    crudo += static_cast<char>(f);
    const auto pixel = [&](std::size_t yy, std::size_t k) {
      return static_cast<int>(static_cast<unsigned char>(pixeles[yy * fila + k]));
    };
    for (std::size_t k = 0; k < fila; ++k) {
      const int a = k >= bpp ? pixel(y, k - bpp) : 0;
      const int b = y > 0 ? pixel(y - 1, k) : 0;
      const int c = y > 0 && k >= bpp ? pixel(y - 1, k - bpp) : 0;
      const int p = a + b - c;
      const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      const int prediccion[] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
      crudo += static_cast<char>(pixel(y, k) - (f <= 4 ? prediccion[f] : 0));
    }
  }
  std::string zlib = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (char ch : crudo) {
    a = (a + static_cast<unsigned char>(ch)) % 65521;
    b = (b + a) % 65521;
  }
  for (std::size_t i = 0; i < crudo.size() || i == 0; i += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, crudo.size() - i);
    const bool ultimo = i + n >= crudo.size();
    zlib += static_cast<char>(ultimo ? 1 : 0);
    zlib += static_cast<char>(n & 0xFF);
    zlib += static_cast<char>(n >> 8);
    zlib += static_cast<char>(~n & 0xFF);
    zlib += static_cast<char>((~n >> 8) & 0xFF);
    zlib += crudo.substr(i, n);
  }
  be32(zlib, (b << 16) | a);

  auto trozo = [](std::string& out, std::string_view tipo, std::string_view datos) {
    be32(out, static_cast<std::uint32_t>(datos.size()));
    std::string cuerpo = std::string(tipo) + std::string(datos);
    out += cuerpo;
    be32(out, crc32(cuerpo));
  };
  std::string ihdr;
  be32(ihdr, static_cast<std::uint32_t>(ancho));
  be32(ihdr, static_cast<std::uint32_t>(alto));
  ihdr += '\x08';
  ihdr += static_cast<char>(kTipo[canales]);
  ihdr += std::string("\0\0\0", 3);
  std::string out = "\x89PNG\r\n\x1A\n";
  trozo(out, "IHDR", ihdr);
  trozo(out, "IDAT", zlib);
  trozo(out, "IEND", "");
  return out;
}

inline std::string dataUrl(std::string_view tipo, std::string_view bytes) {
  return "data:" + std::string(tipo) + ";base64," + base64(bytes);
}

/// A signature as the pad hands it over: a 320×120 PNG with alpha.
inline std::string firmaPng() { return dataUrl("image/png", png(320, 120, 4)); }

inline std::string leerArchivo(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline std::filesystem::path carpetaFixtures() { return VENTOLA_FIXTURES; }

inline bool hayHerramienta(const std::string& nombre) {
  return std::system(("command -v " + nombre + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string texto(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

/// This process's scratch folder, removed when it ends: the suite runs in
/// several processes at once (ctest -j, the rerun under another locale), each
/// writing files of the same names.
inline std::filesystem::path carpetaTemporal() {
  struct Carpeta {
    std::filesystem::path ruta = std::filesystem::temp_directory_path() /
                                 ("ventola-pdf-tests-" + std::to_string(::getpid()));
    Carpeta() { std::filesystem::create_directories(ruta); }
    ~Carpeta() {
      std::error_code error;
      std::filesystem::remove_all(ruta, error);
    }
  };
  static const Carpeta carpeta;
  return carpeta.ruta;
}

/// Writes the PDF to a temporary file and checks it with qpdf; returns what
/// pdftotext reads from it (-layout keeps lines in place).
inline std::string verificarPdf(const std::vector<std::uint8_t>& bytes, const std::string& nombre) {
  const auto dir = carpetaTemporal();
  const auto ruta = dir / (nombre + ".pdf");
  {
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  }
  const auto salidaQpdf = dir / (nombre + ".qpdf.txt");
  const int qpdf = std::system(
      ("qpdf --check '" + ruta.string() + "' >'" + salidaQpdf.string() + "' 2>&1").c_str());
  EXPECT_EQ(qpdf, 0) << leerArchivo(salidaQpdf);
  const auto txt = dir / (nombre + ".txt");
  const int pdftotext = std::system(
      ("pdftotext -enc UTF-8 '" + ruta.string() + "' '" + txt.string() + "' 2>&1").c_str());
  EXPECT_EQ(pdftotext, 0);
  return leerArchivo(txt);
}

#define VENTOLA_REQUIERE_LECTORES()                                                      \
  do {                                                                                   \
    if (!::ventola::prueba::hayHerramienta("qpdf") ||                                    \
        !::ventola::prueba::hayHerramienta("pdftotext")) {                               \
      GTEST_SKIP() << "qpdf and pdftotext (poppler-utils) are needed to reread the PDF"; \
    }                                                                                    \
  } while (0)

}  // namespace ventola::prueba
