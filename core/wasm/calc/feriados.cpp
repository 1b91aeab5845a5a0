// Public holidays: reading the services' answers and the home screen's notice.

#include "ventola/feriados.hpp"

#include "../puente.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// Lets JavaScript read holiday lists from two services' answers, find the next holiday and get the
// notice for one. Each exported function converts its arguments, calls the core and converts the
// result inside protegido, whose second argument supplies the fallback: an empty array for the
// lists, null for a single result. Records leave through feriadoJson as date and nombre, and those
// coming back in are read again by leerFeriadosWeb, wrapped in a `feriados` member.
Json feriadoJson(const ventola::Feriado& f) { return Json{{"date", f.date}, {"nombre", f.nombre}}; }

val listaFeriados(const std::vector<ventola::Feriado>& feriados) {
  Json salida = Json::array();
  for (const auto& f : feriados) salida.push_back(feriadoJson(f));
  return aJs(salida);
}

val leerFeriadosNager(val respuesta) {
  return protegido([&] { return listaFeriados(ventola::leerFeriadosNager(desdeJs(respuesta))); },
                   arregloVacio);
}

val leerFeriadosWeb(val respuesta) {
  return protegido([&] { return listaFeriados(ventola::leerFeriadosWeb(desdeJs(respuesta))); },
                   arregloVacio);
}

val proximoFeriado(val feriados, val desde) {
  return protegido(
      [&] {
        // A list of records in the web endpoint's own shape, read as leniently.
        auto lista = ventola::leerFeriadosWeb(Json{{"feriados", desdeJs(feriados)}});
        // The list is moved because nothing reads it afterwards; finding no next holiday gives
        // null.
        const auto f = ventola::proximoFeriado(std::move(lista), texto(desde));
        return f ? aJs(feriadoJson(*f)) : val::null();
      },
      nulo);
}

val avisoFeriado(val feriado, val hoy) {
  return protegido(
      [&] {
        const Json f = desdeJs(feriado);
        if (!f.is_object()) return val::null();
        // The single record travels as a list of one, so it goes through the same reader as a
        // whole answer. The emptiness check must come before front(), which is undefined on an
        // empty vector.
        const auto leido = ventola::leerFeriadosWeb(Json{{"feriados", Json::array({f})}});
        if (leido.empty()) return val::null();
        const auto aviso = ventola::avisoFeriado(leido.front(), texto(hoy));
        if (!aviso) return val::null();
        return aJs(Json{{"nombre", aviso->nombre},
                        {"fecha", aviso->fecha},
                        {"dias", aviso->dias},
                        {"cuando", aviso->cuando}});
      },
      nulo);
}

}  // namespace

EMSCRIPTEN_BINDINGS(feriados) {
  using emscripten::function;
  function("leerFeriadosNager", &leerFeriadosNager);
  function("leerFeriadosWeb", &leerFeriadosWeb);
  function("proximoFeriado", &proximoFeriado);
  function("avisoFeriado", &avisoFeriado);
}
