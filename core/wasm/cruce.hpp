#pragma once
// Values that cross the boundary in one step each way. The screens recompute
// on every keystroke, and a step into JavaScript for every member, object
// and text costs more than their computations. Going in, JavaScript gathers
// what the core reads into one text of pieces; coming out, the module writes
// a short program (one array of numbers, the texts as UTF-8 in one buffer,
// member names from a table made once) that JavaScript runs. The JavaScript
// half is cruce.js, linked into the module.

#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "puente.hpp"

namespace ventola::wasm {

// --- In ---------------------------------------------------------------------

/// A text of pieces, each ending in NUL NUL (a NUL inside a piece is NUL 1).
class Piezas {
 public:
  explicit Piezas(std::string texto) : texto_(std::move(texto)) {}
  bool quedan() const { return i_ < texto_.size(); }
  std::string siguiente() {
    std::string pieza;
    while (i_ < texto_.size()) {
      const std::size_t nul = std::min(texto_.find('\0', i_), texto_.size());
      pieza.append(texto_, i_, nul - i_);
      i_ = nul + 1;
      const char marca = i_ < texto_.size() ? texto_[i_++] : '\0';
      if (marca == '\0') break;
      pieza += '\0';
    }
    return pieza;
  }
  /// A scalar piece: "n" and a number as String() writes it, "s" and a
  /// text, "t" or "f" for yes and no; anything else reads as null.
  Json escalar() { return escalar(siguiente()); }
  static Json escalar(const std::string& p) {
    if (p.empty()) return nullptr;
    switch (p[0]) {
      case 's':
        return p.substr(1);
      case 'n':
        return std::strtod(p.c_str() + 1, nullptr);
      case 't':
        return true;
      case 'f':
        return false;
      default:
        return nullptr;
    }
  }
  /// A text piece ("s…"), or nothing for any other.
  std::optional<std::string> texto() {
    std::string p = siguiente();
    if (p.empty() || p[0] != 's') return std::nullopt;
    return p.substr(1);
  }

 private:
  std::string texto_;
  std::size_t i_ = 0;
};

/// The named members of a form object, read in one crossing: finite
/// numbers, texts and yes/no values cross, anything else reads as null (as
/// through JSON), absent members (and those whose reading throws) stay
/// absent. A name with dots ("parteA.nombre") reads a member of a member and
/// goes into the JSON nested the same way.
inline Json miembrosEnUnPaso(const val& objeto, std::span<const std::string_view> nombres) {
  static const val kLeer = val::module_property("cruceMiembros");
  // Each list of names crosses once, kept for later calls; a dotted name as
  // the list of its steps.
  static std::map<std::pair<const std::string_view*, std::size_t>, val> listas;
  auto lista = listas.find({nombres.data(), nombres.size()});
  if (lista == listas.end()) {
    Json rutas = Json::array();
    for (auto nombre : nombres) {
      Json pasos = Json::array();
      for (std::size_t desde = 0;;) {
        const std::size_t punto = std::min(nombre.find('.', desde), nombre.size());
        pasos.push_back(std::string(nombre.substr(desde, punto - desde)));
        if (punto == nombre.size()) break;
        desde = punto + 1;
      }
      rutas.push_back(pasos.size() == 1 ? pasos[0] : pasos);
    }
    lista = listas.emplace(std::pair{nombres.data(), nombres.size()}, aJs(rutas)).first;
  }
  auto texto = textoOpcional(kLeer(objeto, lista->second, kLargoMaximoTexto));
  if (!texto) throw EntradaDemasiadoGrande{};
  Piezas piezas(std::move(*texto));
  Json j = Json::object();
  for (auto nombre : nombres) {
    const std::string pieza = piezas.siguiente();
    if (pieza == "u") continue;  // absent
    Json* destino = &j;
    for (auto punto = nombre.find('.'); punto != std::string_view::npos; punto = nombre.find('.')) {
      destino = &(*destino)[std::string(nombre.substr(0, punto))];
      nombre.remove_prefix(punto + 1);
    }
    (*destino)[std::string(nombre)] = Piezas::escalar(pieza);
  }
  return j;
}

// --- Out --------------------------------------------------------------------

/// A program building one value, or a piece of one: an object or a list
/// stays open for members until it is placed in another piece or built.
/// Member names are indices into the table `construir` is given.
class Constructor {
 public:
  Constructor& objeto() { return abrir(Op::objeto); }
  Constructor& lista() { return abrir(Op::lista); }
  Constructor& fin() {
    --abiertos_;
    return op(Op::fin);
  }
  Constructor& numero(double n) { return op(Op::numero, n); }
  Constructor& texto(std::string_view t) {
    textos_.append(t);
    return op(Op::texto, static_cast<double>(t.size()));
  }
  Constructor& logico(bool b) { return op(b ? Op::verdadero : Op::falso); }
  Constructor& nulo() { return op(Op::nulo); }
  /// The next member's name: entry `indice` of the table.
  Constructor& clave(std::size_t indice) { return op(Op::clave, static_cast<double>(indice)); }
  template <class Miembro>
  requires std::is_enum_v<Miembro> Constructor& clave(Miembro m) {
    return clave(static_cast<std::size_t>(m));
  }
  /// The next member named by a number, as a day in a month's map.
  Constructor& claveNumero(int n) { return op(Op::claveNumero, n); }
  /// A piece built apart goes in as the next value, closed.
  Constructor& valor(Constructor&& pieza) {
    pieza.cerrar();
    programa_.insert(programa_.end(), pieza.programa_.begin(), pieza.programa_.end());
    textos_.append(pieza.textos_);
    return *this;
  }
  /// The value, every object and list still open closed; `claves` is a
  /// JavaScript array of the member names.
  emscripten::val construir(const emscripten::val& claves) {
    cerrar();
    return detail::construirJs(programa_.data(), programa_.size(), textos_.data(), claves);
  }

 private:
  // The codes construir.js reads.
  enum class Op { objeto, lista, fin, numero, texto, nulo, clave, claveNumero, verdadero, falso };
  Constructor& abrir(Op codigo) {
    ++abiertos_;
    return op(codigo);
  }
  Constructor& op(Op codigo) {
    programa_.push_back(static_cast<double>(codigo));
    return *this;
  }
  Constructor& op(Op codigo, double dato) {
    op(codigo);
    programa_.push_back(dato);
    return *this;
  }
  void cerrar() {
    while (abiertos_ > 0) fin();
  }
  std::vector<double> programa_;
  std::string textos_;
  int abiertos_ = 0;
};

/// A writer for templates that build a value from its pieces (as the
/// liquidation's escribirResultado does): each piece is a Constructor, and a
/// member's enum value is its index in the table of names.
template <class Miembro>
struct EscritorConstructor {
  static Constructor objeto() { return std::move(Constructor().objeto()); }
  static Constructor lista() { return std::move(Constructor().lista()); }
  // Texts and numbers stay plain values until placed: a piece apiece would
  // cost allocations on every call. A text must outlive its placing.
  static std::string_view texto(std::string_view s) { return s; }
  static double numero(double x) { return x; }
  static void poner(Constructor& o, Miembro m, Constructor&& v) { o.clave(m).valor(std::move(v)); }
  static void poner(Constructor& o, Miembro m, std::string_view t) { o.clave(m).texto(t); }
  static void poner(Constructor& o, Miembro m, double x) { o.clave(m).numero(x); }
  static void agregar(Constructor& l, std::size_t, Constructor&& v) { l.valor(std::move(v)); }
  static void agregar(Constructor& l, std::size_t, std::string_view t) { l.texto(t); }
};

}  // namespace ventola::wasm
