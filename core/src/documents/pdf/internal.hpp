#pragma once
// Pieces of the PDF writer shared between its source files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/pdf.hpp"

namespace ventola::pdf::detail {

inline constexpr double kPuntosPorMm = 72.0 / 25.4;

// --- text (winansi.cpp) ---------------------------------------------------

/// UTF-8 to WinAnsi bytes, with the replacements the public header lists.
std::string aWinAnsi(std::string_view utf8);
/// Advance width of UTF-8 text once mapped, in 1/1000 em, without building it.
double anchoUtf8(std::string_view utf8, Font font);
/// Advance width of WinAnsi bytes in 1/1000 em.
double anchoMiles(std::string_view winansi, Font font);

/// Wraps UTF-8 text to a width in mm (Document::textSplit).
std::vector<std::string> envolver(std::string_view utf8, double ancho_mm, Font font,
                                  double tamano_pt);

// --- numbers and strings in the file (sintaxis.cpp) -----------------------

/// A number as PDF syntax: at most three decimals, no exponent, never a
/// comma, whatever the process locale.
void escribirNumero(std::string& out, double v);
std::string numero(double v);
/// A literal string "(...)" for bytes; anything outside printable ASCII goes
/// as an octal escape so the file stays 7-bit.
void escribirCadena(std::string& out, std::string_view bytes);
/// URI bytes as a literal string, non-ASCII percent-encoded.
std::string cadenaUri(std::string_view uri);

// --- compression and images (imagen.cpp, stb.cpp) -------------------------

/// zlib stream of `datos` (stb_image_write's encoder), or nullopt on failure.
std::optional<std::string> comprimir(std::string_view datos);

/// zlib stream of `datos` made fast (deflate.cpp): for image pixels, where
/// stb's encoder is slow on long runs.
std::string comprimirRapido(std::string_view datos);

/// The bytes of a zlib stream (stb_image's decoder), or nullopt when it is
/// not one. With `largo`, nullopt too unless it holds exactly that many
/// bytes, which are then written in place, with no growing buffer.
std::optional<std::string> descomprimir(std::string_view zlib,
                                        std::optional<std::size_t> largo = std::nullopt);

struct Imagen {
  int ancho = 0, alto = 0;
  std::string espacioColor;            // "/DeviceRGB", "/DeviceGray", "/DeviceCMYK"
  std::string filtro;                  // "/DCTDecode" or "/FlateDecode"
  std::string datos;                   // stream bytes, already filtered
  std::string parametros;              // the /DecodeParms dictionary, or empty
  bool invertida = false;              // Adobe CMYK JPEG: needs /Decode [1 0 ...]
  std::optional<std::string> mascara;  // soft mask, Flate grey
};

/// The bytes of a data URL (base64 or percent-encoded); bare base64 is
/// accepted too. nullopt when malformed or too large.
std::optional<std::string> bytesDataUrl(std::string_view dataUrl);

/// Natural size from the image's own header (PNG, JPEG, GIF, BMP), or nullopt.
std::optional<ImageSize> tamanoPorCabecera(std::string_view bytes);

/// A PNG or JPEG image ready to embed, or nullopt.
std::optional<Imagen> leerImagen(std::string_view dataUrl);

/// stb_image wrappers (stb.cpp): the only code that calls stb.
struct Pixeles {
  int ancho = 0, alto = 0, canales = 0;  // canales 1–4: grey, grey+alpha, RGB, RGBA
  std::string datos;
};
std::optional<ImageSize> stbTamanoPng(std::string_view bytes);
std::optional<Pixeles> stbDecodificarPng(std::string_view bytes);

/// Images above this many pixels are refused: a hostile data URL must not
/// exhaust the WebAssembly heap.
inline constexpr std::int64_t kMaxPixeles = 50'000'000;

}  // namespace ventola::pdf::detail
