// The tax and holiday calendar: due day, yearly obligations, holiday groups
// and month views.

#include "ventola/calc/calendario.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../cruce.hpp"
#include "../puente.hpp"

namespace {

using emscripten::val;
using namespace ventola::wasm;

// The screen lays out a whole year on every change of year or answer, and each
// step between JavaScript and the module costs more than the computation: a
// list crosses in one step each way. Going in, JavaScript gathers what the
// core reads (the same lenient reading as through JSON text) into one text;
// coming out, the module writes the values as a short program JavaScript runs
// to build them (cruce.hpp). The lists' JavaScript half is calendario.js.

// --- In: the pieces of a list (cruce.hpp's Piezas). A scalar piece is "n"
// and a finite number as String() writes it, "s" and a text, or "x" for
// anything else (JSON would give null or a value the core reads as nothing).

std::vector<ventola::Feriado> registrosDesdeJs(const val& lista) {
  static const val kPiezas = val::module_property("calendarioPiezasRegistros");
  Piezas piezas(textoOpcional(kPiezas(lista)).value_or(""));
  std::vector<ventola::Feriado> registros;
  while (piezas.quedan()) {
    std::string fecha = piezas.siguiente();
    registros.push_back({std::move(fecha), piezas.siguiente()});
  }
  return registros;
}

std::vector<ventola::GrupoFeriados> gruposDesdeJs(const val& lista) {
  static const val kPiezas = val::module_property("calendarioPiezasGrupos");
  Piezas piezas(textoOpcional(kPiezas(lista)).value_or(""));
  std::vector<ventola::GrupoFeriados> grupos;
  while (piezas.quedan()) {
    ventola::GrupoFeriados g;
    g.mes = ventola::leerParteFecha(piezas.escalar());
    const long dias = std::strtol(piezas.siguiente().c_str(), nullptr, 10);
    for (long i = 0; i < dias && piezas.quedan(); ++i) {
      g.dias.push_back(ventola::leerParteFecha(piezas.escalar()));
    }
    g.nombre = piezas.texto().value_or("");
    auto icono = piezas.texto();
    g.icono = icono ? std::move(*icono) : std::string(ventola::iconoFeriado(g.nombre));
    grupos.push_back(std::move(g));
  }
  return grupos;
}

// ±Infinity would cross JSON as null: read it as nothing, not as the year 1e9.
int parteFecha(const val& v) {
  if (v.isNumber() && !std::isfinite(v.as<double>())) return 0;
  return ventola::leerParteFecha(escalarDesdeJs(v));
}

// --- Out: one program for cruce.js (cruce.hpp), member names from
// this table.

enum class Clave {
  mes,
  dias,
  nombre,
  icono,
  celdas,
  mapa,
  feriados,
  grupos,
  aviso,
  inicio,
  dia,
  fin,
  titulo,
  cuando
};

const val& claves() {
  static const val kClaves =
      listaTextos(std::array{"mes", "dias", "nombre", "icono", "celdas", "mapa", "feriados",
                             "grupos", "aviso", "inicio", "dia", "fin", "titulo", "cuando"});
  return kClaves;
}

Constructor& numeros(Constructor& c, const std::vector<int>& lista) {
  c.lista();
  for (int n : lista) c.numero(n);
  return c.fin();
}

void grupo(Constructor& c, const ventola::GrupoFeriados& g) {
  c.objeto().clave(Clave::mes).numero(g.mes).clave(Clave::dias);
  numeros(c, g.dias).clave(Clave::nombre).texto(g.nombre).clave(Clave::icono).texto(g.icono).fin();
}

void grupos(Constructor& c, const std::vector<ventola::GrupoFeriados>& lista) {
  c.lista();
  for (const auto& g : lista) grupo(c, g);
  c.fin();
}

val gruposJs(const std::vector<ventola::GrupoFeriados>& lista) {
  Constructor c;
  grupos(c, lista);
  return c.construir(claves());
}

// Blanks before the 1st as null.
void celdas(Constructor& c, const std::vector<int>& lista) {
  c.lista();
  for (int n : lista) n == 0 ? c.nulo() : c.numero(n);
  c.fin();
}

val vistasJs(const std::vector<ventola::VistaMes>& vistas) {
  Constructor c;
  c.lista();
  for (const auto& v : vistas) {
    c.objeto().clave(Clave::mes).numero(v.mes).clave(Clave::nombre).texto(v.nombre);
    c.clave(Clave::celdas);
    celdas(c, v.celdas);
    c.clave(Clave::dias);
    numeros(c, v.dias).clave(Clave::mapa).objeto();
    for (const auto& [dia, nombre] : v.mapa) c.claveNumero(dia).texto(nombre);
    c.fin().clave(Clave::feriados);
    grupos(c, v.feriados);
    c.fin();
  }
  c.fin();
  return c.construir(claves());
}

val textoVencimientoJs(const ventola::TextoVencimiento& t) {
  Constructor c;
  c.objeto().clave(Clave::inicio).texto(t.inicio).clave(Clave::dia).texto(t.dia);
  c.clave(Clave::fin).texto(t.fin).fin();
  return c.construir(claves());
}

val feriadosAnioJs(const ventola::FeriadosAnio& f) {
  Constructor c;
  c.objeto().clave(Clave::grupos);
  grupos(c, f.grupos);
  c.clave(Clave::aviso).texto(f.aviso).fin();
  return c.construir(claves());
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
        Constructor c;
        c.lista();
        for (const auto& o : ventola::obligacionesAnuales()) {
          c.objeto().clave(Clave::titulo).texto(o.titulo).clave(Clave::cuando).texto(o.cuando);
          c.clave(Clave::icono).texto(o.icono).fin();
        }
        c.fin();
        return c.construir(claves());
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
  return protegido(
      [&] {
        Constructor c;
        celdas(c, ventola::celdasMes(parteFecha(anio), parteFecha(mes)));
        return c.construir(claves());
      },
      arregloVacio);
}

val vistasMes(val anio, val grupos) {
  return protegido(
      [&] { return vistasJs(ventola::vistasMes(parteFecha(anio), gruposDesdeJs(grupos))); },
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
