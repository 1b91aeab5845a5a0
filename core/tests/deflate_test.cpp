// The fast image encoder must give back every byte through a standard
// decoder, whatever the pixels look like, and end with the checksum that
// zlib-based readers verify (stb's decoder does not).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "documents/pdf/internal.hpp"

namespace ventola::pdf::detail {
namespace {

std::string azar(std::size_t n, std::uint32_t semilla) {
  std::string s(n, '\0');
  for (char& c : s) {
    semilla = semilla * 1664525u + 1013904223u;
    c = static_cast<char>(semilla >> 24);
  }
  return s;
}

// Adler-32 as RFC 1950 defines it, one byte at a time.
std::uint32_t adlerPorDefinicion(const std::string& datos) {
  std::uint32_t a = 1, b = 0;
  for (const char c : datos) {
    a = (a + static_cast<unsigned char>(c)) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

TEST(deflate_test, every_input_comes_back_whole) {
  std::string firma(320 * 120, '\0');  // a transparent pad with one stroke
  for (std::size_t i = 5000; i < 9000; i += 3) firma[i] = '\xFF';
  std::string rayas;
  for (int i = 0; i < 100000; ++i) rayas += static_cast<char>((i / 3 + i / 960) % 8 < 4 ? 40 : 230);
  std::string todos;
  for (int r = 0; r < 300; ++r) {
    for (int b = 0; b < 256; ++b) todos += static_cast<char>((b * 7 + r) & 0xFF);
  }
  std::string cerosYMaximos;  // the checksum skips the zeros sixteen at a time
  for (int i = 0; i < 5552 * 3 + 40; ++i) cerosYMaximos += (i / 16) % 2 ? '\xFF' : '\0';
  // A block that repeats exactly at the window's far end, and just past it.
  const std::string bloque = azar(1000, 7);
  const std::string lejos = bloque + azar(32768 - 1000, 9) + bloque + azar(1, 3) + bloque;
  const struct {
    std::string nombre, datos;
    double proporcionMaxima;  // compressed size over input size
  } casos[] = {
      {"vacio", "", 10},
      {"un_byte", "a", 20},
      {"dos_bytes", "ab", 20},
      {"ceros", std::string(320 * 120 * 3, '\0'), 0.01},
      {"firma", firma, 0.1},
      {"rayas", rayas, 0.3},
      {"azar", azar(100000, 1), 1.2},
      {"todos_los_bytes", todos, 0.2},
      {"ventana", lejos, 1.2},
      {"corrida_larga", std::string(1000000, 'x') + "fin", 0.01},
      // The largest sums the checksum can reach between two reductions, and past them.
      {"maximos", std::string(5552 * 3 + 17, '\xFF'), 0.01},
      {"ceros_y_maximos", cerosYMaximos, 0.3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string z = comprimirRapido(c.datos);
    const auto vuelta = descomprimir(z);
    ASSERT_TRUE(vuelta.has_value());
    EXPECT_EQ(*vuelta, c.datos);
    ASSERT_GE(z.size(), 6u);
    std::uint32_t adler = 0;
    for (std::size_t k = z.size() - 4; k < z.size(); ++k)
      adler = adler << 8 | static_cast<unsigned char>(z[k]);
    EXPECT_EQ(adler, adlerPorDefinicion(c.datos));
    if (!c.datos.empty()) {
      EXPECT_LE(static_cast<double>(z.size()),
                c.proporcionMaxima * static_cast<double>(c.datos.size()) + 16);
    }
  }
}

}  // namespace
}  // namespace ventola::pdf::detail
