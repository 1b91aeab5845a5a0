// The stb implementations, compiled once and kept private to this file.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "internal.hpp"

namespace {

// stb's deflate keeps one small growing buffer per hash bucket, so a 2 kB
// content stream costs about a thousand malloc/realloc calls. A bump arena,
// dropped after each stream, makes them nearly free; large inputs (images)
// use the heap so the arena's copies on growth do not multiply their size.
class Arena {
 public:
  void* reservar(std::size_t n) {
    n = (n + 15) & ~std::size_t{15};
    while (actual_ < bloques_.size() && usado_ + n > bloques_[actual_].tamano) {
      ++actual_;
      usado_ = 0;
    }
    if (actual_ == bloques_.size()) {
      const std::size_t tamano = std::max(n, kBloque);
      // Not value-initialised: stb writes before it reads.
      bloques_.push_back({std::unique_ptr<unsigned char[]>(new unsigned char[tamano]), tamano});
      usado_ = 0;
    }
    void* p = bloques_[actual_].datos.get() + usado_;
    usado_ += n;
    return p;
  }
  // Keeps the blocks for the next stream.
  void vaciar() { actual_ = usado_ = 0; }

 private:
  struct Bloque {
    std::unique_ptr<unsigned char[]> datos;
    std::size_t tamano;
  };
  static constexpr std::size_t kBloque = 512u << 10;
  std::vector<Bloque> bloques_;
  std::size_t actual_ = 0, usado_ = 0;
};

thread_local Arena arena;
thread_local bool conArena = false;

void* stbMalloc(std::size_t n) { return conArena ? arena.reservar(n) : std::malloc(n); }

void* stbRealloc(void* p, std::size_t viejo, std::size_t nuevo) {
  if (!conArena) return std::realloc(p, nuevo);
  void* q = arena.reservar(nuevo);
  if (p != nullptr) std::memcpy(q, p, std::min(viejo, nuevo));
  return q;
}

void stbFree(void* p) {
  if (!conArena) std::free(p);
}

}  // namespace

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// PNG only: JPEG passes through untouched, and the JPEG, GIF and BMP size
// probes read their headers themselves (stb's JPEG header reader overflows
// on a Huffman table with more than 256 codes in Debian's version).
#define STBI_ONLY_PNG
#define STBI_MAX_DIMENSIONS (1 << 15)
#include <stb/stb_image.h>

#define STBIW_MALLOC(n) stbMalloc(n)
#define STBIW_REALLOC_SIZED(p, viejo, nuevo) stbRealloc(p, viejo, nuevo)
#define STBIW_FREE(p) stbFree(p)
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace ventola::pdf::detail {

namespace {

bool cabe(std::string_view bytes) {
  return !bytes.empty() && bytes.size() < static_cast<std::size_t>(INT32_MAX);
}

// stb grows its IDAT buffer to a chunk's declared length before it finds the
// bytes missing, so a forged length asks for gigabytes. A chunk that claims
// more than the file holds makes the image unreadable anyway: refuse it first.
bool trozosCaben(std::string_view b) {
  std::size_t i = 8;
  while (i + 8 <= b.size()) {
    const auto byte = [&](std::size_t k) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(b[k]));
    };
    const std::uint32_t largo = byte(i) << 24 | byte(i + 1) << 16 | byte(i + 2) << 8 | byte(i + 3);
    if (largo > b.size() - i - 8) return false;
    if (b.substr(i + 4, 4) == "IEND") return true;
    i += 12 + largo;
  }
  return true;
}

}  // namespace

std::optional<std::string> comprimir(std::string_view datos) {
  if (datos.size() >= static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  conArena = datos.size() < (1u << 20);
  int largo = 0;
  // stb takes a mutable pointer but only reads the input.
  auto* entrada = reinterpret_cast<unsigned char*>(const_cast<char*>(datos.data()));
  unsigned char* salida = stbi_zlib_compress(entrada, static_cast<int>(datos.size()), &largo, 6);
  std::optional<std::string> resultado;
  if (salida != nullptr) {
    resultado.emplace(reinterpret_cast<const char*>(salida), static_cast<std::size_t>(largo));
    STBIW_FREE(salida);
  }
  if (conArena) arena.vaciar();
  conArena = false;
  return resultado;
}

std::optional<std::string> descomprimir(std::string_view zlib,
                                        std::optional<std::size_t> esperado) {
  if (!cabe(zlib)) return std::nullopt;
  if (esperado) {
    // One byte of room past the end tells a longer stream from an exact one.
    if (*esperado >= static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    std::string resultado(*esperado + 1, '\0');
    const int escritos =
        stbi_zlib_decode_buffer(resultado.data(), static_cast<int>(resultado.size()), zlib.data(),
                                static_cast<int>(zlib.size()));
    if (escritos < 0 || static_cast<std::size_t>(escritos) != *esperado) return std::nullopt;
    resultado.pop_back();
    return resultado;
  }
  int largo = 0;
  char* salida = stbi_zlib_decode_malloc(zlib.data(), static_cast<int>(zlib.size()), &largo);
  if (salida == nullptr) return std::nullopt;
  std::string resultado(salida, static_cast<std::size_t>(largo));
  STBI_FREE(salida);
  return resultado;
}

std::optional<ImageSize> stbTamanoPng(std::string_view bytes) {
  if (!cabe(bytes)) return std::nullopt;
  int ancho = 0, alto = 0, canales = 0;
  const auto* p = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (stbi_info_from_memory(p, static_cast<int>(bytes.size()), &ancho, &alto, &canales) == 0) {
    return std::nullopt;
  }
  if (ancho <= 0 || alto <= 0) return std::nullopt;
  return ImageSize{ancho, alto};
}

std::optional<Pixeles> stbDecodificarPng(std::string_view bytes) {
  if (!cabe(bytes) || !trozosCaben(bytes)) return std::nullopt;
  const auto* p = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int largo = static_cast<int>(bytes.size());
  int ancho = 0, alto = 0, canales = 0;
  if (stbi_info_from_memory(p, largo, &ancho, &alto, &canales) == 0) return std::nullopt;
  if (ancho <= 0 || alto <= 0 || static_cast<std::int64_t>(ancho) * alto > kMaxPixeles) {
    return std::nullopt;
  }
  stbi_uc* pixeles = stbi_load_from_memory(p, largo, &ancho, &alto, &canales, 0);
  if (pixeles == nullptr) return std::nullopt;
  Pixeles salida{ancho, alto, canales, {}};
  salida.datos.assign(reinterpret_cast<const char*>(pixeles),
                      static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto) *
                          static_cast<std::size_t>(canales));
  stbi_image_free(pixeles);
  return salida;
}

}  // namespace ventola::pdf::detail
