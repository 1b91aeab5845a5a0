// Any text typed or pasted into the identification field, in either mode: the
// field keeps only digits, at most the mode's length; a number is valid
// exactly when its digits make a valid cédula or RUC; every text the screen
// shows is well-formed UTF-8; a modulus-11 digit, when there is one, makes
// the weighted sum a multiple of 11.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comprobar.hpp"
#include "ventola/calc/validador.hpp"

namespace {

using ventola::fuzz::exigir;
using ventola::fuzz::utf8Valido;

bool soloDigitos(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);

  std::string digitos;
  for (char c : texto) {
    if (c >= '0' && c <= '9') digitos += c;
  }

  for (const auto modo : {ventola::ModoIdentificacion::cedula, ventola::ModoIdentificacion::ruc}) {
    const std::size_t longitud = ventola::longitudEsperada(modo);
    const std::string limpio = ventola::limpiarNumero(texto, modo);
    exigir(soloDigitos(limpio) && limpio == digitos.substr(0, longitud));
    exigir(ventola::limpiarNumero(limpio, modo) == limpio);

    const ventola::Validacion v = ventola::validarIdentificacion(modo, texto);
    const ventola::Validacion w = ventola::validarIdentificacion(modo, digitos);
    exigir(v.valido == w.valido && v.veredicto == w.veredicto && v.explicacion == w.explicacion &&
           v.provincia == w.provincia && v.tipo == w.tipo);
    const bool esperado = digitos.size() == longitud && (modo == ventola::ModoIdentificacion::ruc
                                                             ? ventola::rucValido(digitos)
                                                             : ventola::cedulaValida(digitos));
    exigir(v.valido == esperado);
    exigir(v.veredicto.empty() == (digitos.size() < longitud));
    exigir(utf8Valido(v.veredicto) && utf8Valido(v.provincia) && utf8Valido(v.tipo));
    for (const auto& linea : v.explicacion) exigir(!linea.texto.empty() && utf8Valido(linea.texto));
    (void)ventola::escribirJson(ventola::validacionJson(v));
  }

  // The input as a modulus-11 check: coefficients as the boundary reads them
  // from the first bytes, weighing the digits that follow.
  if (largo > 0) {
    const std::size_t cuantos = datos[0] % 14;
    ventola::Json lista = ventola::Json::array();
    for (std::size_t i = 1; i <= cuantos && i < largo; ++i) {
      lista.push_back(static_cast<std::int8_t>(datos[i]) * 1e6 + datos[i]);
    }
    const std::vector<int> coeficientes = ventola::leerCoeficientes(lista);
    const std::string_view resto = texto.substr(std::min(largo, cuantos + 1));
    if (const auto d = ventola::digitoMod11(resto, coeficientes)) {
      exigir(*d >= 0 && *d <= 9);
      std::int64_t suma = *d;
      for (std::size_t i = 0; i < coeficientes.size(); ++i) {
        suma += static_cast<std::int64_t>(resto[i] - '0') * coeficientes[i];
      }
      exigir(suma % 11 == 0);
    }
  }
  return 0;
}
