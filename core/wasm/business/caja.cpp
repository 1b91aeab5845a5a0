// The cash book: the month's movements, totals, month label, CSV, readiness,
// the record to save and the PDF.

#include "ventola/caja.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "../puente.hpp"
#include "ventola/miembros.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// The screen recomputes the month and its totals on every change of a list of
// up to a thousand records. Read member by member, each record would cost
// several steps between JavaScript and the module: caja.js gathers what the
// core reads into one text (each piece ending in NUL NUL, a NUL inside a text
// as NUL 1) and keeps the records, so the month comes back as positions.

class Piezas {
 public:
  explicit Piezas(std::string texto) : texto_(std::move(texto)) {}
  bool quedan() const { return i_ < texto_.size(); }
  std::string siguiente() {
    std::string pieza;
    while (i_ < texto_.size()) {
      const std::size_t fin = texto_.find('\0', i_);
      if (fin == std::string::npos) {
        pieza.append(texto_, i_);
        i_ = texto_.size();
        break;
      }
      pieza.append(texto_, i_, fin - i_);
      i_ = fin + 1;
      const char marca = i_ < texto_.size() ? texto_[i_++] : '\0';
      if (marca == '\0') break;
      pieza += '\0';
    }
    return pieza;
  }

 private:
  std::string texto_;
  std::size_t i_ = 0;
};

// "n" for the next of the list's numbers, "s" and a text, or "x": read as the
// core reads a stored amount.
double monto(const std::string& pieza, const std::vector<double>& numeros, std::size_t& siguiente) {
  if (pieza.empty() || pieza[0] == 'x') return 0;
  if (pieza[0] == 's') return ventola::leerNumero(std::string_view(pieza).substr(1));
  return siguiente < numeros.size() ? ventola::leerNumero(numeros[siguiente++]) : 0;
}

// Members to read, as caja.js numbers them.
enum Campos : int { kTipo = 1, kFecha = 2, kConcepto = 4, kMonto = 8, kTodos = 15 };

std::vector<ventola::Movimiento> movimientosDesdeJs(const val& lista, int campos = kTodos) {
  static const val kPiezas = val::module_property("cajaPiezas");
  const val texto = kPiezas(lista, campos);
  if (texto.isFalse()) throw EntradaDemasiadoGrande{};
  std::vector<ventola::Movimiento> movimientos;
  if (!texto.isString()) return movimientos;
  Piezas piezas(textoOpcional(texto).value_or(""));
  const std::vector<double> numeros =
      (campos & kMonto)
          ? emscripten::convertJSArrayToNumberVector<double>(val::module_property("cajaMontos"))
          : std::vector<double>();
  std::size_t siguiente = 0;
  while (piezas.quedan()) {
    ventola::Movimiento m;
    if (campos & kTipo) m.tipo = piezas.siguiente();
    if (campos & kFecha) m.fecha = piezas.siguiente();
    if (campos & kConcepto) m.concepto = piezas.siguiente();
    if (campos & kMonto) m.monto = monto(piezas.siguiente(), numeros, siguiente);
    movimientos.push_back(std::move(m));
  }
  return movimientos;
}

val movimientosDelMes(val movimientos, val filtro) {
  return protegido(
      [&] {
        const auto lista = movimientosDesdeJs(movimientos, kFecha);
        const std::vector<int> indices = [&] {
          std::vector<int> v;
          for (std::size_t i : ventola::indicesDelMes(lista, texto(filtro))) {
            v.push_back(static_cast<int>(i));
          }
          return v;
        }();
        static const val kElegir = val::module_property("cajaElegir");
        const val vista = val(emscripten::typed_memory_view(indices.size(), indices.data()));
        return kElegir(val::global("Int32Array").new_(vista));
      },
      arregloVacio);
}

val totalesJs(const ventola::TotalesCaja& t) {
  val o = val::object();
  o.set("ingresos", t.ingresos);
  o.set("gastos", t.gastos);
  o.set("balance", t.balance);
  return o;
}

val calcularTotales(val movimientos) {
  return protegido(
      [&] {
        return totalesJs(ventola::calcularTotales(movimientosDesdeJs(movimientos, kTipo | kMonto)));
      },
      [] { return totalesJs({}); });
}

val etiquetaMes(val filtro) {
  return protegido([&] { return val(ventola::etiquetaMes(texto(filtro))); }, textoVacio);
}

val csvCaja(val movimientos) {
  // Past a size limit there is no file: null, never a CSV missing rows.
  return protegido(
      [&] {
        const std::string csv = ventola::csvCaja(movimientosDesdeJs(movimientos));
        // The text decoder behind the string conversion drops a leading byte
        // order mark, which spreadsheets need to read the file as UTF-8.
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        const std::string resto = csv.starts_with(kBom) ? csv.substr(kBom.size()) : csv;
        return val::global("String").call<val>("fromCharCode", 0xFEFF).call<val>("concat", resto);
      },
      nulo);
}

val nombreCsv(val filtro) {
  return protegido([&] { return val(ventola::nombreCsv(texto(filtro))); },
                   [] { return val(ventola::nombreCsv("")); });
}

val puedeAgregar(val concepto, val monto, val fecha) {
  return protegido(
      [&] {
        return val(ventola::puedeAgregar(texto(concepto), ventola::leerCampo(escalarDesdeJs(monto)),
                                         texto(fecha)));
      },
      [] { return val(false); });
}

val registroMovimiento(val formulario, val id) {
  return protegido(
      [&] {
        const ventola::Json campos = miembrosDesdeJs(
            formulario.isNull() || formulario.isUndefined() ? val::null() : formulario,
            ventola::kCamposMovimiento);
        return aJs(ventola::registroMovimiento(campos, texto(id)));
      },
      nulo);
}

val pdfCaja(val movimientos, val filtro, val modo) {
  return documentoProtegido("pdfCaja", [&] {
    const double ahora = ahoraMs();
    return ventola::pdfCaja(movimientosDesdeJs(movimientos), texto(filtro),
                            ventola::leerModoEntrega(texto(modo)), {.creationTimeMs = ahora});
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(caja) {
  using emscripten::function;
  function("movimientosDelMes", &movimientosDelMes);
  function("calcularTotales", &calcularTotales);
  function("etiquetaMes", &etiquetaMes);
  function("csvCaja", &csvCaja);
  function("nombreCsv", &nombreCsv);
  function("puedeAgregar", &puedeAgregar);
  function("registroMovimiento", &registroMovimiento);
  function("pdfCaja", &pdfCaja);
}
