// The tax and holiday calendar: due day, yearly obligations, holiday groups
// and month views.

#include "ventola/calc/calendario.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

#include "../puente.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// The screen lays out a whole year on every change of year or answer:
// values are read and built as JavaScript values directly, several times
// cheaper than a round trip through JSON text, with the same lenient reading
// (what JSON.stringify would turn into something else reads as the core
// reads that).

// Member names are made once; decoding them again on every call costs more
// than the computation itself.
struct Nombres {
  val mes{"mes"}, dias{"dias"}, nombre{"nombre"}, icono{"icono"}, celdas{"celdas"}, mapa{"mapa"},
      feriados{"feriados"}, date{"date"}, grupos{"grupos"}, aviso{"aviso"}, inicio{"inicio"},
      dia{"dia"}, fin{"fin"}, titulo{"titulo"}, cuando{"cuando"};
};
const Nombres& nombres() {
  static const Nombres n;
  return n;
}

bool esArreglo(const val& v) {
  static const val kArray = val::global("Array");
  return v.instanceof (kArray);
}

// A record as JSON.stringify keeps it in a list: a plain object, not an array.
bool esRegistro(const val& v) {
  if (v.isNull() || v.isUndefined() || v.isNumber() || v.isString() || v.isTrue() || v.isFalse())
    return false;
  return v.typeOf().as<std::string>() == "object" && !esArreglo(v);
}

// ±Infinity would cross JSON as null: read it as nothing, not as the year 1e9.
int parteFecha(const val& v) {
  if (v.isNumber() && !std::isfinite(v.as<double>())) return 0;
  return ventola::leerParteFecha(escalarDesdeJs(v));
}

std::vector<ventola::Feriado> registrosDesdeJs(const val& lista) {
  std::vector<ventola::Feriado> registros;
  if (!esArreglo(lista)) return registros;
  const auto n = lista["length"].as<std::size_t>();
  registros.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const val e = lista[i];
    if (!esRegistro(e)) continue;
    const val fecha = e[nombres().date];
    if (!fecha.isString()) continue;
    const val nombre = e[nombres().nombre];
    registros.push_back(
        {fecha.as<std::string>(), nombre.isString() ? nombre.as<std::string>() : std::string()});
  }
  return registros;
}

std::vector<ventola::GrupoFeriados> gruposDesdeJs(const val& lista) {
  std::vector<ventola::GrupoFeriados> grupos;
  if (!esArreglo(lista)) return grupos;
  const auto& k = nombres();
  const auto n = lista["length"].as<std::size_t>();
  for (std::size_t i = 0; i < n; ++i) {
    const val e = lista[i];
    if (!esRegistro(e)) continue;
    ventola::GrupoFeriados g;
    g.mes = parteFecha(e[k.mes]);
    if (const val dias = e[k.dias]; esArreglo(dias)) {
      const auto m = dias["length"].as<std::size_t>();
      for (std::size_t j = 0; j < m; ++j) g.dias.push_back(parteFecha(dias[j]));
    }
    if (const val nombre = e[k.nombre]; nombre.isString()) g.nombre = nombre.as<std::string>();
    const val icono = e[k.icono];
    g.icono =
        icono.isString() ? icono.as<std::string>() : std::string(ventola::iconoFeriado(g.nombre));
    grupos.push_back(std::move(g));
  }
  return grupos;
}

template <class Lista, class Convertir>
val arreglo(const Lista& lista, Convertir convertir) {
  val salida = val::array();
  for (std::size_t i = 0; i < lista.size(); ++i) salida.set(i, convertir(lista[i]));
  return salida;
}

val numerosJs(const std::vector<int>& numeros) {
  return arreglo(numeros, [](int n) { return val(n); });
}

val grupoJs(const ventola::GrupoFeriados& g) {
  const auto& k = nombres();
  val o = val::object();
  o.set(k.mes, g.mes);
  o.set(k.dias, numerosJs(g.dias));
  o.set(k.nombre, g.nombre);
  o.set(k.icono, g.icono);
  return o;
}

val gruposJs(const std::vector<ventola::GrupoFeriados>& grupos) { return arreglo(grupos, grupoJs); }

// Blanks before the 1st as null.
val celdasJs(const std::vector<int>& celdas) {
  return arreglo(celdas, [](int c) { return c == 0 ? val::null() : val(c); });
}

val vistaJs(const ventola::VistaMes& v) {
  const auto& k = nombres();
  val mapa = val::object();
  for (const auto& [dia, nombre] : v.mapa) mapa.set(dia, nombre);
  val o = val::object();
  o.set(k.mes, v.mes);
  o.set(k.nombre, v.nombre);
  o.set(k.celdas, celdasJs(v.celdas));
  o.set(k.dias, numerosJs(v.dias));
  o.set(k.mapa, mapa);
  o.set(k.feriados, gruposJs(v.feriados));
  return o;
}

val textoVencimientoJs(const ventola::TextoVencimiento& t) {
  const auto& k = nombres();
  val o = val::object();
  o.set(k.inicio, t.inicio);
  o.set(k.dia, t.dia);
  o.set(k.fin, t.fin);
  return o;
}

val feriadosAnioJs(const ventola::FeriadosAnio& f) {
  const auto& k = nombres();
  val o = val::object();
  o.set(k.grupos, gruposJs(f.grupos));
  o.set(k.aviso, f.aviso);
  return o;
}

val diaVencimiento(val noveno) {
  return protegido(
      [&] { return val(ventola::diaVencimiento(ventola::leerNoveno(escalarDesdeJs(noveno)))); },
      [] { return val(ventola::diaVencimiento(1)); });
}

val textoVencimiento(val noveno) {
  return protegido(
      [&] {
        return textoVencimientoJs(
            ventola::textoVencimiento(ventola::leerNoveno(escalarDesdeJs(noveno))));
      },
      [] { return textoVencimientoJs(ventola::textoVencimiento(1)); });
}

val obligacionesAnuales() {
  return protegido(
      [] {
        const auto& k = nombres();
        return arreglo(ventola::obligacionesAnuales(), [&](const ventola::Obligacion& o) {
          val v = val::object();
          v.set(k.titulo, std::string(o.titulo));
          v.set(k.cuando, std::string(o.cuando));
          v.set(k.icono, std::string(o.icono));
          return v;
        });
      },
      arregloVacio);
}

val agruparFeriados(val registros) {
  return protegido([&] { return gruposJs(ventola::agruparFeriados(registrosDesdeJs(registros))); },
                   arregloVacio);
}

val feriadosIncluidos() {
  return protegido([] { return gruposJs(ventola::feriadosIncluidos()); }, arregloVacio);
}

val iconoFeriado(val nombre) {
  return protegido([&] { return val(std::string(ventola::iconoFeriado(texto(nombre)))); },
                   [] { return val(std::string("calendar-check")); });
}

val celdasMes(val anio, val mes) {
  return protegido([&] { return celdasJs(ventola::celdasMes(parteFecha(anio), parteFecha(mes))); },
                   arregloVacio);
}

val vistasMes(val anio, val grupos) {
  return protegido(
      [&] { return arreglo(ventola::vistasMes(parteFecha(anio), gruposDesdeJs(grupos)), vistaJs); },
      arregloVacio);
}

val feriadosAnio(val anio, val registros) {
  return protegido(
      [&] {
        return feriadosAnioJs(ventola::feriadosAnio(parteFecha(anio), registrosDesdeJs(registros)));
      },
      [] { return feriadosAnioJs({}); });
}

val nombresMeses() {
  return protegido([] { return listaTextos(ventola::nombresMeses()); }, arregloVacio);
}

val inicialesSemana() {
  return protegido([] { return listaTextos(ventola::inicialesSemana()); }, arregloVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(calendario) {
  using emscripten::function;
  function("diaVencimiento", &diaVencimiento);
  function("textoVencimiento", &textoVencimiento);
  function("obligacionesAnuales", &obligacionesAnuales);
  function("agruparFeriados", &agruparFeriados);
  function("feriadosIncluidos", &feriadosIncluidos);
  function("iconoFeriado", &iconoFeriado);
  function("celdasMes", &celdasMes);
  function("vistasMes", &vistasMes);
  function("feriadosAnio", &feriadosAnio);
  function("nombresMeses", &nombresMeses);
  function("inicialesSemana", &inicialesSemana);
}
