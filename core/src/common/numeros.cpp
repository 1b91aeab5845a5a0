#include "ventola/numeros.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "ventola/texto.hpp"

namespace ventola {

namespace {

bool esDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// libc++ 14 (Emscripten) has no floating-point from_chars; its strtod runs
// in the fixed "C" locale there, so it is safe.
double valorNumeral(std::string_view numeral) {
  if (numeral.empty()) return 0;
  const bool negativo = numeral.front() == '-';
  if (numeral.front() == '+' || negativo) numeral.remove_prefix(1);
#if defined(_LIBCPP_VERSION)
  const std::string copia(numeral);
  const double valor = std::strtod(copia.c_str(), nullptr);
#else
  double valor = 0;
  const auto r = std::from_chars(numeral.data(), numeral.data() + numeral.size(), valor);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large becomes ∞ and too small 0, as JavaScript reads them.
    const auto e = numeral.find_first_of("eE");
    const bool exponenteNegativo =
        e != std::string_view::npos && e + 1 < numeral.size() && numeral[e + 1] == '-';
    const bool entero = numeral.find_first_of("123456789") < numeral.find('.');
    valor = (exponenteNegativo || !entero) ? 0.0 : std::numeric_limits<double>::infinity();
  }
#endif
  return negativo ? -valor : valor;
}

namespace {

struct Digitos {
  std::string cifras;  // shortest significant digits, no trailing zeros
  int n;               // value = 0.cifras × 10^n
};

// Rates and amounts have a few decimals: m / 10^k == x for a whole m of at
// most 15 digits makes m's digits the shortest that read back as x (no two
// decimals of 15 digits or fewer read as the same double), without the
// formatting and reading back below, which is slow where there is no to_chars.
std::optional<Digitos> digitosPocosDecimales(double x) {
  static constexpr std::array<double, 8> kPotencias{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
  for (int k = 0; k < static_cast<int>(kPotencias.size()); ++k) {
    const double p = kPotencias[static_cast<std::size_t>(k)];
    const double m = std::nearbyint(x * p);
    if (!(m < 1e15)) return std::nullopt;
    if (m == 0 || m / p != x) continue;
    auto entero = static_cast<std::uint64_t>(m);
    std::array<char, 20> buf{};
    int largo = 0;
    while (entero > 0) {
      buf[static_cast<std::size_t>(largo++)] = static_cast<char>('0' + entero % 10);
      entero /= 10;
    }
    std::string cifras(buf.rbegin() + (20 - largo), buf.rend());
    const int n = largo - k;
    while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
    return Digitos{std::move(cifras), n};
  }
  return std::nullopt;
}

Digitos digitosMasCortos(double x) {
  if (auto rapido = digitosPocosDecimales(x)) return std::move(*rapido);
  std::array<char, 64> buf{};
  int exponente = 0;
  std::string mantisa;
#if defined(_LIBCPP_VERSION)
  // No floating-point to_chars: take the first precision that reads back.
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(buf.data(), buf.size(), "%.*e", precision, x);
    if (std::strtod(buf.data(), nullptr) == x) break;
  }
  std::string_view texto(buf.data());
#else
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific);
  std::string_view texto(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
#endif
  const auto e = texto.find('e');
  for (char c : texto.substr(0, e)) {
    if (esDigito(c)) mantisa += c;
  }
  std::from_chars(texto.data() + e + (texto[e + 1] == '+' ? 2 : 1), texto.data() + texto.size(),
                  exponente);
  while (mantisa.size() > 1 && mantisa.back() == '0') mantisa.pop_back();
  return {mantisa, exponente + 1};
}

}  // namespace

double redondearCentavos(double x) {
  const double p = x * 100;
  // Beyond 1.8e306 the product overflows; such a double is whole already.
  if (std::isfinite(x) && !std::isfinite(p)) return x;
  double k = std::floor(p);
  if (p - k >= 0.5) k += 1;
  return k / 100;
}

bool montoPositivo(double x) { return std::isfinite(x) && redondearCentavos(x) > 0; }

bool montoEnRango(double x) { return std::isfinite(x) && std::fabs(x) <= kMontoMaximo; }

double leerNumero(double x) { return std::isnan(x) ? 0.0 : x; }

namespace {

bool soloDigitos(std::string_view s) {
  for (char c : s) {
    if (!esDigito(c)) return false;
  }
  return true;
}

// "1.150", "12.345.678": a head of one to three digits that is no zero
// ("0.150" is a fraction), then groups of exactly three.
bool gruposDeMil(std::string_view s, char marca) {
  std::size_t fin = s.find(marca);
  if (fin == std::string_view::npos || fin == 0 || fin > 3 || s.front() == '0') return false;
  if (!soloDigitos(s.substr(0, fin))) return false;
  while (fin != std::string_view::npos) {
    const std::size_t inicio = fin + 1;
    fin = s.find(marca, inicio);
    const std::string_view grupo =
        s.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio);
    if (grupo.size() != 3 || !soloDigitos(grupo)) return false;
  }
  return true;
}

}  // namespace

LecturaNumero leerTecleado(std::string_view texto) {
  const std::string limpio = sinEspacios(texto);
  LecturaNumero r;
  if (limpio.empty()) return r;
  r.estado = LecturaNumero::Estado::ilegible;
  std::string_view s = limpio;
  std::string numeral;
  if (s.front() == '+' || s.front() == '-') {
    numeral += s.front();
    s.remove_prefix(1);
  }
  constexpr auto npos = std::string_view::npos;
  if (const std::size_t e = s.find_first_of("eE"); e != npos) {
    // "1e3", "2.5E-2": an exponent is read as JavaScript reads it, with a
    // point for the decimal mark.
    std::string_view exponente = s.substr(e + 1);
    if (!exponente.empty() && (exponente.front() == '+' || exponente.front() == '-')) {
      exponente.remove_prefix(1);
    }
    const std::string_view mantisa = s.substr(0, e);
    const std::size_t p = mantisa.find('.');
    const std::string_view antes = mantisa.substr(0, p);
    const std::string_view despues = p == npos ? std::string_view() : mantisa.substr(p + 1);
    if (exponente.empty() || !soloDigitos(exponente) || !soloDigitos(antes) ||
        !soloDigitos(despues) || antes.size() + despues.size() == 0) {
      return r;
    }
    numeral += s;
    r.estado = LecturaNumero::Estado::numero;
    r.valor = valorNumeral(numeral);
    return r;
  }
  const std::size_t punto = s.rfind('.');
  const std::size_t coma = s.rfind(',');
  std::string_view entera = s;
  std::string_view decimales;
  char grupo = 0;
  auto partir = [&](std::size_t marca) {
    entera = s.substr(0, marca);
    decimales = s.substr(marca + 1);
  };
  if (punto != npos && coma != npos) {
    // Both marks: the last is the decimal mark, the other only groups.
    grupo = punto > coma ? ',' : '.';
    partir(std::max(punto, coma));
    if (!gruposDeMil(entera, grupo)) return r;
  } else if (coma != npos) {
    if (s.find(',') == coma) {
      partir(coma);
    } else if (gruposDeMil(s, ',')) {
      grupo = ',';
    } else {
      return r;
    }
  } else if (punto != npos) {
    if (gruposDeMil(s, '.')) {
      grupo = '.';
    } else if (s.find('.') == punto) {
      partir(punto);
    } else {
      return r;
    }
  }
  std::string enteros;
  for (char c : entera) {
    if (c != grupo) enteros += c;
  }
  if (!soloDigitos(enteros) || !soloDigitos(decimales)) return r;
  if (enteros.empty() && decimales.empty()) return r;
  numeral += enteros.empty() ? "0" : enteros;
  numeral += '.';
  numeral += decimales.empty() ? "0" : decimales;
  r.estado = LecturaNumero::Estado::numero;
  r.valor = valorNumeral(numeral);
  r.agrupado = grupo != 0;
  return r;
}

double leerNumero(std::string_view texto) {
  const LecturaNumero r = leerTecleado(texto);
  return r.estado == LecturaNumero::Estado::numero ? r.valor : 0.0;
}

double leerCampo(const Json& valor) {
  if (valor.is_number()) return leerNumero(valor.get<double>());
  if (valor.is_string()) return leerNumero(std::string_view(valor.get_ref<const std::string&>()));
  return 0.0;
}

std::string textoNumero(double x) {
  if (std::isnan(x)) return "NaN";
  if (x == 0) return "0";
  std::string texto;
  if (x < 0) {
    texto = "-";
    x = -x;
  }
  if (std::isinf(x)) return texto.append("Infinity");

  // Number::toString: value = 0.cifras × 10^n.
  const auto [cifras, n] = digitosMasCortos(x);
  const int k = static_cast<int>(cifras.size());
  if (k <= n && n <= 21) {
    texto.append(cifras).append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    texto.append(cifras, 0, static_cast<std::size_t>(n))
        .append(".")
        .append(cifras, static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    texto.append("0.").append(static_cast<std::size_t>(-n), '0').append(cifras);
  } else {
    const int e = n - 1;
    texto.append(cifras, 0, 1);
    if (k > 1) texto.append(".").append(cifras, 1);
    texto.append(e < 0 ? "e-" : "e+").append(std::to_string(e < 0 ? -e : e));
  }
  return texto;
}

}  // namespace ventola
