// Data-URL images from outside (logos, signatures, catalogue photos): the
// size probe and the writer must refuse or embed, never crash.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ventola/pdf.hpp"

namespace {

std::string base64(std::string_view bytes) {
  static constexpr char kTabla[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t acumulado = 0;
  int bits = 0;
  for (char c : bytes) {
    acumulado = (acumulado << 8) | static_cast<unsigned char>(c);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kTabla[(acumulado >> bits) & 63];
    }
  }
  if (bits > 0) out += kTabla[(acumulado << (6 - bits)) & 63];
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view bytes(reinterpret_cast<const char*>(datos), largo);
  // Both the raw text (malformed URLs) and real image bytes behind a valid URL.
  for (const std::string& url : {std::string(bytes), "data:image/png;base64," + base64(bytes)}) {
    const auto tamano = ventola::pdf::imageSize(url);
    if (tamano && (tamano->width <= 0 || tamano->height <= 0)) std::abort();
    ventola::pdf::Document doc;
    doc.imageDraw(url, 10, 10, 30, 10);
    if (doc.output().empty()) std::abort();
  }
  return 0;
}
