#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "internal.hpp"

namespace ventola::pdf::detail {

namespace {

// A data URL of a photo is a few megabytes; anything past this is refused
// before decoding.
constexpr std::size_t kMaxBytesDataUrl = 64u << 20;

// Each character's six bits; -1 for a character that is not base64, -2 for
// white space, which data URLs may carry and which is skipped.
constexpr std::array<std::int8_t, 256> kBase64 = [] {
  std::array<std::int8_t, 256> t{};
  t.fill(-1);
  for (int i = 0; i < 26; ++i) {
    t[static_cast<std::size_t>('A' + i)] = static_cast<std::int8_t>(i);
    t[static_cast<std::size_t>('a' + i)] = static_cast<std::int8_t>(26 + i);
  }
  for (int i = 0; i < 10; ++i)
    t[static_cast<std::size_t>('0' + i)] = static_cast<std::int8_t>(52 + i);
  t['+'] = t['-'] = 62;
  t['/'] = t['_'] = 63;
  t[' '] = t['\n'] = t['\r'] = t['\t'] = -2;
  return t;
}();

// A signature or logo is a few hundred kilobytes of base64: decoded into one
// buffer sized up front.
std::optional<std::string> base64(std::string_view texto) {
  std::string out(texto.size() / 4 * 3 + 3, '\0');
  std::size_t n = 0;
  std::uint32_t acumulado = 0;
  int bits = 0;
  for (char c : texto) {
    if (c == '=') break;
    const int v = kBase64[static_cast<unsigned char>(c)];
    if (v == -2) continue;
    if (v < 0) return std::nullopt;
    acumulado = (acumulado << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out[n++] = static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  out.resize(n);
  return out;
}

int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string porcentaje(std::string_view texto) {
  std::string out;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '%' && i + 2 < texto.size()) {
      const int a = valorHex(texto[i + 1]), b = valorHex(texto[i + 2]);
      if (a >= 0 && b >= 0) {
        out += static_cast<char>(a * 16 + b);
        i += 2;
        continue;
      }
    }
    out += texto[i];
  }
  return out;
}

bool empiezaSinMayusculas(std::string_view s, std::string_view prefijo) {
  if (s.size() < prefijo.size()) return false;
  for (std::size_t i = 0; i < prefijo.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefijo[i]) return false;
  }
  return true;
}

bool esPng(std::string_view b) { return b.starts_with("\x89PNG\r\n\x1A\n"); }
bool esJpeg(std::string_view b) { return b.size() > 3 && b.starts_with("\xFF\xD8\xFF"); }

struct CabeceraJpeg {
  int ancho = 0, alto = 0, componentes = 0, precision = 0;
  bool adobe = false;
};

// Walks the markers up to the first frame header: a passed-through JPEG
// needs its size and colour components, and an Adobe APP14 marker says that
// CMYK values are stored inverted.
std::optional<CabeceraJpeg> leerCabeceraJpeg(std::string_view b) {
  CabeceraJpeg c;
  std::size_t i = 2;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(b[k]); };
  while (i + 4 <= b.size()) {
    if (byte(i) != 0xFF) return std::nullopt;
    const unsigned char marca = byte(i + 1);
    if (marca == 0xFF) {
      ++i;
      continue;
    }
    if (marca == 0xD8 || (marca >= 0xD0 && marca <= 0xD7) || marca == 0x01) {
      i += 2;
      continue;
    }
    if (marca == 0xD9 || marca == 0xDA) return std::nullopt;  // no frame before the data
    const std::size_t largo = static_cast<std::size_t>(byte(i + 2)) << 8 | byte(i + 3);
    if (largo < 2 || i + 2 + largo > b.size()) return std::nullopt;
    const std::size_t datos = i + 4;
    if (marca == 0xEE && largo >= 7 && b.substr(datos, 5) == "Adobe") c.adobe = true;
    const bool esMarco =
        marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
    if (esMarco) {
      if (largo < 8) return std::nullopt;
      c.precision = byte(datos);
      c.alto = static_cast<int>(byte(datos + 1)) << 8 | byte(datos + 2);
      c.ancho = static_cast<int>(byte(datos + 3)) << 8 | byte(datos + 4);
      c.componentes = byte(datos + 5);
      return c;
    }
    i += 2 + largo;
  }
  return std::nullopt;
}

std::optional<Imagen> jpeg(std::string bytes) {
  const auto c = leerCabeceraJpeg(bytes);
  if (!c || c->ancho <= 0 || c->alto <= 0 || c->precision != 8) return std::nullopt;
  Imagen img;
  img.ancho = c->ancho;
  img.alto = c->alto;
  switch (c->componentes) {
    case 1:
      img.espacioColor = "/DeviceGray";
      break;
    case 3:
      img.espacioColor = "/DeviceRGB";
      break;
    case 4:
      img.espacioColor = "/DeviceCMYK";
      img.invertida = c->adobe;
      break;
    default:
      return std::nullopt;
  }
  img.filtro = "/DCTDecode";
  img.datos = std::move(bytes);
  return img;
}

std::uint32_t be(std::string_view b, std::size_t i) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(b[i + k]);
  return v;
}

// The rows of an 8-bit, non-interlaced PNG as stored, each still led by its
// filter byte: PDF's Flate filter undoes PNG's row filters itself
// (/Predictor 15), so the image need not be decoded and encoded again.
struct FilasPng {
  int ancho = 0, alto = 0, canales = 0;
  std::string zlib;       // the IDAT chunks joined
  std::string filtradas;  // what they inflate to
};

// nullopt for anything else (other depths, interlacing, palettes, a colour
// key in tRNS), which stb decodes, and for a file stb would refuse too.
std::optional<FilasPng> filasPng(std::string_view b) {
  std::size_t i = 8;
  FilasPng f;
  bool cabecera = false;
  while (i + 12 <= b.size()) {
    const std::uint32_t largo = be(b, i);
    const std::string_view tipo = b.substr(i + 4, 4);
    if (largo > b.size() - i - 12) return std::nullopt;
    const std::string_view datos = b.substr(i + 8, largo);
    i += 12 + largo;
    if (!cabecera) {
      if (tipo != "IHDR" || largo != 13) return std::nullopt;
      const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(datos[k]); };
      const std::uint32_t ancho = be(datos, 0), alto = be(datos, 4);
      static constexpr int kCanales[] = {1, 0, 3, 0, 2, 0, 4};
      const unsigned tipoColor = byte(9);
      if (byte(8) != 8 || tipoColor > 6 || kCanales[tipoColor] == 0) return std::nullopt;
      if (byte(10) != 0 || byte(11) != 0 || byte(12) != 0) return std::nullopt;
      if (ancho == 0 || alto == 0 || ancho > (1u << 15) || alto > (1u << 15)) return std::nullopt;
      if (static_cast<std::int64_t>(ancho) * alto > kMaxPixeles) return std::nullopt;
      f.ancho = static_cast<int>(ancho);
      f.alto = static_cast<int>(alto);
      f.canales = kCanales[tipoColor];
      cabecera = true;
    } else if (tipo == "IDAT") {
      f.zlib.append(datos);
    } else if (tipo == "tRNS") {
      return std::nullopt;
    } else if (tipo == "IEND") {
      break;
    }
  }
  if (!cabecera || f.zlib.empty()) return std::nullopt;
  const std::size_t fila =
      static_cast<std::size_t>(f.ancho) * static_cast<std::size_t>(f.canales) + 1;
  auto filtradas = descomprimir(f.zlib, fila * static_cast<std::size_t>(f.alto));
  if (!filtradas) return std::nullopt;
  for (std::size_t k = 0; k < filtradas->size(); k += fila) {
    if (static_cast<unsigned char>((*filtradas)[k]) > 4) return std::nullopt;
  }
  f.filtradas = std::move(*filtradas);
  return f;
}

// PNG's row filters undone in place on rows of `fila` bytes (filter byte
// included) with `bpp` bytes per pixel. One loop per filter: a row's filter
// is chosen once, not at every byte.
void desfiltrar(std::string& datos, std::size_t fila, std::size_t bpp) {
  auto* p = reinterpret_cast<unsigned char*>(datos.data());
  const std::size_t n = fila - 1;
  // The row above the first reads as zeros.
  const std::vector<unsigned char> ceros(n, 0);
  const unsigned char* arriba = ceros.data();
  for (std::size_t inicio = 0; inicio < datos.size(); inicio += fila) {
    const unsigned char filtro = p[inicio];
    unsigned char* x = p + inicio + 1;
    const std::size_t a = std::min(bpp, n);
    switch (filtro) {
      case 1:
        for (std::size_t k = bpp; k < n; ++k) x[k] = static_cast<unsigned char>(x[k] + x[k - bpp]);
        break;
      case 2:
        for (std::size_t k = 0; k < n; ++k) x[k] = static_cast<unsigned char>(x[k] + arriba[k]);
        break;
      case 3:
        for (std::size_t k = 0; k < a; ++k) x[k] = static_cast<unsigned char>(x[k] + arriba[k] / 2);
        for (std::size_t k = bpp; k < n; ++k)
          x[k] = static_cast<unsigned char>(x[k] + (x[k - bpp] + arriba[k]) / 2);
        break;
      case 4:
        // Paeth with nothing to the left picks the byte above.
        for (std::size_t k = 0; k < a; ++k) x[k] = static_cast<unsigned char>(x[k] + arriba[k]);
        for (std::size_t k = bpp; k < n; ++k) {
          const int izq = x[k - bpp], arr = arriba[k], diag = arriba[k - bpp];
          const int pa = std::abs(arr - diag), pb = std::abs(izq - diag),
                    pc = std::abs(izq + arr - 2 * diag);
          x[k] = static_cast<unsigned char>(x[k] + (pa <= pb && pa <= pc ? izq
                                                    : pb <= pc           ? arr
                                                                         : diag));
        }
        break;
      default:
        break;
    }
    arriba = x;
  }
}

std::string parametrosPredictor(int colores, int ancho) {
  return "<< /Predictor 15 /Colors " + std::to_string(colores) + " /BitsPerComponent 8 /Columns " +
         std::to_string(ancho) + " >>";
}

// An opaque image's data goes into the document as it is. With alpha, each
// filter reads the same channel of the pixel to the left and above, so the
// colour bytes of every row, with its filter byte, are a filtered image of
// their own: split, not decoded. The mask is decoded, to leave it out when
// every pixel is opaque.
Imagen pngFiltrado(FilasPng f) {
  Imagen img;
  img.ancho = f.ancho;
  img.alto = f.alto;
  img.filtro = "/FlateDecode";
  const bool conAlfa = f.canales == 2 || f.canales == 4;
  const int color = conAlfa ? f.canales - 1 : f.canales;
  img.espacioColor = color == 1 ? "/DeviceGray" : "/DeviceRGB";
  img.parametros = parametrosPredictor(color, f.ancho);
  if (!conAlfa) {
    img.datos = std::move(f.zlib);
    return img;
  }
  const std::size_t ancho = static_cast<std::size_t>(f.ancho);
  const std::size_t c = static_cast<std::size_t>(color);
  const std::size_t filas = static_cast<std::size_t>(f.alto);
  // Every byte is written below: no zero fill first.
  const std::size_t largoColores = (ancho * c + 1) * filas;
  const std::unique_ptr<char[]> colores(new char[largoColores]);
  std::string alfa((ancho + 1) * filas, '\0');
  const char* p = f.filtradas.data();
  char* pc = colores.get();
  char* pa = alfa.data();
  for (std::size_t y = 0; y < filas; ++y) {
    *pc++ = *p;
    *pa++ = *p++;
    if (c == 3) {
      for (std::size_t x = 0; x < ancho; ++x, pc += 3, p += 4) {
        pc[0] = p[0];
        pc[1] = p[1];
        pc[2] = p[2];
        *pa++ = p[3];
      }
    } else {
      for (std::size_t x = 0; x < ancho; ++x) {
        *pc++ = *p++;
        *pa++ = *p++;
      }
    }
  }
  img.datos = comprimirRapido(std::string_view(colores.get(), largoColores));
  desfiltrar(alfa, ancho + 1, 1);
  std::string mascara;
  mascara.reserve(ancho * filas);
  for (std::size_t y = 0; y < filas; ++y) mascara.append(alfa, y * (ancho + 1) + 1, ancho);
  // A fully opaque alpha channel adds nothing: leave the mask out.
  if (mascara.find_first_not_of('\xFF') != std::string::npos) {
    img.mascara = comprimirRapido(mascara);
  }
  return img;
}

std::optional<Imagen> png(std::string_view bytes) {
  if (auto filas = filasPng(bytes)) return pngFiltrado(std::move(*filas));
  auto pixeles = stbDecodificarPng(bytes);
  if (!pixeles) return std::nullopt;
  const int n = pixeles->canales;
  const bool conAlfa = n == 2 || n == 4;
  const int color = conAlfa ? n - 1 : n;
  const std::size_t total =
      static_cast<std::size_t>(pixeles->ancho) * static_cast<std::size_t>(pixeles->alto);
  std::string colores, alfa;
  if (conAlfa) {
    colores.resize(total * static_cast<std::size_t>(color));
    alfa.resize(total);
    const char* p = pixeles->datos.data();
    char* c = colores.data();
    for (std::size_t i = 0; i < total; ++i) {
      for (int k = 0; k < color; ++k) *c++ = *p++;
      alfa[i] = *p++;
    }
  } else {
    colores = std::move(pixeles->datos);
  }
  Imagen img;
  img.ancho = pixeles->ancho;
  img.alto = pixeles->alto;
  img.espacioColor = color == 1 ? "/DeviceGray" : "/DeviceRGB";
  img.filtro = "/FlateDecode";
  img.datos = comprimirRapido(colores);
  // A fully opaque alpha channel adds nothing: leave the mask out.
  if (conAlfa && alfa.find_first_not_of('\xFF') != std::string::npos) {
    img.mascara = comprimirRapido(alfa);
  }
  return img;
}

std::uint32_t le(std::string_view b, std::size_t i, int n) {
  std::uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) {
    v = v << 8 | static_cast<unsigned char>(b[i + static_cast<std::size_t>(k)]);
  }
  return v;
}

}  // namespace

std::optional<ImageSize> tamanoPorCabecera(std::string_view b) {
  std::optional<ImageSize> t;
  if (esPng(b)) {
    t = stbTamanoPng(b);
  } else if (esJpeg(b)) {
    if (const auto c = leerCabeceraJpeg(b)) t = ImageSize{c->ancho, c->alto};
  } else if ((b.starts_with("GIF87a") || b.starts_with("GIF89a")) && b.size() >= 10) {
    t = ImageSize{static_cast<int>(le(b, 6, 2)), static_cast<int>(le(b, 8, 2))};
  } else if (b.starts_with("BM") && b.size() >= 26) {
    const auto alto = static_cast<std::int32_t>(le(b, 22, 4));  // negative: stored top-down
    const auto ancho = static_cast<std::int32_t>(le(b, 18, 4));
    if (alto != INT32_MIN && ancho > 0) t = ImageSize{ancho, alto < 0 ? -alto : alto};
  }
  if (t && (t->width <= 0 || t->height <= 0)) return std::nullopt;
  return t;
}

std::optional<std::string> bytesDataUrl(std::string_view dataUrl) {
  if (dataUrl.size() > kMaxBytesDataUrl) return std::nullopt;
  if (!empiezaSinMayusculas(dataUrl, "data:")) {
    auto b = base64(dataUrl);
    if (!b || b->empty()) return std::nullopt;
    return b;
  }
  const auto coma = dataUrl.find(',');
  if (coma == std::string_view::npos) return std::nullopt;
  const std::string_view cabecera = dataUrl.substr(0, coma);
  const std::string_view cuerpo = dataUrl.substr(coma + 1);
  std::string cab;
  for (char c : cabecera) cab += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::optional<std::string> bytes =
      cab.ends_with(";base64") ? base64(cuerpo) : std::optional<std::string>(porcentaje(cuerpo));
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes;
}

namespace {

std::optional<Imagen> prepararImagen(std::string_view dataUrl) {
  auto bytes = bytesDataUrl(dataUrl);
  if (!bytes) return std::nullopt;
  if (esPng(*bytes)) return png(*bytes);
  if (esJpeg(*bytes)) return jpeg(std::move(*bytes));
  return std::nullopt;
}

// The same logo and signature go into document after document while a
// screen is open, and decoding and recompressing a PNG costs several times
// the rest of the page: the last few prepared images are kept.
class ImagenesRecientes {
 public:
  std::optional<Imagen> buscar(std::string_view dataUrl) {
    const std::lock_guard<std::mutex> cerrojo(mutex_);
    for (auto it = lista_.begin(); it != lista_.end(); ++it) {
      if (it->dataUrl != dataUrl) continue;
      // The most recent first.
      std::rotate(lista_.begin(), it, it + 1);
      return lista_.front().imagen;
    }
    return std::nullopt;
  }
  void guardar(std::string_view dataUrl, const Imagen& imagen) {
    if (dataUrl.size() > kMaxBytesGuardada) return;
    const std::lock_guard<std::mutex> cerrojo(mutex_);
    if (lista_.size() == kCuantas) lista_.pop_back();
    lista_.insert(lista_.begin(), {std::string(dataUrl), imagen});
  }

 private:
  static constexpr std::size_t kCuantas = 4;
  static constexpr std::size_t kMaxBytesGuardada = 2u << 20;
  struct Guardada {
    std::string dataUrl;
    Imagen imagen;
  };
  std::mutex mutex_;
  std::vector<Guardada> lista_;
};

ImagenesRecientes& recientes() {
  static ImagenesRecientes r;
  return r;
}

}  // namespace

std::optional<Imagen> leerImagen(std::string_view dataUrl) {
  if (auto guardada = recientes().buscar(dataUrl)) return guardada;
  auto imagen = prepararImagen(dataUrl);
  if (imagen) recientes().guardar(dataUrl, *imagen);
  return imagen;
}

}  // namespace ventola::pdf::detail

namespace ventola::pdf {

std::optional<ImageSize> imageSize(std::string_view dataUrl) {
  const auto bytes = detail::bytesDataUrl(dataUrl);
  if (!bytes) return std::nullopt;
  return detail::tamanoPorCabecera(*bytes);
}

}  // namespace ventola::pdf
