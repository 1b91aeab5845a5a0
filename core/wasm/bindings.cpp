// The WebAssembly surface of the core: plain JavaScript values in and out.
// This is the only file that knows JavaScript exists (with puente.hpp).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "puente.hpp"
#include "ventola/almacen.hpp"
#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/numeros.hpp"
#include "ventola/recientes.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/registro.hpp"
#include "ventola/tasas.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using ventola::wasm::aJs;
using ventola::wasm::desdeJs;
using ventola::wasm::numero;
using ventola::wasm::protegido;
using ventola::wasm::texto;
using ventola::wasm::textoOpcional;

val nulo() { return val::null(); }
val arregloVacio() { return val::array(); }
val textoVacio() { return val(std::string()); }

val textoONulo(const std::optional<std::string>& t) { return t ? val(*t) : val::null(); }

// --- frame ----------------------------------------------------------------------

Json herramientaJson(const ventola::Herramienta& h) {
  return Json{{"label", h.label}, {"to", h.to}, {"icon", h.icon}, {"keywords", h.keywords}};
}

val registro() {
  return protegido(
      [] {
        Json grupos = Json::array();
        for (const ventola::Grupo& g : ventola::registro()) {
          Json items = Json::array();
          for (const auto& h : g.items) items.push_back(herramientaJson(h));
          grupos.push_back(Json{{"titulo", g.titulo}, {"items", std::move(items)}});
        }
        return aJs(grupos);
      },
      arregloVacio);
}

val registroPlano() {
  return protegido(
      [] {
        Json items = Json::array();
        for (const auto& h : ventola::registroPlano()) items.push_back(herramientaJson(h));
        return aJs(items);
      },
      arregloVacio);
}

val buscarHerramientas(val consulta) {
  return protegido(
      [&] {
        Json items = Json::array();
        for (const auto* h : ventola::buscarHerramientas(texto(consulta))) {
          items.push_back(herramientaJson(*h));
        }
        return aJs(items);
      },
      arregloVacio);
}

val registrarReciente(val almacenado, val ruta) {
  return protegido(
      [&] {
        return textoONulo(ventola::registrarReciente(textoOpcional(almacenado), texto(ruta)));
      },
      nulo);
}

val leerRecientes(val almacenado) {
  return protegido([&] { return aJs(Json(ventola::leerRecientes(textoOpcional(almacenado)))); },
                   arregloVacio);
}

// --- rates, money, references ---------------------------------------------------

val tasas() {
  return protegido(
      [] {
        const auto& t = ventola::kTasas;
        return aJs(Json{{"vigencia", t.vigencia},
                        {"sbu", t.sbu},
                        {"iva", t.iva},
                        {"iessPersonal", t.iessPersonal},
                        {"iessPatronal", t.iessPatronal},
                        {"fondosReserva", t.fondosReserva},
                        {"_nota", t.nota}});
      },
      [] { return val::object(); });
}

val etiquetaTasa(val tasa) {
  return protegido([&] { return val(ventola::etiquetaTasa(numero(tasa))); }, textoVacio);
}

Json lista(std::span<const ventola::ReferenciaLegal> filas) {
  Json salida = Json::array();
  for (const auto& r : filas)
    salida.push_back(Json{{"art", r.art}, {"tema", r.tema}, {"url", r.url}});
  return salida;
}

val referenciasLegales() {
  return protegido(
      [] {
        return aJs(Json{{"liquidacion", lista(ventola::referenciasLiquidacion())},
                        {"horasExtra", lista(ventola::referenciasHorasExtra())},
                        {"nomina", lista(ventola::referenciasNomina())},
                        {"proforma", lista(ventola::referenciasProforma())}});
      },
      [] { return val::object(); });
}

val enlacesLegales() {
  return protegido(
      [] {
        const auto& e = ventola::enlaces();
        return aJs(Json{{"codigoTrabajo", e.codigoTrabajo},
                        {"sriFacturacion", e.sriFacturacion},
                        {"iess", e.iess},
                        {"leyDiscapacidades", e.leyDiscapacidades}});
      },
      [] { return val::object(); });
}

val leerNumero(val valor) {
  return protegido(
      [&] {
        if (valor.isNumber()) return val(ventola::leerNumero(valor.as<double>()));
        if (valor.isString()) return val(ventola::leerNumero(valor.as<std::string>()));
        return val(0.0);
      },
      [] { return val(0.0); });
}

val redondearCentavos(val x) {
  return protegido([&] { return val(ventola::redondearCentavos(numero(x))); },
                   [] { return val(0.0); });
}

// --- wording --------------------------------------------------------------------

val textoDinero(val valor) {
  return protegido(
      [&] {
        if (valor.isNumber()) return val(ventola::textoDinero(valor.as<double>()));
        if (valor.isString()) return val(ventola::textoDinero(Json(valor.as<std::string>())));
        return val(ventola::textoDinero(0.0));
      },
      [] { return val(std::string("$ 0.00")); });
}

val montoEnLetras(val monto) {
  return protegido([&] { return val(ventola::montoEnLetras(ventola::leerNumero(numero(monto)))); },
                   textoVacio);
}

val fechaLarga(val fecha) {
  return protegido([&] { return val(ventola::fechaLarga(texto(fecha))); }, textoVacio);
}

val fechaHoy(val ahoraMs) {
  return protegido([&] { return val(ventola::fechaHoy(numero(ahoraMs))); }, textoVacio);
}

val listaComas(val textoLista) {
  return protegido([&] { return aJs(Json(ventola::listaComas(texto(textoLista)))); }, arregloVacio);
}

val nombreArchivo(val documento) {
  return protegido([&] { return val(ventola::nombreArchivo(texto(documento))); }, textoVacio);
}

// --- Local store ----------------------------------------------------------------

val clavesRespaldo() {
  return protegido(
      [] {
        Json claves = Json::array();
        for (auto c : ventola::clavesRespaldo()) claves.push_back(c);
        return aJs(claves);
      },
      arregloVacio);
}

val cargarLista(val almacenado) {
  return protegido([&] { return aJs(ventola::cargarLista(textoOpcional(almacenado))); },
                   arregloVacio);
}

val guardarRegistro(val clave, val almacenado, val registro) {
  return protegido(
      [&] {
        return textoONulo(
            ventola::guardarRegistro(texto(clave), textoOpcional(almacenado), desdeJs(registro)));
      },
      nulo);
}

val eliminarRegistro(val almacenado, val id) {
  return protegido(
      [&] { return textoONulo(ventola::eliminarRegistro(textoOpcional(almacenado), desdeJs(id))); },
      nulo);
}

val leerEmisor(val almacenado) {
  return protegido(
      [&] {
        const auto perfil = ventola::leerEmisor(textoOpcional(almacenado));
        return perfil ? aJs(*perfil) : val::null();
      },
      nulo);
}

val textoEmisor(val perfil) {
  return protegido([&] { return textoONulo(ventola::textoEmisor(desdeJs(perfil))); }, nulo);
}

val exportarRespaldo(val almacen) {
  return protegido(
      [&] {
        ventola::Almacen contenido;
        if (almacen.isArray() || !(almacen.typeOf().as<std::string>() == "object") ||
            almacen.isNull()) {
          return val(ventola::exportarRespaldo(contenido));
        }
        for (auto clave : ventola::clavesRespaldo()) {
          const val v = almacen[std::string(clave)];
          if (v.isString()) contenido.emplace(std::string(clave), v.as<std::string>());
        }
        return val(ventola::exportarRespaldo(contenido));
      },
      [] { return val(ventola::exportarRespaldo({})); });
}

val importarRespaldo(val textoRespaldo) {
  return protegido(
      [&] {
        if (!textoRespaldo.isString()) return val::null();
        const auto escrituras = ventola::importarRespaldo(textoRespaldo.as<std::string>());
        if (!escrituras) return val::null();
        Json salida = Json::array();
        for (const auto& e : *escrituras)
          salida.push_back(Json{{"clave", e.clave}, {"texto", e.texto}});
        return aJs(salida);
      },
      nulo);
}

val nombreRespaldo(val hoy) {
  return protegido([&] { return val(ventola::nombreRespaldo(texto(hoy))); }, textoVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(ventola) {
  using emscripten::function;
  function("registro", &registro);
  function("registroPlano", &registroPlano);
  function("buscarHerramientas", &buscarHerramientas);
  function("registrarReciente", &registrarReciente);
  function("leerRecientes", &leerRecientes);

  function("tasas", &tasas);
  function("etiquetaTasa", &etiquetaTasa);
  function("referenciasLegales", &referenciasLegales);
  function("enlacesLegales", &enlacesLegales);
  function("leerNumero", &leerNumero);
  function("redondearCentavos", &redondearCentavos);

  function("textoDinero", &textoDinero);
  function("montoEnLetras", &montoEnLetras);
  function("fechaLarga", &fechaLarga);
  function("fechaHoy", &fechaHoy);
  function("listaComas", &listaComas);
  function("nombreArchivo", &nombreArchivo);

  function("clavesRespaldo", &clavesRespaldo);
  function("cargarLista", &cargarLista);
  function("guardarRegistro", &guardarRegistro);
  function("eliminarRegistro", &eliminarRegistro);
  function("leerEmisor", &leerEmisor);
  function("textoEmisor", &textoEmisor);
  function("exportarRespaldo", &exportarRespaldo);
  function("importarRespaldo", &importarRespaldo);
  function("nombreRespaldo", &nombreRespaldo);
}
