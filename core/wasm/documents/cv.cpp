// The curriculum vitae: its record, its PDF in four templates and its LaTeX source.

#include "ventola/cv.hpp"

#include <string>
#include <string_view>
#include <unordered_map>

#include "../puente.hpp"
#include "ventola/numeros.hpp"

namespace {

using emscripten::val;
using ventola::Json;
using namespace ventola::wasm;

// The screen rebuilds the record on every keystroke: its members are read
// straight from the JavaScript value instead of through JSON.stringify. Only
// the members a CV has are visited, and lists nest at most twice (a group's
// words), so a cyclic or huge foreign object costs no more than its CV part.
// Names and globals are made once: decoding them on every call costs more
// than the reading itself.
const val& clave(const char* nombre) {
  static std::unordered_map<std::string_view, val> claves;
  auto it = claves.find(nombre);
  if (it == claves.end()) it = claves.emplace(nombre, val(nombre)).first;
  return it->second;
}

bool esLista(const val& v) {
  static const val kArray = val::global("Array");
  return v.instanceof (kArray);
}

bool esObjeto(const val& v) {
  static const val kObject = val("object");
  return !v.isNull() && v.typeOf().strictlyEquals(kObject) && !esLista(v);
}

// A value as the reader needs it: an object only as one, since it has no text.
Json escalar(const val& v, int niveles = 2) {
  if (v.isString()) return texto(v);
  if (v.isNumber()) return v.as<double>();
  if (v.isUndefined() || v.isNull()) return nullptr;
  if (v.isTrue() || v.isFalse()) return v.isTrue();
  if (esLista(v)) {
    Json lista = Json::array();
    if (niveles == 0) return lista;
    const auto n = v[clave("length")].as<unsigned>();
    for (unsigned i = 0; i < n; ++i) lista.push_back(escalar(v[i], niveles - 1));
    return lista;
  }
  if (esObjeto(v)) return Json::object();
  return nullptr;  // a function, symbol or BigInt reads as missing
}

// An object with just these members; anything else is kept as a scalar, so
// the reader can tell a group from a loose word.
Json registro(const val& v, std::initializer_list<const char*> nombres) {
  if (!esObjeto(v)) return escalar(v);
  Json j = Json::object();
  for (const char* nombre : nombres) {
    const val m = v[clave(nombre)];
    if (!m.isUndefined()) j[nombre] = escalar(m);
  }
  return j;
}

Json listaDe(const val& v, std::initializer_list<const char*> nombres) {
  if (!esLista(v)) return escalar(v);
  Json lista = Json::array();
  const auto n = v[clave("length")].as<unsigned>();
  for (unsigned i = 0; i < n; ++i) lista.push_back(registro(v[i], nombres));
  return lista;
}

Json cvDesdeJs(const val& v) {
  Json j = Json::object();
  if (!esObjeto(v)) return j;
  for (const char* nombre : {"plantilla", "nombre", "profesion", "telefono", "email", "ciudad",
                             "web", "perfil", "idiomas", "publicaciones", "id"}) {
    const val m = v[clave(nombre)];
    if (!m.isUndefined()) j[nombre] = escalar(m);
  }
  const struct {
    const char* lista;
    std::initializer_list<const char*> campos;
  } listas[] = {
      {"experiencia", {"cargo", "empresa", "periodo", "descripcion"}},
      {"educacion", {"titulo", "institucion", "periodo"}},
      {"habilidades", {"categoria", "items"}},
      {"proyectos", {"nombre", "enlace", "descripcion"}},
      {"certificaciones", {"nombre", "entidad", "anio"}},
  };
  for (const auto& l : listas) {
    const val m = v[clave(l.lista)];
    if (!m.isUndefined()) j[l.lista] = listaDe(m, l.campos);
  }
  return j;
}

// Records are built member by member, for the same reason.
val textos(const std::vector<std::string>& lista) {
  val a = val::array();
  for (std::size_t i = 0; i < lista.size(); ++i) a.set(i, lista[i]);
  return a;
}

template <class Entrada, class Escribir>
val entradas(const std::vector<Entrada>& lista, Escribir escribir) {
  val a = val::array();
  for (std::size_t i = 0; i < lista.size(); ++i) {
    val o = val::object();
    escribir(o, lista[i]);
    a.set(i, o);
  }
  return a;
}

val cvAJs(const ventola::HojaDeVida& cv) {
  val o = val::object();
  o.set(clave("plantilla"), std::string(ventola::idPlantillaCv(cv.plantilla)));
  o.set(clave("nombre"), cv.nombre);
  o.set(clave("profesion"), cv.profesion);
  o.set(clave("telefono"), cv.telefono);
  o.set(clave("email"), cv.email);
  o.set(clave("ciudad"), cv.ciudad);
  o.set(clave("web"), cv.web);
  o.set(clave("perfil"), cv.perfil);
  o.set(clave("experiencia"), entradas(cv.experiencia, [](val& e, const ventola::ExperienciaCv& x) {
          e.set(clave("cargo"), x.cargo);
          e.set(clave("empresa"), x.empresa);
          e.set(clave("periodo"), x.periodo);
          e.set(clave("descripcion"), x.descripcion);
        }));
  o.set(clave("educacion"), entradas(cv.educacion, [](val& e, const ventola::EducacionCv& x) {
          e.set(clave("titulo"), x.titulo);
          e.set(clave("institucion"), x.institucion);
          e.set(clave("periodo"), x.periodo);
        }));
  o.set(clave("habilidades"),
        entradas(cv.habilidades, [](val& e, const ventola::GrupoHabilidades& x) {
          e.set(clave("categoria"), x.categoria);
          e.set(clave("items"), x.items);
        }));
  o.set(clave("idiomas"), textos(cv.idiomas));
  o.set(clave("proyectos"), entradas(cv.proyectos, [](val& e, const ventola::ProyectoCv& x) {
          e.set(clave("nombre"), x.nombre);
          e.set(clave("enlace"), x.enlace);
          e.set(clave("descripcion"), x.descripcion);
        }));
  o.set(clave("certificaciones"),
        entradas(cv.certificaciones, [](val& e, const ventola::CertificacionCv& x) {
          e.set(clave("nombre"), x.nombre);
          e.set(clave("entidad"), x.entidad);
          e.set(clave("anio"), x.anio);
        }));
  o.set(clave("publicaciones"), textos(cv.publicaciones));
  if (cv.id) o.set(clave("id"), *cv.id);
  return o;
}

val cvVacio() {
  return protegido([] { return cvAJs(ventola::cvVacio()); }, objetoVacio);
}

val normalizarCv(val valor) {
  return protegido([&] { return cvAJs(ventola::normalizarCv(cvDesdeJs(valor))); },
                   [] { return cvAJs(ventola::cvVacio()); });
}

val pdfHojaDeVida(val cv, val plantilla, val modo) {
  return documentoProtegido("pdfHojaDeVida", [&] {
    const ventola::HojaDeVida hoja = ventola::leerCv(cvDesdeJs(cv));
    // The template asked for, else the record's own.
    const auto elegida = ventola::leerPlantillaCv(texto(plantilla)).value_or(hoja.plantilla);
    const double ahora = ahoraMs();
    return ventola::pdfHojaDeVida(hoja, elegida, ventola::leerModoEntrega(texto(modo)),
                                  {.creationTimeMs = ahora});
  });
}

val latexHojaDeVida(val cv) {
  return protegido(
      [&] {
        const std::string tex = ventola::latexHojaDeVida(ventola::leerCv(cvDesdeJs(cv)));
        return tex.empty() ? val::null() : val(tex);
      },
      nulo);
}

val plantillasCv() {
  return protegido(
      [] {
        val a = val::array();
        for (std::size_t i = 0; i < ventola::kPlantillasCv.size(); ++i) {
          val o = val::object();
          o.set(clave("id"), std::string(ventola::kPlantillasCv[i].id));
          o.set(clave("etiqueta"), std::string(ventola::kPlantillasCv[i].etiqueta));
          a.set(i, o);
        }
        return a;
      },
      arregloVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(cv) {
  using emscripten::function;
  function("cvVacio", &cvVacio);
  function("normalizarCv", &normalizarCv);
  function("pdfHojaDeVida", &pdfHojaDeVida);
  function("latexHojaDeVida", &latexHojaDeVida);
  function("plantillasCv", &plantillasCv);
}
