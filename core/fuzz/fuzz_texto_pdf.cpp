// Any bytes as text: WinAnsi mapping, measuring, wrapping and writing must
// hold their promises (words share a line only when they fit; only a piece
// of a cut word may be wider, when one character already is) and the file
// must still end properly.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "documents/pdf/internal.hpp"
#include "ventola/pdf.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  if (largo < 2) return 0;
  const double ancho_mm = datos[0] % 200;
  const auto cara = static_cast<ventola::pdf::Font>(datos[1] % 4);
  const std::string_view texto(reinterpret_cast<const char*>(datos + 2), largo - 2);

  const std::string winansi = ventola::pdf::detail::aWinAnsi(texto);
  for (char c : winansi) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D) {
      std::abort();  // a byte without a glyph
    }
  }

  ventola::pdf::Document doc;
  doc.fontSet(cara);
  doc.fontSizeSet(9);
  for (const std::string& linea : doc.textSplit(texto, ancho_mm)) {
    const double ancho = doc.textWidth(linea);
    if (ancho > ancho_mm + 1e-6 && linea.find(' ') != std::string::npos) std::abort();
  }
  doc.textWrite(texto, 14, 20);
  doc.textLinkWrite(texto, texto, 196, 40, ventola::pdf::Align::right);
  const auto bytes = doc.output();
  const std::string_view fin(reinterpret_cast<const char*>(bytes.data()) + bytes.size() - 6, 6);
  if (fin != "%%EOF\n") std::abort();
  return 0;
}
