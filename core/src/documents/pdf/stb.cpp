// The stb implementations, compiled once and kept private to this file.

#include <cstdlib>
#include <cstring>

#include "internal.hpp"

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
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#define STBI_MAX_DIMENSIONS (1 << 15)
#include <stb/stb_image.h>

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

}  // namespace

std::optional<std::string> comprimir(std::string_view datos) {
  if (datos.size() >= static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  int largo = 0;
  // stb takes a mutable pointer but only reads the input.
  auto* entrada = reinterpret_cast<unsigned char*>(const_cast<char*>(datos.data()));
  unsigned char* salida = stbi_zlib_compress(entrada, static_cast<int>(datos.size()), &largo, 6);
  if (salida == nullptr) return std::nullopt;
  std::string resultado(reinterpret_cast<const char*>(salida), static_cast<std::size_t>(largo));
  STBIW_FREE(salida);
  return resultado;
}

std::optional<ImageSize> stbTamano(std::string_view bytes) {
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
  if (!cabe(bytes)) return std::nullopt;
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
