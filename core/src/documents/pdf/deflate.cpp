// A fast zlib encoder for image pixels: greedy LZ77 with one candidate per
// hash and the fixed Huffman codes. stb's encoder walks long hash chains and
// takes about 8 ms on the 115 kB of a transparent signature; this one takes a
// small fraction of that, for a few per cent more bytes on photographs and
// far fewer on the long runs of a drawn signature.

#include <array>
#include <cstdint>
#include <vector>

#include "internal.hpp"

namespace ventola::pdf::detail {

namespace {

constexpr std::array<std::uint16_t, 29> kBaseLargo{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                   15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                   67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kExtraLargo{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kBaseDistancia{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kExtraDistancia{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                       4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                       9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

constexpr std::size_t kVentana = 32768;
constexpr std::size_t kMinimo = 3, kMaximo = 258;
constexpr int kBitsHash = 15;

class Bits {
 public:
  explicit Bits(std::string& salida) : salida_(salida) {}
  // Values go in least significant bit first.
  void poner(std::uint32_t valor, int n) {
    acumulado_ |= static_cast<std::uint64_t>(valor) << usados_;
    usados_ += n;
    while (usados_ >= 8) {
      salida_ += static_cast<char>(acumulado_ & 0xFF);
      acumulado_ >>= 8;
      usados_ -= 8;
    }
  }
  // Huffman codes go in most significant bit first.
  void codigo(std::uint32_t codigo, int n) {
    std::uint32_t invertido = 0;
    for (int i = 0; i < n; ++i) invertido |= ((codigo >> i) & 1u) << (n - 1 - i);
    poner(invertido, n);
  }
  void cerrar() {
    if (usados_ > 0) poner(0, 8 - usados_);
  }

 private:
  std::string& salida_;
  std::uint64_t acumulado_ = 0;
  int usados_ = 0;
};

void literal(Bits& b, unsigned v) {
  if (v <= 143) {
    b.codigo(0x30 + v, 8);
  } else if (v <= 255) {
    b.codigo(0x190 + v - 144, 9);
  } else if (v <= 279) {
    b.codigo(v - 256, 7);
  } else {
    b.codigo(0xC0 + v - 280, 8);
  }
}

void coincidencia(Bits& b, std::size_t largo, std::size_t distancia) {
  std::size_t k = kBaseLargo.size() - 1;
  while (kBaseLargo[k] > largo) --k;
  literal(b, static_cast<unsigned>(257 + k));
  b.poner(static_cast<std::uint32_t>(largo - kBaseLargo[k]), kExtraLargo[k]);
  std::size_t d = kBaseDistancia.size() - 1;
  while (kBaseDistancia[d] > distancia) --d;
  b.codigo(static_cast<std::uint32_t>(d), 5);
  b.poner(static_cast<std::uint32_t>(distancia - kBaseDistancia[d]), kExtraDistancia[d]);
}

std::uint32_t hash3(const unsigned char* p) {
  const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
  return (v * 2654435761u) >> (32 - kBitsHash);
}

}  // namespace

std::string comprimirRapido(std::string_view datos) {
  std::string salida;
  salida.reserve(datos.size() / 4 + 64);
  salida += '\x78';
  salida += '\x01';
  Bits b(salida);
  b.poner(1, 1);  // the last block
  b.poner(1, 2);  // fixed Huffman codes
  const auto* p = reinterpret_cast<const unsigned char*>(datos.data());
  const std::size_t n = datos.size();
  std::vector<std::int64_t> ultima(std::size_t{1} << kBitsHash, -1);
  std::size_t i = 0;
  while (i < n) {
    std::size_t largo = 0, distancia = 0;
    if (i + kMinimo <= n) {
      const std::uint32_t h = hash3(p + i);
      const std::int64_t previa = ultima[h];
      ultima[h] = static_cast<std::int64_t>(i);
      if (previa >= 0 && i - static_cast<std::size_t>(previa) <= kVentana) {
        const std::size_t desde = static_cast<std::size_t>(previa);
        const std::size_t tope = std::min(kMaximo, n - i);
        while (largo < tope && p[desde + largo] == p[i + largo]) ++largo;
        distancia = i - desde;
      }
    }
    if (largo >= kMinimo) {
      coincidencia(b, largo, distancia);
      // Positions inside the match join the table, so runs keep matching.
      for (std::size_t k = i + 1; k < i + largo && k + kMinimo <= n; ++k) {
        ultima[hash3(p + k)] = static_cast<std::int64_t>(k);
      }
      i += largo;
    } else {
      literal(b, p[i]);
      ++i;
    }
  }
  literal(b, 256);  // end of block
  b.cerrar();
  std::uint32_t a = 1, s = 0;
  for (std::size_t k = 0; k < n; ++k) {
    a = (a + p[k]) % 65521;
    s = (s + a) % 65521;
  }
  const std::uint32_t adler = (s << 16) | a;
  for (int k = 24; k >= 0; k -= 8) salida += static_cast<char>((adler >> k) & 0xFF);
  return salida;
}

}  // namespace ventola::pdf::detail
