/*
 * Checks cédula and RUC numbers by length, province, third digit and check digit, and explains the
 * result line by line. cedulaValida and rucValido are strict about the text they get, while
 * validarIdentificacion first drops whatever is not a digit and also accepts a number still being
 * typed. Its explanation grows with the digits present, and the verdict waits for the full length.
 */
#include "ventola/calc/validador.hpp"

#include <array>
#include <cstdint>

namespace ventola {

namespace {

// The position is the province code minus one, so the order must not change: Pichincha, code 17,
// sits at index 16.
constexpr std::array<std::string_view, 24> kProvincias{
    "Azuay",
    "Bolívar",
    "Cañar",
    "Carchi",
    "Cotopaxi",
    "Chimborazo",
    "El Oro",
    "Esmeraldas",
    "Guayas",
    "Imbabura",
    "Loja",
    "Los Ríos",
    "Manabí",
    "Morona Santiago",
    "Napo",
    "Pastaza",
    "Pichincha",
    "Tungurahua",
    "Zamora Chinchipe",
    "Galápagos",
    "Sucumbíos",
    "Orellana",
    "Santo Domingo de los Tsáchilas",
    "Santa Elena",
};

// The number of weights also sets how many leading digits enter the sum. Eight here leave the
// ninth digit as the check digit; the nine below leave the tenth.
constexpr std::array<int, 8> kCoeficientesPublica{3, 2, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 9> kCoeficientesPrivada{4, 3, 2, 7, 6, 5, 4, 3, 2};

bool esDigito(char c) { return c >= '0' && c <= '9'; }

bool soloDigitos(std::string_view s) {
  for (char c : s) {
    if (!esDigito(c)) return false;
  }
  return true;
}

int valor(char c) { return c - '0'; }

bool tieneProvincia(std::string_view numero) {
  // The size test matters because nombreProvincia also answers for a single digit.
  return numero.size() >= 2 && !nombreProvincia(numero).empty();
}

// An empty result from digitoMod11 matches no digit, so the number is refused.
bool coincide(std::optional<int> digito, char c) { return digito && *digito == valor(c); }

}  // namespace

std::size_t longitudEsperada(ModoIdentificacion modo) {
  return modo == ModoIdentificacion::ruc ? 13 : 10;
}

std::string limpiarNumero(std::string_view texto, ModoIdentificacion modo) {
  const std::size_t longitud = longitudEsperada(modo);
  std::string digitos;
  for (char c : texto) {
    // Digits past the expected length are dropped here, whereas validarIdentificacion keeps them
    // and so can refuse a number that is too long.
    if (digitos.size() == longitud) break;
    if (esDigito(c)) digitos += c;
  }
  return digitos;
}

std::string_view nombreProvincia(std::string_view numero) {
  if (numero.empty() || !esDigito(numero[0])) return {};
  int codigo = valor(numero[0]);
  // A lone digit is read as a code by itself: "1" gives Azuay until "17" turns it into Pichincha.
  // "0" gives no name.
  if (numero.size() >= 2 && esDigito(numero[1])) codigo = codigo * 10 + valor(numero[1]);
  if (codigo < 1 || codigo > 24) return {};
  return kProvincias[static_cast<std::size_t>(codigo - 1)];
}

std::string_view claseTercerDigito(char digito) {
  if (digito >= '0' && digito <= '5') return "Persona natural";
  if (digito == '6') return "Sociedad pública";
  if (digito == '9') return "Sociedad privada o extranjera";
  return "No reconocido";
}

std::optional<int> digitoMod11(std::string_view digitos, std::span<const int> coeficientes) {
  // Digits beyond the weights are ignored, so callers can pass a whole RUC.
  if (digitos.size() < coeficientes.size()) return std::nullopt;
  std::int64_t suma = 0;
  for (std::size_t i = 0; i < coeficientes.size(); ++i) {
    if (!esDigito(digitos[i])) return std::nullopt;
    suma += static_cast<std::int64_t>(valor(digitos[i])) * coeficientes[i];
  }
  // Remainder taken in [0, 10] even for negative coefficients.
  const auto r = 11 - static_cast<int>((suma % 11 + 11) % 11);
  // A sum of 40 leaves remainder 7 and gives 4. Remainder 0 gives 11, which is written as 0;
  // remainder 1 gives 10, which no single digit can hold.
  if (r == 11) return 0;
  if (r == 10) return std::nullopt;
  return r;
}

bool cedulaValida(std::string_view numero) {
  if (numero.size() != 10 || !soloDigitos(numero) || !tieneProvincia(numero) || numero[2] > '5') {
    return false;
  }
  int suma = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    int producto = valor(numero[i]) * (i % 2 == 0 ? 2 : 1);
    // Taking 9 away equals adding the two digits of the product: 8 doubles to 16, which counts as
    // 7, or 1 + 6.
    if (producto > 9) producto -= 9;
    suma += producto;
  }
  // A sum of 37 needs a 3. The outer remainder turns the 10 from a sum such as 40 into 0.
  return (10 - suma % 10) % 10 == valor(numero[9]);
}

bool rucValido(std::string_view numero) {
  if (numero.size() != 13 || !soloDigitos(numero) || !tieneProvincia(numero)) return false;
  const char tercero = numero[2];
  // The third digit picks the layout: up to 5, a cédula plus "001"; 6, check digit at index 8 and
  // a four-digit suffix; 9, check digit at index 9 and a three-digit suffix. 7 and 8 match no
  // branch and are refused.
  if (tercero <= '5') {
    return cedulaValida(numero.substr(0, 10)) && numero.substr(10) == "001";
  }
  if (tercero == '6') {
    return coincide(digitoMod11(numero, kCoeficientesPublica), numero[8]) &&
           numero.substr(9) == "0001";
  }
  if (tercero == '9') {
    return coincide(digitoMod11(numero, kCoeficientesPrivada), numero[9]) &&
           numero.substr(10) == "001";
  }
  return false;
}

Validacion validarIdentificacion(ModoIdentificacion modo, std::string_view numero) {
  std::string n;
  for (char c : numero) {
    if (esDigito(c)) n += c;
  }
  const bool ruc = modo == ModoIdentificacion::ruc;
  const std::size_t longitud = longitudEsperada(modo);
  Validacion v;
  v.provincia = nombreProvincia(n);
  if (n.size() >= 3) v.tipo = claseTercerDigito(n[2]);

  if (n.size() >= 2) {
    const std::string digitos12 = n.substr(0, 2);
    v.explicacion.push_back(
        v.provincia.empty()
            ? LineaExplicacion{false, "Dígitos 1-2 (" + digitos12 +
                                          "): no corresponde a una provincia (01-24)"}
            : LineaExplicacion{true,
                               "Dígitos 1-2 (" + digitos12 + "): provincia de " + v.provincia});
  }
  if (n.size() >= 3) {
    const std::string digito3(1, n[2]);
    if (ruc) {
      v.explicacion.push_back({v.tipo != "No reconocido", "Dígito 3 (" + digito3 + "): " + v.tipo});
    } else if (n[2] <= '5') {
      v.explicacion.push_back({true, "Dígito 3 (" + digito3 + "): persona natural"});
    } else {
      v.explicacion.push_back(
          {false, "Dígito 3 (" + digito3 + "): no válido para cédula (debe ser 0-5)"});
    }
  }
  if (ruc && n.size() >= longitud) {
    // A public body's suffix has four digits; only its last three are the establishment.
    const std::string terminacion = n.substr(n.size() - (n[2] == '6' ? 4 : 3));
    // Index 10 holds the last three digits in both layouts. The extra leading zero of a public
    // body's suffix is left to rucValido.
    const bool correcto = n.size() == longitud && n.compare(10, 3, "001") == 0;
    v.explicacion.push_back({correcto, "Termina en " + terminacion + ": establecimiento " +
                                           (correcto ? "correcto" : "inesperado")});
  }
  // A number that is too long also enters here and gets a negative verdict, because both checks
  // demand the exact length.
  if (n.size() >= longitud) {
    v.valido = ruc ? rucValido(n) : cedulaValida(n);
    v.explicacion.push_back(
        {v.valido, v.valido ? "Dígito verificador: correcto" : "Dígito verificador: incorrecto"});
    v.veredicto = ruc ? (v.valido ? "RUC válido" : "RUC no válido")
                      : (v.valido ? "Cédula válida" : "Cédula no válida");
  }
  return v;
}

}  // namespace ventola
