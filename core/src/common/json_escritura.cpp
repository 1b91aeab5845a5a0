/*
 * Writes a Json value as text following JavaScript's conventions for numbers and key order,
 * compact or indented. An Escritor walks the value recursively and appends everything to one
 * buffer, with the nesting level passed down only for indentation. Taking the result moves that
 * buffer out, so it must be the last call.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/numeros.hpp"

namespace ventola {

namespace {

// A JavaScript array index: the canonical decimal text of an integer below 2^32 − 1.
std::optional<std::uint32_t> indiceDeArreglo(const std::string& clave) {
  // The largest index, 4294967294, has ten digits; the limit also keeps the sum below from
  // overflowing.
  if (clave.empty() || clave.size() > 10) return std::nullopt;
  // "0" is an index, but "01" is not canonical and stays an ordinary key.
  if (clave.size() > 1 && clave[0] == '0') return std::nullopt;
  std::uint64_t valor = 0;
  for (char c : clave) {
    if (c < '0' || c > '9') return std::nullopt;
    valor = valor * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (valor >= 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(valor);
}

// The byte must be unsigned: as a negative char, each byte of a UTF-8 sequence would fall below
// 0x20 and be escaped.
bool escapar(unsigned char u) { return u < 0x20 || u == '"' || u == '\\'; }

void escribirCadena(std::string& out, const std::string& s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // Runs of plain characters go in whole: a saved list is mostly those.
  std::size_t desde = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto u = static_cast<unsigned char>(s[i]);
    if (!escapar(u)) continue;
    // Flushes the run before the escaped character and starts the next one after it. For a"b this
    // appends a, then the escape, and the append after the loop adds b.
    out.append(s, desde, i - desde);
    desde = i + 1;
    switch (u) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Only bytes below 0x20 get here, so the first two hex digits are always zero: 0x1f ends
        // in 001f.
        out += "\\u00";
        out += kHex[u >> 4];
        out += kHex[u & 0xF];
    }
  }
  out.append(s, desde, s.size() - desde);
  out += '"';
}

class Escritor {
 public:
  // Indentation is held between 0 and 10 spaces; 0 or less selects the compact form.
  explicit Escritor(int sangria) : sangria_(std::max(0, std::min(sangria, 10))) {}

  void escribir(const Json& v, int nivel) {
    switch (v.type()) {
      case Json::value_t::null:
        out_ += "null";
        break;
      case Json::value_t::boolean:
        out_ += v.get<bool>() ? "true" : "false";
        break;
      case Json::value_t::number_integer:
      case Json::value_t::number_unsigned:
      case Json::value_t::number_float: {
        // JavaScript holds every number as a double.
        const double x = v.get<double>();
        // An integer beyond 2^53 may be rounded by the conversion: 9007199254740993 becomes
        // 9007199254740992. NaN and the infinities have no JSON form.
        out_ += std::isfinite(x) ? textoNumero(x) : "null";
        break;
      }
      case Json::value_t::string:
        escribirCadena(out_, v.get_ref<const std::string&>());
        break;
      case Json::value_t::array:
        escribirArreglo(v, nivel);
        break;
      case Json::value_t::object:
        escribirObjeto(v, nivel);
        break;
      default:
        out_ += "null";
    }
  }

  // Callable only on an expiring writer, since it empties the buffer.
  std::string resultado() && { return std::move(out_); }

 private:
  void saltar(int nivel) {
    if (sangria_ == 0) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(nivel * sangria_), ' ');
  }

  void escribirArreglo(const Json& v, int nivel) {
    // Without this exit an indented empty array would be split over two lines.
    if (v.empty()) {
      out_ += "[]";
      return;
    }
    out_ += '[';
    bool primero = true;
    for (const Json& e : v) {
      if (!primero) out_ += ',';
      primero = false;
      saltar(nivel + 1);
      escribir(e, nivel + 1);
    }
    saltar(nivel);
    out_ += ']';
  }

  void escribirObjeto(const Json& v, int nivel) {
    if (v.empty()) {
      out_ += "{}";
      return;
    }
    out_ += '{';
    bool primero = true;
    // Shares primero across every call, so the comma stays right when index keys and the rest are
    // written in two loops.
    auto miembro = [&](Json::const_iterator it) {
      if (!primero) out_ += ',';
      primero = false;
      saltar(nivel + 1);
      escribirCadena(out_, it.key());
      out_ += sangria_ > 0 ? ": " : ":";
      escribir(it.value(), nivel + 1);
    };
    // Looks for a single index key first, so objects without one are written in stored order with
    // no lists built.
    bool conIndices = false;
    for (auto it = v.begin(); it != v.end() && !conIndices; ++it)
      conIndices = indiceDeArreglo(it.key()).has_value();
    if (!conIndices) {
      for (auto it = v.begin(); it != v.end(); ++it) miembro(it);
    } else {
      // JavaScript objects list integer-like keys first, ascending.
      std::vector<std::pair<std::uint32_t, Json::const_iterator>> indices;
      // Holds iterators rather than copies; v is not modified while they are in use.
      std::vector<Json::const_iterator> resto;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (auto i = indiceDeArreglo(it.key())) {
          indices.emplace_back(*i, it);
        } else {
          resto.push_back(it);
        }
      }
      std::stable_sort(indices.begin(), indices.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      // Keys stored as b, 10, a, 2 come out as 2, 10, b, a: indices by value, the others in their
      // stored order.
      for (const auto& [i, it] : indices) miembro(it);
      for (const auto& it : resto) miembro(it);
    }
    saltar(nivel);
    out_ += '}';
  }

  int sangria_;
  std::string out_;
};

}  // namespace

std::string escribirJson(const Json& valor, int sangria) {
  Escritor escritor(sangria);
  escritor.escribir(valor, 0);
  return std::move(escritor).resultado();
}

}  // namespace ventola
