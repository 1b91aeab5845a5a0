#include "ventola/calc/validador.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ventola/json.hpp"

namespace ventola {
namespace {

using enum ModoIdentificacion;
using Lineas = std::vector<LineaExplicacion>;

constexpr std::array<int, 8> kPublica{3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 9> kPrivada{4, 3, 2, 7, 6, 5, 4, 3, 2};

TEST(validador_test, cedula_check) {
  const struct {
    std::string numero;
    bool valida;
  } casos[] = {
      // 2 4 5 0 1 2 3 4 5 × 2 1 2 1 2 1 2 1 2 → 4 4 1 0 2 2 6 4 1 (10 → 1), sum 24, (10 − 4) mod 10
      // = 6
      {"2450123456", true},
      // 1 7 1 2 3 4 5 6 7 → 2 7 2 2 6 4 1 6 5, sum 35 → 5 (Pichincha)
      {"1712345675", true},
      // 0 9 2 6 6 8 7 8 5 → 0 9 4 6 3 8 5 8 1, sum 44 → 6 (Guayas, leading zero)
      {"0926687856", true},
      {"1712345674", false},  // wrong check digit
      {"1712345670", false},
      // Check digits right, provinces wrong: 00 (sum 26 → 4), 25 (35 → 5), 30 (32 → 8).
      {"0012345674", false},
      {"2512345675", false},
      {"3012345678", false},
      // 1 7 6 5 4 3 2 1 0 → 2 7 3 5 8 3 4 1 0, sum 33 → 7: right digit, but a third digit of 6
      {"1765432107", false},
      {"171234567", false},    // 9 digits
      {"17123456750", false},  // 11 digits
      {"", false},
      {"17123456-5", false},
      {"１712345675", false},  // a full-width digit is not a decimal digit
  };
  for (const auto& c : casos) EXPECT_EQ(cedulaValida(c.numero), c.valida) << c.numero;
}

TEST(validador_test, modulus_eleven_check_digit) {
  const struct {
    std::string digitos;
    bool privada;
    std::optional<int> esperado;
  } casos[] = {
      // 2 4 6 0 0 0 1 2 × 3 2 7 6 5 4 3 2 → 6 8 42 0 0 0 3 4, sum 63, 63 mod 11 = 8, r = 3
      {"24600012", false, 3},
      // 3 14 42 0 0 0 3 10, sum 72, mod 11 = 6, r = 5
      {"17600015", false, 5},
      // 2 4 9 0 1 2 3 4 5 × 4 3 2 7 6 5 4 3 2 → sum 88, mod 11 = 0, r = 11 → 0
      {"249012345", true, 0},
      // sum 78, mod 11 = 1, r = 10: no check digit exists
      {"249012306", true, std::nullopt},
      // 4 21 18 0 0 5 8 9 8, sum 73, mod 11 = 7, r = 4
      {"179001234", true, 4},
      // Only the leading digits count.
      {"1790012344001", true, 4},
      {"17900123", true, std::nullopt},  // fewer digits than coefficients
      {"1790a1234", true, std::nullopt},
      {"", false, std::nullopt},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.privada ? digitoMod11(c.digitos, kPrivada) : digitoMod11(c.digitos, kPublica),
              c.esperado)
        << c.digitos;
  }
  // Negative coefficients still give a remainder in 0–10: sum −5 ≡ 6, r = 5.
  const std::array<int, 1> negativo{-1};
  EXPECT_EQ(digitoMod11("5", negativo), 5);
  EXPECT_EQ(digitoMod11("123", std::span<const int>()), 0);  // sum 0, r = 11
}

TEST(validador_test, ruc_check_by_taxpayer_class) {
  const struct {
    std::string numero;
    bool valido;
  } casos[] = {
      // Natural persons: a valid cédula and "001".
      {"2450123456001", true},
      {"1712345675001", true},
      {"0926687856001", true},
      {"1712345675002", false},  // establishment 002
      {"1712345674001", false},  // the cédula's check digit is wrong
      {"1712345675000", false},
      // Public bodies: digit 9 by modulus 11 over digits 1–8, then "0001".
      {"2460001230001", true},   // r = 3
      {"1760001550001", true},   // r = 5
      {"2460001231001", false},  // suffix 1001
      {"2460001240001", false},  // digit 9 is 4, not 3
      // Private or foreign companies: digit 10 by modulus 11 over digits 1–9, then "001".
      {"2490123450001", true},  // remainder 0 gives check digit 0
      {"1790012344001", true},  // r = 4
      {"1790012345001", false},
      {"1790012344002", false},
      // No RUC that starts 249012306 is valid: r = 10.
      {"2490123060001", false},
      {"2490123061001", false},
      {"2490123069001", false},
      // Third digit 7 or 8: never valid.
      {"1770012344001", false},
      {"1780012344001", false},
      // Provinces 00, 25 and 30.
      {"0090012344001", false},
      {"2590012344001", false},
      {"3012345678001", false},
      // Lengths.
      {"171234567500", false},
      {"17123456750011", false},
      {"2450123456", false},
      {"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(rucValido(c.numero), c.valido) << c.numero;
}

TEST(validador_test, province_and_class_names) {
  const struct {
    std::string numero;
    std::string_view provincia;
  } provincias[] = {
      {"", ""},
      {"1", "Azuay"},  // a lone digit is the code so far
      {"0", ""},
      {"09", "Guayas"},
      {"01", "Azuay"},
      {"10", "Imbabura"},
      {"12", "Los Ríos"},
      {"17", "Pichincha"},
      {"20", "Galápagos"},
      {"23", "Santo Domingo de los Tsáchilas"},
      {"24", "Santa Elena"},
      {"00", ""},
      {"25", ""},
      {"30", ""},
      {"99", ""},
      {"x1", ""},
  };
  for (const auto& c : provincias) EXPECT_EQ(nombreProvincia(c.numero), c.provincia) << c.numero;

  const struct {
    char digito;
    std::string_view clase;
  } clases[] = {
      {'0', "Persona natural"}, {'5', "Persona natural"}, {'6', "Sociedad pública"},
      {'7', "No reconocido"},   {'8', "No reconocido"},   {'9', "Sociedad privada o extranjera"},
      {'x', "No reconocido"},
  };
  for (const auto& c : clases) EXPECT_EQ(claseTercerDigito(c.digito), c.clase) << c.digito;
}

TEST(validador_test, field_keeps_only_digits_up_to_the_length) {
  const struct {
    std::string texto;
    ModoIdentificacion modo;
    std::string esperado;
  } casos[] = {
      {"1712345675", cedula, "1712345675"},
      {"17-1234567-5", cedula, "1712345675"},
      {" 171 234 5675 ", cedula, "1712345675"},
      {"171234567512", cedula, "1712345675"},  // cut at 10 after cleaning
      {"1712345675-001", ruc, "1712345675001"},
      {"1712345675001999", ruc, "1712345675001"},
      {"RUC: 0926687856001", ruc, "0926687856001"},
      {"abc", cedula, ""},
      {"", ruc, ""},
      {"\xEF\xBC\x91\xC3\xA9\xFF"
       "5",
       cedula, "5"},  // full-width 1, é, a stray byte
  };
  for (const auto& c : casos) EXPECT_EQ(limpiarNumero(c.texto, c.modo), c.esperado) << c.texto;
  EXPECT_EQ(longitudEsperada(cedula), 10u);
  EXPECT_EQ(longitudEsperada(ruc), 13u);
}

// The explanation as the user types a cédula digit by digit.
TEST(validador_test, cedula_explained_as_typed) {
  const struct {
    std::string numero;
    Lineas lineas;
    std::string veredicto;
  } casos[] = {
      {"", {}, ""},
      {"2", {}, ""},
      {"24", {{true, "Dígitos 1-2 (24): provincia de Santa Elena"}}, ""},
      {"245",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): persona natural"}},
       ""},
      {"245012345",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): persona natural"}},
       ""},
      {"2450123456",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): persona natural"},
        {true, "Dígito verificador: correcto"}},
       "Cédula válida"},
      {"2450123457",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): persona natural"},
        {false, "Dígito verificador: incorrecto"}},
       "Cédula no válida"},
      // Right check digit, no province: the whole check fails.
      {"3012345678",
       {{false, "Dígitos 1-2 (30): no corresponde a una provincia (01-24)"},
        {true, "Dígito 3 (1): persona natural"},
        {false, "Dígito verificador: incorrecto"}},
       "Cédula no válida"},
      {"00", {{false, "Dígitos 1-2 (00): no corresponde a una provincia (01-24)"}}, ""},
      {"25", {{false, "Dígitos 1-2 (25): no corresponde a una provincia (01-24)"}}, ""},
      {"176",
       {{true, "Dígitos 1-2 (17): provincia de Pichincha"},
        {false, "Dígito 3 (6): no válido para cédula (debe ser 0-5)"}},
       ""},
      // Separators are dropped before anything is explained.
      {"24-50",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): persona natural"}},
       ""},
      // Too long is never a valid cédula.
      {"24501234560",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): persona natural"},
        {false, "Dígito verificador: incorrecto"}},
       "Cédula no válida"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    const Validacion v = validarIdentificacion(cedula, c.numero);
    EXPECT_EQ(v.explicacion, c.lineas);
    EXPECT_EQ(v.veredicto, c.veredicto);
    EXPECT_EQ(v.valido, c.veredicto == "Cédula válida");
  }
}

TEST(validador_test, ruc_explained) {
  const struct {
    std::string numero;
    Lineas lineas;
    std::string veredicto;
  } casos[] = {
      {"2450123456001",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): Persona natural"},
        {true, "Termina en 001: establecimiento correcto"},
        {true, "Dígito verificador: correcto"}},
       "RUC válido"},
      {"2450123456002",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): Persona natural"},
        {false, "Termina en 002: establecimiento inesperado"},
        {false, "Dígito verificador: incorrecto"}},
       "RUC no válido"},
      {"2460001230001",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (6): Sociedad pública"},
        {true, "Termina en 0001: establecimiento correcto"},
        {true, "Dígito verificador: correcto"}},
       "RUC válido"},
      // A public body's suffix must be 0001; 1001 passes the establishment line only.
      {"2460001231001",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (6): Sociedad pública"},
        {true, "Termina en 1001: establecimiento correcto"},
        {false, "Dígito verificador: incorrecto"}},
       "RUC no válido"},
      {"2490123450001",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (9): Sociedad privada o extranjera"},
        {true, "Termina en 001: establecimiento correcto"},
        {true, "Dígito verificador: correcto"}},
       "RUC válido"},
      {"1770012344001",
       {{true, "Dígitos 1-2 (17): provincia de Pichincha"},
        {false, "Dígito 3 (7): No reconocido"},
        {true, "Termina en 001: establecimiento correcto"},
        {false, "Dígito verificador: incorrecto"}},
       "RUC no válido"},
      {"178",
       {{true, "Dígitos 1-2 (17): provincia de Pichincha"}, {false, "Dígito 3 (8): No reconocido"}},
       ""},
      {"2590012344001",
       {{false, "Dígitos 1-2 (25): no corresponde a una provincia (01-24)"},
        {true, "Dígito 3 (9): Sociedad privada o extranjera"},
        {true, "Termina en 001: establecimiento correcto"},
        {false, "Dígito verificador: incorrecto"}},
       "RUC no válido"},
      // Twelve digits: not complete yet, so no suffix, check or verdict.
      {"245012345600",
       {{true, "Dígitos 1-2 (24): provincia de Santa Elena"},
        {true, "Dígito 3 (5): Persona natural"}},
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    const Validacion v = validarIdentificacion(ruc, c.numero);
    EXPECT_EQ(v.explicacion, c.lineas);
    EXPECT_EQ(v.veredicto, c.veredicto);
    EXPECT_EQ(v.valido, c.veredicto == "RUC válido");
  }
}

TEST(validador_test, card_shows_province_and_class) {
  const struct {
    ModoIdentificacion modo;
    std::string numero, provincia, tipo;
  } casos[] = {
      {cedula, "", "", ""},
      {cedula, "1", "Azuay", ""},  // no explanation line yet, but the card names the province
      {cedula, "17", "Pichincha", ""},
      {cedula, "176", "Pichincha", "Sociedad pública"},  // the card shows the class in both modes
      {ruc, "099", "Guayas", "Sociedad privada o extranjera"},
      {ruc, "307", "", "No reconocido"},
  };
  for (const auto& c : casos) {
    const Validacion v = validarIdentificacion(c.modo, c.numero);
    EXPECT_EQ(v.provincia, c.provincia) << c.numero;
    EXPECT_EQ(v.tipo, c.tipo) << c.numero;
  }
  EXPECT_TRUE(validarIdentificacion(cedula, "1").explicacion.empty());
}

TEST(validador_test, hostile_text_never_breaks_the_explanation) {
  const std::string textos[] = {
      std::string("\0\0\0", 3),
      std::string(100000, '9'),
      "\xC3",  // a UTF-8 sequence cut short
      "\xE2\x80\x8B"
      "17\xE2\x80\x8B"
      "12345675",
      std::string(5000, '-') + "2450123456",
  };
  for (const auto& t : textos) {
    for (ModoIdentificacion modo : {cedula, ruc}) {
      const Validacion v = validarIdentificacion(modo, t);
      // Every text stays valid UTF-8, so it can cross the boundary as JSON.
      EXPECT_NO_THROW((void)escribirJson(validacionJson(v)));
      EXPECT_LE(v.explicacion.size(), 5u);
    }
  }
  EXPECT_TRUE(validarIdentificacion(cedula, std::string(5000, '-') + "2450123456").valido);
  EXPECT_FALSE(validarIdentificacion(cedula, std::string(100000, '9')).valido);
}

TEST(validador_test, boundary_values) {
  EXPECT_EQ(leerModoIdentificacion(Json("ruc")), ruc);
  EXPECT_EQ(leerModoIdentificacion(Json("cedula")), cedula);
  EXPECT_EQ(leerModoIdentificacion(Json("RUC")), cedula);
  EXPECT_EQ(leerModoIdentificacion(Json(nullptr)), cedula);
  EXPECT_EQ(leerTextoNumero(Json("0926687856")), "0926687856");
  EXPECT_EQ(leerTextoNumero(Json(926687856)), "");
  EXPECT_EQ(leerTextoNumero(Json::array()), "");

  // Each coefficient's whole part modulo 11: the check digit depends on nothing else.
  const struct {
    Json valor;
    std::vector<int> esperado;
  } coeficientes[] = {
      {Json::array({3, 2, 7}), {3, 2, 7}},
      {Json::array({"4", 2.9, nullptr}), {4, 2, 0}},
      {Json::array({14, -25}), {3, -3}},
      {Json("3,2,7"), {}},
  };
  for (const auto& c : coeficientes) {
    EXPECT_EQ(leerCoeficientes(c.valor), c.esperado) << c.valor.dump();
  }
  // Huge and infinite values neither overflow nor stop the check.
  for (int k : leerCoeficientes(Json::array({1e300, -1e300, "1e999"}))) {
    EXPECT_TRUE(k > -11 && k < 11) << k;
  }
  EXPECT_EQ(
      digitoMod11("24600012", leerCoeficientes(Json::array({14, 13, 18, 17, 16, 15, 14, 13}))),
      3);  // the public-body coefficients plus 11 each: same sum modulo 11

  EXPECT_EQ(escribirJson(validacionJson(validarIdentificacion(cedula, "245"))),
            R"({"valido":false,"veredicto":"","explicacion":[)"
            R"({"ok":true,"texto":"Dígitos 1-2 (24): provincia de Santa Elena"},)"
            R"({"ok":true,"texto":"Dígito 3 (5): persona natural"}],)"
            R"("provincia":"Santa Elena","tipo":"Persona natural"})");
}

}  // namespace
}  // namespace ventola
