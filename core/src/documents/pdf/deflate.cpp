// A fast zlib encoder for image pixels: greedy LZ77 with one candidate per
// hash and the fixed Huffman codes. stb's encoder walks long hash chains and
// takes about 8 ms on the 115 kB of a transparent signature; this one takes a
// small fraction of that, for a few per cent more bytes on photographs and
// far fewer on the long runs of a drawn signature.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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
constexpr std::size_t kInsertarHasta = 16;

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
  void cerrar() {
    if (usados_ > 0) poner(0, 8 - usados_);
  }

 private:
  std::string& salida_;
  std::uint64_t acumulado_ = 0;
  int usados_ = 0;
};

// Huffman codes go in most significant bit first: stored reversed, ready for
// Bits::poner.
struct Codigo {
  std::uint16_t bits = 0;
  std::uint8_t largo = 0;
};

constexpr Codigo invertido(std::uint32_t codigo, int largo) {
  std::uint32_t r = 0;
  for (int i = 0; i < largo; ++i) r |= ((codigo >> i) & 1u) << (largo - 1 - i);
  return {static_cast<std::uint16_t>(r), static_cast<std::uint8_t>(largo)};
}

// The fixed literal/length codes (RFC 1951, 3.2.6).
constexpr std::array<Codigo, 288> kLiterales = [] {
  std::array<Codigo, 288> t{};
  for (unsigned v = 0; v < 288; ++v) {
    if (v <= 143) {
      t[v] = invertido(0x30 + v, 8);
    } else if (v <= 255) {
      t[v] = invertido(0x190 + v - 144, 9);
    } else if (v <= 279) {
      t[v] = invertido(v - 256, 7);
    } else {
      t[v] = invertido(0xC0 + v - 280, 8);
    }
  }
  return t;
}();

constexpr std::array<Codigo, 30> kDistancias = [] {
  std::array<Codigo, 30> t{};
  for (unsigned d = 0; d < 30; ++d) t[d] = invertido(d, 5);
  return t;
}();

void literal(Bits& b, unsigned v) { b.poner(kLiterales[v].bits, kLiterales[v].largo); }

void coincidencia(Bits& b, std::size_t largo, std::size_t distancia) {
  std::size_t k = kBaseLargo.size() - 1;
  while (kBaseLargo[k] > largo) --k;
  literal(b, static_cast<unsigned>(257 + k));
  b.poner(static_cast<std::uint32_t>(largo - kBaseLargo[k]), kExtraLargo[k]);
  std::size_t d = kBaseDistancia.size() - 1;
  while (kBaseDistancia[d] > distancia) --d;
  b.poner(kDistancias[d].bits, kDistancias[d].largo);
  b.poner(static_cast<std::uint32_t>(distancia - kBaseDistancia[d]), kExtraDistancia[d]);
}

// How many bytes from `a` and `b` agree, up to `tope`: eight at a time.
std::size_t comunes(const unsigned char* a, const unsigned char* b, std::size_t tope) {
  std::size_t n = 0;
  while (n + 8 <= tope) {
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) break;
    n += 8;
  }
  while (n < tope && a[n] == b[n]) ++n;
  return n;
}

// zlib's checksum, with the modulo taken once per 5552 bytes: the most that
// can be summed before the sums could overflow 32 bits.
std::uint32_t adler32(const unsigned char* p, std::size_t n) {
  constexpr std::size_t kTramo = 5552;
  std::uint32_t a = 1, s = 0;
  while (n > 0) {
    const std::size_t tramo = std::min(n, kTramo);
    std::size_t k = 0;
    // Sixteen bytes at a time: a byte enters s once for every sum from its
    // own on, so each is weighted by that count, which breaks the chain of
    // dependent additions. kTramo is a multiple of 16.
    for (; k + 16 <= tramo; k += 16) {
      std::uint32_t suma = 0, pesada = 0;
      for (std::uint32_t j = 0; j < 16; ++j) {
        suma += p[k + j];
        pesada += (16 - j) * p[k + j];
      }
      s += 16 * a + pesada;
      a += suma;
    }
    for (; k < tramo; ++k) {
      a += p[k];
      s += a;
    }
    a %= 65521;
    s %= 65521;
    p += tramo;
    n -= tramo;
  }
  return (s << 16) | a;
}

std::uint32_t hash3(const unsigned char* p) {
  const std::uint32_t v = p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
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
  // Each hash's latest position, plus one (0: none); inputs stay far below
  // 4 GB (kMaxPixeles).
  std::vector<std::uint32_t> ultima(std::size_t{1} << kBitsHash, 0);
  std::size_t i = 0;
  while (i < n) {
    std::size_t largo = 0, distancia = 0;
    if (i + kMinimo <= n) {
      const std::uint32_t h = hash3(p + i);
      const std::size_t previa = ultima[h];
      ultima[h] = static_cast<std::uint32_t>(i + 1);
      if (previa > 0 && i - (previa - 1) <= kVentana) {
        const std::size_t desde = previa - 1;
        largo = comunes(p + desde, p + i, std::min(kMaximo, n - i));
        distancia = i - desde;
      }
    }
    if (largo >= kMinimo) {
      coincidencia(b, largo, distancia);
      // Positions inside a short match join the table, so what follows can
      // match them; a long one (a run, a repeated row) adds its last only,
      // as zlib's fastest level does.
      const std::size_t desdeK = largo <= kInsertarHasta ? i + 1 : i + largo - 1;
      for (std::size_t k = desdeK; k < i + largo && k + kMinimo <= n; ++k) {
        ultima[hash3(p + k)] = static_cast<std::uint32_t>(k + 1);
      }
      i += largo;
    } else {
      literal(b, p[i]);
      ++i;
    }
  }
  literal(b, 256);  // end of block
  b.cerrar();
  const std::uint32_t adler = adler32(p, n);
  for (int k = 24; k >= 0; k -= 8) salida += static_cast<char>((adler >> k) & 0xFF);
  return salida;
}

}  // namespace ventola::pdf::detail
