// The tax and holiday calendar: due day, yearly obligations, holiday groups
// and month views.

#include "ventola/calc/calendario.hpp"

#include "../puente.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

val diaVencimiento(val noveno) {
  return protegido(
      [&] { return val(ventola::diaVencimiento(ventola::leerNoveno(desdeJs(noveno)))); },
      [] { return val(ventola::diaVencimiento(1)); });
}

val textoVencimiento(val noveno) {
  return protegido(
      [&] {
        return aJs(ventola::textoVencimientoJson(
            ventola::textoVencimiento(ventola::leerNoveno(desdeJs(noveno)))));
      },
      [] { return aJs(ventola::textoVencimientoJson(ventola::textoVencimiento(1))); });
}

val obligacionesAnuales() {
  return protegido([] { return aJs(ventola::obligacionesJson()); }, arregloVacio);
}

val agruparFeriados(val registros) {
  return protegido(
      [&] {
        return aJs(ventola::gruposFeriadosJson(
            ventola::agruparFeriados(ventola::leerRegistrosFeriados(desdeJs(registros)))));
      },
      arregloVacio);
}

val feriadosIncluidos() {
  return protegido([] { return aJs(ventola::gruposFeriadosJson(ventola::feriadosIncluidos())); },
                   arregloVacio);
}

val iconoFeriado(val nombre) {
  return protegido([&] { return val(std::string(ventola::iconoFeriado(texto(nombre)))); },
                   [] { return val(std::string("calendar-check")); });
}

val celdasMes(val anio, val mes) {
  return protegido(
      [&] {
        return aJs(ventola::celdasJson(ventola::celdasMes(ventola::leerParteFecha(desdeJs(anio)),
                                                          ventola::leerParteFecha(desdeJs(mes)))));
      },
      arregloVacio);
}

val vistasMes(val anio, val grupos) {
  return protegido(
      [&] {
        return aJs(ventola::vistasMesJson(ventola::vistasMes(
            ventola::leerParteFecha(desdeJs(anio)), ventola::leerGruposFeriados(desdeJs(grupos)))));
      },
      arregloVacio);
}

val feriadosAnio(val anio, val registros) {
  return protegido(
      [&] {
        const int a = ventola::leerParteFecha(desdeJs(anio));
        return aJs(ventola::feriadosAnioJson(
            ventola::feriadosAnio(a, ventola::leerRegistrosFeriados(desdeJs(registros)))));
      },
      [] {
        return aJs(Json{{"grupos", Json::array()}, {"aviso", ""}});
      });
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
