#include "ventola/json.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "ventola/numeros.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

// A single pass over the text straight into Json values. nlohmann's own
// parser copies every byte into a token buffer first and calls strtoull or
// strtod for each number; a full cash book is read on every save, so this one
// takes plain runs of a string whole and reads integers itself. It accepts
// exactly what nlohmann's strict parser accepts and builds the same values
// (integers as unsigned or signed, others as double, a repeated member name
// keeping its first place and its last value); json_lectura_test checks both
// side by side, and fuzz_almacen on every input.
class Lector {
 public:
  explicit Lector(std::string_view texto) : p_(texto.data()), fin_(texto.data() + texto.size()) {}

  bool documento(Json& salida) {
    // nlohmann skips a UTF-8 byte-order mark, and refuses a broken one.
    if (p_ != fin_ && static_cast<unsigned char>(*p_) == 0xEF) {
      if (fin_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB ||
          static_cast<unsigned char>(p_[2]) != 0xBF) {
        return false;
      }
      p_ += 3;
    }
    if (!valor(salida, 0)) return false;
    espacios();
    return p_ == fin_;
  }

 private:
  void espacios() {
    while (p_ != fin_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool palabra(std::string_view w) {
    if (static_cast<std::size_t>(fin_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()))
      return false;
    p_ += w.size();
    return true;
  }

  bool valor(Json& salida, std::size_t profundidad) {
    espacios();
    if (p_ == fin_) return false;
    switch (*p_) {
      case '{':
        return objeto(salida, profundidad + 1);
      case '[':
        return arreglo(salida, profundidad + 1);
      case '"': {
        salida = Json::string_t();
        return cadena(salida.get_ref<Json::string_t&>());
      }
      case 't':
        salida = true;
        return palabra("true");
      case 'f':
        salida = false;
        return palabra("false");
      case 'n':
        salida = nullptr;
        return palabra("null");
      default:
        return numero(salida);
    }
  }

  bool objeto(Json& salida, std::size_t profundidad) {
    if (profundidad > kProfundidadMaximaJson) return false;
    ++p_;
    salida = Json::object();
    espacios();
    if (p_ != fin_ && *p_ == '}') {
      ++p_;
      return true;
    }
    // Members gather in this depth's scratch list, so the object is allocated
    // once at its size rather than grown member by member.
    if (miembrosPorNivel_.size() < profundidad) miembrosPorNivel_.resize(profundidad);
    auto& miembros = miembrosPorNivel_[profundidad - 1];
    miembros.clear();
    while (true) {
      espacios();
      if (p_ == fin_ || *p_ != '"') return false;
      std::string nombre;
      if (!cadena(nombre)) return false;
      espacios();
      if (p_ == fin_ || *p_ != ':') return false;
      ++p_;
      // A repeated name keeps its first place and takes the last value.
      auto previo = std::find_if(miembros.begin(), miembros.end(),
                                 [&](const auto& m) { return m.first == nombre; });
      if (previo == miembros.end()) {
        miembros.emplace_back(std::move(nombre), Json());
        previo = std::prev(miembros.end());
      }
      if (!valor(previo->second, profundidad)) return false;
      espacios();
      if (p_ == fin_) return false;
      if (*p_ == '}') {
        ++p_;
        break;
      }
      if (*p_++ != ',') return false;
    }
    auto& objeto = salida.get_ref<Json::object_t&>();
    objeto.reserve(miembros.size());
    for (auto& [nombre, v] : miembros) objeto.emplace_back(std::move(nombre), std::move(v));
    return true;
  }

  bool arreglo(Json& salida, std::size_t profundidad) {
    if (profundidad > kProfundidadMaximaJson) return false;
    ++p_;
    salida = Json::array();
    auto& elementos = salida.get_ref<Json::array_t&>();
    espacios();
    if (p_ != fin_ && *p_ == ']') {
      ++p_;
      return true;
    }
    while (true) {
      if (!valor(elementos.emplace_back(), profundidad)) return false;
      espacios();
      if (p_ == fin_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_++ != ',') return false;
    }
  }

  static bool plano(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

  bool hex4(std::uint32_t& v) {
    if (fin_ - p_ < 4) return false;
    v = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = *p_++;
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }

  // At the opening quote; appends the decoded text.
  bool cadena(std::string& salida) {
    ++p_;
    while (true) {
      const char* desde = p_;
      while (p_ != fin_ && plano(static_cast<unsigned char>(*p_))) ++p_;
      salida.append(desde, p_);
      if (p_ == fin_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const std::string_view resto(p_, static_cast<std::size_t>(fin_ - p_));
        const CaracterUtf8 u = leerUtf8(resto, 0);
        if (!u.valido) return false;
        salida.append(p_, u.largo);
        p_ += u.largo;
        continue;
      }
      if (!escape(salida)) return false;
    }
  }

  bool escape(std::string& salida) {
    if (++p_ == fin_) return false;
    switch (*p_++) {
      case '"':
        salida += '"';
        return true;
      case '\\':
        salida += '\\';
        return true;
      case '/':
        salida += '/';
        return true;
      case 'b':
        salida += '\b';
        return true;
      case 'f':
        salida += '\f';
        return true;
      case 'n':
        salida += '\n';
        return true;
      case 'r':
        salida += '\r';
        return true;
      case 't':
        salida += '\t';
        return true;
      case 'u': {
        std::uint32_t v = 0;
        if (!hex4(v)) return false;
        if (v >= 0xDC00 && v <= 0xDFFF) return false;
        if (v >= 0xD800 && v <= 0xDBFF) {
          std::uint32_t bajo = 0;
          if (fin_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
          p_ += 2;
          if (!hex4(bajo) || bajo < 0xDC00 || bajo > 0xDFFF) return false;
          v = 0x10000 + ((v - 0xD800) << 10) + (bajo - 0xDC00);
        }
        escribirUtf8(salida, static_cast<char32_t>(v));
        return true;
      }
      default:
        return false;
    }
  }

  static bool digito(char c) { return c >= '0' && c <= '9'; }

  bool numero(Json& salida) {
    const char* inicio = p_;
    const bool negativo = *p_ == '-';
    if (negativo) ++p_;
    if (p_ == fin_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (digito(*p_)) {
      while (p_ != fin_ && digito(*p_)) ++p_;
    } else {
      return false;
    }
    bool entero = true;
    if (p_ != fin_ && *p_ == '.') {
      entero = false;
      ++p_;
      if (p_ == fin_ || !digito(*p_)) return false;
      while (p_ != fin_ && digito(*p_)) ++p_;
    }
    if (p_ != fin_ && (*p_ == 'e' || *p_ == 'E')) {
      entero = false;
      ++p_;
      if (p_ != fin_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == fin_ || !digito(*p_)) return false;
      while (p_ != fin_ && digito(*p_)) ++p_;
    }
    if (entero && enteroExacto(salida, inicio + (negativo ? 1 : 0), negativo)) return true;
    if (!entero && decimalExacto(salida, inicio + (negativo ? 1 : 0), negativo)) return true;
    // As nlohmann: strtod of the token (in the "C" locale, whatever the
    // program's), and a number out of range is an error.
    const double x = valorNumeral(std::string_view(inicio, static_cast<std::size_t>(p_ - inicio)));
    if (!std::isfinite(x)) return false;
    salida = x;
    return true;
  }

  // Clinger's fast path: when the digits make a whole number below 2^53 and the
  // power of ten is at most 22, both are exact doubles and one multiplication or
  // division rounds exactly as strtod does. Amounts such as 12.5 always take it;
  // strtod works in software long doubles in the web module, a quarter of a
  // save's time. False leaves the rest to strtod.
  bool decimalExacto(Json& salida, const char* d, bool negativo) const {
    constexpr std::uint64_t kLimite = std::uint64_t{1} << 53;
    static constexpr std::array<double, 23> kPotencias{
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t w = 0;
    int potencia = 0;
    bool fraccion = false;
    for (; d != p_ && *d != 'e' && *d != 'E'; ++d) {
      if (*d == '.') {
        fraccion = true;
        continue;
      }
      w = w * 10 + static_cast<std::uint64_t>(*d - '0');
      if (w >= kLimite) return false;
      if (fraccion) --potencia;
    }
    if (d != p_) {
      ++d;
      const bool menos = *d == '-';
      if (*d == '-' || *d == '+') ++d;
      int exponente = 0;
      for (; d != p_; ++d) {
        exponente = exponente * 10 + (*d - '0');
        if (exponente > 400) return false;
      }
      potencia += menos ? -exponente : exponente;
    }
    double x = static_cast<double>(w);
    if (w != 0) {
      if (potencia < -22 || potencia > 22) return false;
      x = potencia < 0 ? x / kPotencias[static_cast<std::size_t>(-potencia)]
                       : x * kPotencias[static_cast<std::size_t>(potencia)];
    }
    salida = negativo ? -x : x;
    return true;
  }

  // Digits up to p_: an integer when it fits (unsigned if not negative, as
  // nlohmann keeps them), else false and the caller reads a double.
  bool enteroExacto(Json& salida, const char* digitos, bool negativo) const {
    std::uint64_t v = 0;
    for (const char* d = digitos; d != p_; ++d) {
      const auto cifra = static_cast<std::uint64_t>(*d - '0');
      if (v > (std::numeric_limits<std::uint64_t>::max() - cifra) / 10) return false;
      v = v * 10 + cifra;
    }
    if (!negativo) {
      salida = static_cast<Json::number_unsigned_t>(v);
      return true;
    }
    constexpr std::uint64_t kMinimoAbs = std::uint64_t{1} << 63;
    if (v > kMinimoAbs) return false;
    salida =
        v == kMinimoAbs ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(v);
    return true;
  }

  const char* p_;
  const char* fin_;
  // A deque: growing it for a deeper level keeps the outer levels' lists in place.
  std::deque<std::vector<std::pair<std::string, Json>>> miembrosPorNivel_;
};

}  // namespace

std::optional<Json> leerJson(std::string_view texto) {
  Json valor;
  if (!Lector(texto).documento(valor)) return std::nullopt;
  return valor;
}

}  // namespace ventola
