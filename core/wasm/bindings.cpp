// The WebAssembly surface of the core: plain JavaScript values in and out.
// This is the only file that knows JavaScript exists (with puente.hpp).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <span>
#include <string>

#include "puente.hpp"
#include "ventola/almacen.hpp"
#include "ventola/feriados.hpp"
#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/liquidacion.hpp"
#include "ventola/numeros.hpp"
#include "ventola/pdf_liquidacion.hpp"
#include "ventola/prefill.hpp"
#include "ventola/recientes.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/registro.hpp"
#include "ventola/tasas.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using ventola::wasm::aJs;
using ventola::wasm::aUint8Array;
using ventola::wasm::desdeJs;
using ventola::wasm::numero;
using ventola::wasm::protegido;
using ventola::wasm::texto;
using ventola::wasm::textoOpcional;

// Alternative results handed to protegido() as its second argument. They are functions, not ready
// values, so nothing is built until one is called. Choose the one with the same shape as the
// normal result, so that JavaScript callers need not deal with a second type.
val nulo() { return val::null(); }
val arregloVacio() { return val::array(); }
val textoVacio() { return val(std::string()); }

// Keeps "no text" apart from "empty text": an empty optional becomes null, while a present empty
// string stays a string.
val textoONulo(const std::optional<std::string>& t) { return t ? val(*t) : val::null(); }

// --- frame ----------------------------------------------------------------------

Json herramientaJson(const ventola::Herramienta& h) {
  // These member names are the interface JavaScript reads, shared by the grouped list, the flat
  // list and the search results; renaming one here changes all three.
  return Json{{"label", h.label}, {"to", h.to}, {"icon", h.icon}, {"keywords", h.keywords}};
}

// The wrappers carry the same names as the core functions they call, so the ventola:: prefix
// inside them is essential: without it, registro() would name this wrapper.
val registro() {
  return protegido(
      [] {
        Json grupos = Json::array();
        for (const ventola::Grupo& g : ventola::registro()) {
          Json items = Json::array();
          for (const auto& h : g.items) items.push_back(herramientaJson(h));
          // items may be moved because each pass of the loop starts a new array.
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

// The core answers with pointers to tools. Their texts are copied into Json here, in the order the
// core returned them.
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

// Works on text alone: it takes the stored list as it was and returns the list to store. Nothing
// is written here, so the caller has to save the result, and must treat null as no new text.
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
  // Builds a new object on each call, so a change made to it in JavaScript does not reach kTasas.
  // To compute with other rates, pass a table to calcularLiquidacion().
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
        // The four keys are written by hand and match the ones ventola::referenciasLegales()
        // registers. A list added to that registry reaches JavaScript only when it is added here
        // too.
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
        // Numbers and strings go to different overloads of the core reader. Any other kind, such
        // as null, undefined, a boolean or an object, reads as 0.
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
        // A number uses the double overload; a string is wrapped in Json to reach the one that
        // reads text. Anything else prints as a zero amount. The alternative result below is a
        // literal, so it does not depend on the core formatter.
        if (valor.isNumber()) return val(ventola::textoDinero(valor.as<double>()));
        if (valor.isString()) return val(ventola::textoDinero(Json(valor.as<std::string>())));
        return val(ventola::textoDinero(0.0));
      },
      [] { return val(std::string("$ 0.00")); });
}

val montoEnLetras(val monto) {
  // The value passes through the core's leerNumero() as well, so the words are written from a
  // number read by the same rule as elsewhere.
  return protegido([&] { return val(ventola::montoEnLetras(ventola::leerNumero(numero(monto)))); },
                   textoVacio);
}

val fechaLarga(val fecha) {
  return protegido([&] { return val(ventola::fechaLarga(texto(fecha))); }, textoVacio);
}

// The current time is an argument here, whereas pdfLiquidacion() asks Date.now for it.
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

// Takes the text currently stored under clave and returns the complete replacement, with the
// record included. The caller does the saving; null means there is nothing to write, so the old
// text should stay. eliminarRegistro() works the same way.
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
        // A stored profile that yields no value comes back as null, not as an empty object, so the
        // caller can tell that no issuer is available.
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
        // typeof answers "object" for arrays and for null too, hence the two extra tests. An
        // argument that is not a plain object is not refused: it gives the backup of an empty
        // store.
        if (almacen.isArray() || !(almacen.typeOf().as<std::string>() == "object") ||
            almacen.isNull()) {
          return val(ventola::exportarRespaldo(contenido));
        }
        // Only the core's backup keys are looked up, so other entries of the browser store stay
        // out of the file. A key that is missing or does not hold a string is skipped, not
        // exported as empty.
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
        // null covers both a value that is not a string and a text the core rejects. A backup that
        // is accepted but holds nothing to write gives an empty array instead, so the two outcomes
        // can be told apart.
        if (!textoRespaldo.isString()) return val::null();
        const auto escrituras = ventola::importarRespaldo(textoRespaldo.as<std::string>());
        if (!escrituras) return val::null();
        // Returns the writes as a list of key and text and performs none of them; the caller
        // applies them to the store.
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

// --- public holidays --------------------------------------------------------------

Json feriadoJson(const ventola::Feriado& f) { return Json{{"date", f.date}, {"nombre", f.nombre}}; }

// Both holiday readers below end here, so their results have the same date and nombre members
// whichever source the response came from.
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
        // The list is moved because it is not needed again. When the core finds no holiday for the
        // given date, the answer is null.
        const auto f = ventola::proximoFeriado(std::move(lista), texto(desde));
        return f ? aJs(feriadoJson(*f)) : val::null();
      },
      nulo);
}

val avisoFeriado(val feriado, val hoy) {
  return protegido(
      [&] {
        const Json f = desdeJs(feriado);
        // A single holiday is wrapped as a response with one record, so it passes through the same
        // reader as a whole list. The reader may drop a record it cannot use, which is why leido
        // is tested before front(), whose behaviour is undefined on an empty vector.
        if (!f.is_object()) return val::null();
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

// --- liquidation ----------------------------------------------------------------

// The screen recomputes on every keystroke: reading the ten fields and
// building the result as JavaScript values directly is several times cheaper
// than a round trip through JSON text.
constexpr std::array<std::string_view, 10> kCamposLiquidacion{"sueldo",
                                                              "fechaIngreso",
                                                              "fechaSalida",
                                                              "motivo",
                                                              "region",
                                                              "proteccion",
                                                              "periodoPrueba",
                                                              "decimosMensualizados",
                                                              "fondosMensualizados",
                                                              "diasVacacionesGozados"};

// Copies only the named members and keeps two cases apart: an undefined member is left out, so the
// reader sees it as missing, while one of an unusable kind is passed on as null. The object itself
// is tested first because reading a property of null or undefined throws in JavaScript.
Json miembrosDesdeJs(const val& objeto, std::span<const std::string_view> nombres) {
  Json j = Json::object();
  if (objeto.isNull() || objeto.isUndefined()) return j;
  for (auto nombre : nombres) {
    const val v = objeto[std::string(nombre)];
    if (v.isUndefined()) continue;
    if (v.isNumber()) {
      j[std::string(nombre)] = v.as<double>();
    } else if (v.isString()) {
      j[std::string(nombre)] = v.as<std::string>();
    } else if (v.isTrue() || v.isFalse()) {
      // isTrue() and isFalse() match only the two boolean values, not truthy or falsy ones; the
      // number 1 or the text "true" has already been taken by the branches above.
      j[std::string(nombre)] = v.isTrue();
    } else {
      j[std::string(nombre)] = nullptr;  // read like any value the engine cannot use
    }
  }
  return j;
}

// The calculation, the status check and the PDF all read the form through this function, so they
// cannot disagree on what an entry means. A new field must also be added to kCamposLiquidacion, or
// it never gets here.
ventola::EntradaLiquidacion entradaDesdeJs(const val& entrada) {
  return ventola::leerEntradaLiquidacion(miembrosDesdeJs(entrada, kCamposLiquidacion));
}

// Builds the result member by member instead of going through Json. The names must stay in step
// with those leerResultadoLiquidacion() reads, because pdfLiquidacion() uses that reader on the
// result it is given.
val resultadoAJs(const ventola::ResultadoLiquidacion& r) {
  // Member names are made once; decoding them again on every call costs more
  // than the computation itself.
  static const val kConcepto("concepto"), kValor("valor"), kAnios("anios"), kMeses("meses"),
      kDias("dias"), kTotalDias("totalDias"), kRubros("rubros"), kTotal("total"), kTiempo("tiempo"),
      kNotas("notas");
  val rubros = val::array();
  for (std::size_t i = 0; i < r.rubros.size(); ++i) {
    val linea = val::object();
    linea.set(kConcepto, r.rubros[i].concepto);
    linea.set(kValor, r.rubros[i].valor);
    rubros.set(i, linea);
  }
  val tiempo = val::object();
  tiempo.set(kAnios, r.tiempo.anios);
  tiempo.set(kMeses, r.tiempo.meses);
  tiempo.set(kDias, r.tiempo.dias);
  // The cast makes this an ordinary JavaScript number whatever the width of the integer; embind
  // does not convert 64-bit integers to plain numbers.
  tiempo.set(kTotalDias, static_cast<double>(r.tiempo.totalDias));
  val notas = val::array();
  for (std::size_t i = 0; i < r.notas.size(); ++i) notas.set(i, r.notas[i]);
  val salida = val::object();
  salida.set(kRubros, rubros);
  salida.set(kTotal, r.total);
  salida.set(kTiempo, tiempo);
  salida.set(kNotas, notas);
  return salida;
}

// The table in force unless the caller passes one.
ventola::TasasLegales tasasDe(const val& tabla) {
  // Only undefined selects the table in force. A null is handed to the reader like any other
  // value.
  return tabla.isUndefined() ? ventola::kTasas : ventola::leerTasasLiquidacion(desdeJs(tabla));
}

val calcularLiquidacion(val entrada, val tabla) {
  return protegido(
      [&] {
        // The alternative result below is built from a default ResultadoLiquidacion, so the screen
        // finds the same members, with lists and totals, in either case.
        return resultadoAJs(ventola::calcularLiquidacion(entradaDesdeJs(entrada), tasasDe(tabla)));
      },
      [] { return resultadoAJs({}); });
}

val estadoLiquidacion(val entrada) {
  return protegido(
      [&] {
        // incompleta leaves the switch and shares the final return, which also covers a value
        // outside the enum. There is no default label, so a compiler that warns about unhandled
        // enum values can point out a state added later.
        switch (ventola::estadoEntrada(entradaDesdeJs(entrada))) {
          case ventola::EstadoEntrada::completa:
            return val("completa");
          case ventola::EstadoEntrada::salidaNoPosterior:
            return val("salidaNoPosterior");
          case ventola::EstadoEntrada::incompleta:
            break;
        }
        return val("incompleta");
      },
      [] { return val("incompleta"); });
}

Json opciones(std::span<const ventola::Opcion> lista) {
  Json salida = Json::array();
  for (const auto& o : lista) salida.push_back(Json{{"valor", o.valor}, {"etiqueta", o.etiqueta}});
  return salida;
}

val opcionesLiquidacion() {
  return protegido(
      [] {
        Json motivos = Json::array();
        for (const auto& m : ventola::motivosSalida()) {
          // Each reason travels with all its wordings. The one for the screen, pantalla, goes out
          // as etiqueta, the name opciones() uses too, so the three lists can be shown by the same
          // code.
          motivos.push_back(Json{{"valor", m.valor},
                                 {"etiqueta", m.pantalla},
                                 {"finiquito", m.finiquito},
                                 {"pdf", m.pdf},
                                 {"frase", m.frase}});
        }
        return aJs(Json{{"motivos", std::move(motivos)},
                        {"regiones", opciones(ventola::regiones())},
                        {"protecciones", opciones(ventola::protecciones())}});
      },
      [] { return val::object(); });
}

// The result is taken as an argument, not computed here, so the caller has to pass a result and an
// entry that belong together. The alternative result is a Uint8Array of length 0, which a caller
// can recognise by its length.
val pdfLiquidacion(val resultado, val entrada, val modo) {
  return protegido(
      [&] {
        // The core has no clock: the document's date comes from here.
        const double ahora = val::global("Date").call<double>("now");
        const ventola::pdf::Options opciones{.creationTimeMs = ahora};
        return aUint8Array(ventola::pdfLiquidacion(
            ventola::leerResultadoLiquidacion(desdeJs(resultado)), entradaDesdeJs(entrada),
            ventola::leerModoEntrega(texto(modo)), opciones));
      },
      [] { return val::global("Uint8Array").new_(0); });
}

// --- prefill hand-off -------------------------------------------------------------

val herramientasPrefill() {
  return protegido(
      [] {
        Json salida = Json::array();
        for (const auto& h : ventola::herramientasPrefill()) {
          Json campos = Json::array();
          for (auto c : h.campos) campos.push_back(c);
          // The mode crosses as text. Every mode other than fusion is sent as "porCampo", so a
          // third value of ModoPrefill would need its own branch.
          salida.push_back(
              Json{{"tool", h.tool},
                   {"ruta", h.ruta},
                   {"modo", h.modo == ventola::ModoPrefill::fusion ? "fusion" : "porCampo"},
                   {"campos", std::move(campos)}});
        }
        return aJs(salida);
      },
      arregloVacio);
}

// The form and the prefill are converted to Json first, so the caller's own form object is not
// changed: the filled form is a new object, and null means there is none.
val aplicarPrefill(val tool, val formulario, val prefill) {
  return protegido(
      [&] {
        const auto f = ventola::aplicarPrefill(texto(tool), desdeJs(formulario), desdeJs(prefill));
        return f ? aJs(*f) : val::null();
      },
      nulo);
}

}  // namespace

// The string in each line is the name JavaScript calls, and a wrapper that is not listed here
// cannot be reached from there. The name given to the macro only labels this block. The functions
// are in an unnamed namespace, so this table is their only way out of the file.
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

  function("calcularLiquidacion", &calcularLiquidacion);
  function("estadoLiquidacion", &estadoLiquidacion);
  function("opcionesLiquidacion", &opcionesLiquidacion);
  function("pdfLiquidacion", &pdfLiquidacion);

  function("herramientasPrefill", &herramientasPrefill);
  function("aplicarPrefill", &aplicarPrefill);

  function("leerFeriadosNager", &leerFeriadosNager);
  function("leerFeriadosWeb", &leerFeriadosWeb);
  function("proximoFeriado", &proximoFeriado);
  function("avisoFeriado", &avisoFeriado);
}
