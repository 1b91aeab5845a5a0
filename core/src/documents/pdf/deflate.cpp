// A fast zlib encoder for image pixels: greedy LZ77 with one candidate per
// hash and the fixed Huffman codes. stb's encoder walks long hash chains and
// takes about 8 ms on the 115 kB of a transparent signature; this one takes a
// small fraction of that, for a few per cent more bytes on photographs and
// far fewer on the long runs of a drawn signature.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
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
  // Values go in least significant bit first, at most 32 at once; they leave
  // four bytes at a time.
  void poner(std::uint32_t valor, int n) {
    acumulado_ |= static_cast<std::uint64_t>(valor) << usados_;
    usados_ += n;
    if (usados_ >= 32) {
      const char bytes[4] = {static_cast<char>(acumulado_), static_cast<char>(acumulado_ >> 8),
                             static_cast<char>(acumulado_ >> 16),
                             static_cast<char>(acumulado_ >> 24)};
      salida_.append(bytes, 4);
      acumulado_ >>= 32;
      usados_ -= 32;
    }
  }
  void cerrar() {
    for (; usados_ > 0; usados_ -= 8) {
      salida_ += static_cast<char>(acumulado_ & 0xFF);
      acumulado_ >>= 8;
    }
    usados_ = 0;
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

// The length code of each match length (index: length - 3), and the distance
// code of each distance up to 256 (index: distance - 1) and of each longer
// one by its 128s (index: 256 + (distance - 1) / 128), as zlib looks them up.
constexpr std::array<std::uint8_t, kMaximo - kMinimo + 1> kCodigoLargo = [] {
  std::array<std::uint8_t, kMaximo - kMinimo + 1> t{};
  std::size_t k = 0;
  for (std::size_t l = kMinimo; l <= kMaximo; ++l) {
    while (k + 1 < kBaseLargo.size() && kBaseLargo[k + 1] <= l) ++k;
    t[l - kMinimo] = static_cast<std::uint8_t>(k);
  }
  return t;
}();

constexpr std::array<std::uint8_t, 512> kCodigoDistancia = [] {
  std::array<std::uint8_t, 512> t{};
  const auto codigo = [](std::size_t d) {
    std::size_t k = 0;
    while (k + 1 < kBaseDistancia.size() && kBaseDistancia[k + 1] <= d) ++k;
    return static_cast<std::uint8_t>(k);
  };
  for (std::size_t d = 1; d <= 256; ++d) t[d - 1] = codigo(d);
  for (std::size_t i = 2; i < 256; ++i) t[256 + i] = codigo(i * 128 + 1);
  return t;
}();

void coincidencia(Bits& b, std::size_t largo, std::size_t distancia) {
  const std::size_t k = kCodigoLargo[largo - kMinimo];
  literal(b, static_cast<unsigned>(257 + k));
  b.poner(static_cast<std::uint32_t>(largo - kBaseLargo[k]), kExtraLargo[k]);
  const std::size_t d = distancia <= 256 ? kCodigoDistancia[distancia - 1]
                                         : kCodigoDistancia[256 + ((distancia - 1) >> 7)];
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
    // dependent additions. kTramo is a multiple of 16. Filtered image rows
    // are mostly zeros, which leave a as it is and add it to s once each.
    for (; k + 16 <= tramo; k += 16) {
      std::uint64_t x = 0, y = 0;
      std::memcpy(&x, p + k, 8);
      std::memcpy(&y, p + k + 8, 8);
      if ((x | y) == 0) {
        s += 16 * a;
        continue;
      }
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

// Each hash's latest position, kept from call to call so no image pays for
// clearing 128 KB. A call stores positions past `base`; anything at or below
// it is an earlier call's and reads as none.
struct TablaHash {
  std::vector<std::uint32_t> ultima = std::vector<std::uint32_t>(std::size_t{1} << kBitsHash, 0);
  std::uint32_t base = 0;
};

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
  const auto* p = reinterpret_cast<const unsigned char*>(datos.data());
  const std::size_t n = datos.size();
  thread_local TablaHash tabla;
  // Inputs stay far below 4 GB (kMaxPixeles); the counter starts over when
  // another would run past 32 bits.
  if (n + 1 > std::numeric_limits<std::uint32_t>::max() - tabla.base) {
    std::fill(tabla.ultima.begin(), tabla.ultima.end(), 0);
    tabla.base = 0;
  }
  const std::uint32_t base = tabla.base;
  std::uint32_t* ultima = tabla.ultima.data();
  const auto marca = [base](std::size_t k) { return base + static_cast<std::uint32_t>(k) + 1; };
  {
    Bits b(salida);
    b.poner(1, 1);  // the last block
    b.poner(1, 2);  // fixed Huffman codes
    std::size_t i = 0;
    while (i < n) {
      std::size_t largo = 0, distancia = 0;
      if (i + kMinimo <= n) {
        const std::uint32_t h = hash3(p + i);
        const std::uint32_t previa = ultima[h];
        ultima[h] = marca(i);
        if (previa > base) {
          const std::size_t desde = previa - base - 1;
          if (i - desde <= kVentana) {
            largo = comunes(p + desde, p + i, std::min(kMaximo, n - i));
            distancia = i - desde;
          }
        }
      }
      if (largo >= kMinimo) {
        coincidencia(b, largo, distancia);
        // Positions inside a short match join the table, so what follows can
        // match them; a long one (a run, a repeated row) adds its last only,
        // as zlib's fastest level does.
        const std::size_t desdeK = largo <= kInsertarHasta ? i + 1 : i + largo - 1;
        for (std::size_t k = desdeK; k < i + largo && k + kMinimo <= n; ++k) {
          ultima[hash3(p + k)] = marca(k);
        }
        i += largo;
      } else {
        literal(b, p[i]);
        ++i;
      }
    }
    literal(b, 256);  // end of block
    b.cerrar();
  }
  tabla.base = marca(n);
  const std::uint32_t adler = adler32(p, n);
  for (int k = 24; k >= 0; k -= 8) salida += static_cast<char>((adler >> k) & 0xFF);
  return salida;
}

}  // namespace ventola::pdf::detail
