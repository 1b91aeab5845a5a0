// The CV record: read leniently from a form, a stored record or a hand-off,
// and written back in its stored member order.

#include "ventola/cv.hpp"

#include <string>
#include <utility>

#include "ventola/miembros.hpp"
#include "ventola/numeros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

// Array#join, the way the form joins a list handed to it.
std::string unir(const Json& lista, std::string_view separador) {
  // A null element adds no text but keeps its separator, so ["a", null, "b"] joined with ", "
  // gives "a, , b".
  std::string s;
  bool primero = true;
  for (const Json& e : lista) {
    if (!primero) s += separador;
    // A flag, not a test for empty `s`, decides on the separator: [null, "a"] must give ", a".
    primero = false;
    if (!e.is_null()) s += comoTexto(e);
  }
  return s;
}

// Missing and null read as empty; a list joined with ", "; anything else as text.
std::string textoOLista(const Json* v) {
  if (v == nullptr || v->is_null()) return {};
  return v->is_array() ? unir(*v, ", ") : comoTexto(*v);
}

// Each piece is trimmed and blank ones are dropped, so " a \n\nb\n" gives "a" and "b".
std::vector<std::string> lineasNoVacias(std::string_view texto) {
  std::vector<std::string> salida;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    const std::string_view pieza = recortar(texto.substr(inicio, fin - inicio));
    if (!pieza.empty()) salida.emplace_back(pieza);
    // Stepping past the line feed moves the loop on; after the last piece `inicio` is size + 1,
    // which ends it, and substr is never asked to start beyond the end.
    inicio = fin + 1;
  }
  return salida;
}

// A list or one text, cut into pieces by `cortar`: the languages at commas,
// the publications at line feeds.
template <class Cortar>
std::vector<std::string> piezas(const Json* v, Cortar cortar) {
  std::vector<std::string> salida;
  if (v == nullptr || v->is_null()) return salida;
  // Each element is cut as well, not just a lone text: with commas, ["a, b", "c"] gives three
  // pieces. Nulls are skipped here so that they add no piece.
  auto agregar = [&](const Json& e) {
    if (e.is_null()) return;
    for (std::string& p : cortar(comoTexto(e))) salida.push_back(std::move(p));
  };
  if (v->is_array()) {
    for (const Json& e : *v) agregar(e);
  } else {
    agregar(*v);
  }
  return salida;
}

// Reads a list member into entries through `leer`. A missing member or one that is not a list
// gives no entries; otherwise every element gives one, whatever its type, so count and order match
// the source.
template <class Entrada, class Leer>
std::vector<Entrada> entradas(const Json& valor, std::string_view nombre, Leer leer) {
  std::vector<Entrada> salida;
  const Json* lista = miembro(valor, nombre);
  if (lista == nullptr || !lista->is_array()) return salida;
  salida.reserve(lista->size());
  for (const Json& e : *lista) salida.push_back(leer(e));
  return salida;
}

// Accepts three shapes: nothing, which gives no groups; a single value, which becomes one group
// without category; and a list that may mix groups and loose words.
std::vector<GrupoHabilidades> habilidades(const Json* v) {
  std::vector<GrupoHabilidades> grupos;
  if (v == nullptr || v->is_null()) return grupos;
  if (!v->is_array()) {
    grupos.push_back({"", comoTexto(*v)});
    return grupos;
  }
  // Groups stay groups; loose words, whether the whole list or mixed in
  // among groups, gather into one group without category where the first
  // of them stood, so no word is lost.
  std::size_t sueltas = std::string::npos;
  // For example, ["a", {"categoria": "X", "items": ["b", "c"]}, "d"] gives two groups: one without
  // category holding "a, d", then X holding "b, c".
  for (const Json& e : *v) {
    if (e.is_object()) {
      grupos.push_back({textoDe(e, "categoria"), textoOLista(miembro(e, "items"))});
      continue;
    }
    if (e.is_null()) continue;
    if (sueltas == std::string::npos) {
      // An index is kept rather than a pointer or reference, because later push_back calls may
      // move the groups in memory.
      sueltas = grupos.size();
      grupos.push_back({"", comoTexto(e)});
    } else {
      grupos[sueltas].items += ", " + comoTexto(e);
    }
  }
  return grupos;
}

}  // namespace

// The id must match exactly; nullopt leaves the choice of a fallback to the caller.
std::optional<PlantillaCv> leerPlantillaCv(std::string_view id) {
  for (const auto& o : kPlantillasCv) {
    if (o.id == id) return o.plantilla;
  }
  return std::nullopt;
}

// The inverse lookup. A value absent from the table gets the first entry's id, so a caller always
// has an id to write.
std::string_view idPlantillaCv(PlantillaCv plantilla) {
  for (const auto& o : kPlantillasCv) {
    if (o.plantilla == plantilla) return o.id;
  }
  return kPlantillasCv.front().id;
}

// A blank record with one empty entry in each of the five lists of structured entries; languages
// and publications stay empty.
HojaDeVida cvVacio() {
  HojaDeVida cv;
  cv.experiencia.emplace_back();
  cv.educacion.emplace_back();
  cv.habilidades.emplace_back();
  cv.proyectos.emplace_back();
  cv.certificaciones.emplace_back();
  return cv;
}

// Lists stay empty here when the source has none; normalizarCv is the one that adds blank entries.
HojaDeVida leerCv(const Json& v) {
  HojaDeVida cv;
  // An absent or unknown template id falls back to `clasica` instead of failing the read.
  cv.plantilla = leerPlantillaCv(textoDe(v, "plantilla")).value_or(PlantillaCv::clasica);
  cv.nombre = textoDe(v, "nombre");
  cv.profesion = textoDe(v, "profesion");
  cv.telefono = textoDe(v, "telefono");
  cv.email = textoDe(v, "email");
  cv.ciudad = textoDe(v, "ciudad");
  cv.web = textoDe(v, "web");
  cv.perfil = textoDe(v, "perfil");
  cv.experiencia = entradas<ExperienciaCv>(v, "experiencia", [](const Json& e) {
    return ExperienciaCv{textoDe(e, "cargo"), textoDe(e, "empresa"), textoDe(e, "periodo"),
                         textoDe(e, "descripcion")};
  });
  cv.educacion = entradas<EducacionCv>(v, "educacion", [](const Json& e) {
    return EducacionCv{textoDe(e, "titulo"), textoDe(e, "institucion"), textoDe(e, "periodo")};
  });
  cv.habilidades = habilidades(miembro(v, "habilidades"));
  cv.idiomas = piezas(miembro(v, "idiomas"), [](const std::string& t) { return listaComas(t); });
  cv.proyectos = entradas<ProyectoCv>(v, "proyectos", [](const Json& e) {
    return ProyectoCv{textoDe(e, "nombre"), textoDe(e, "enlace"), textoDe(e, "descripcion")};
  });
  cv.certificaciones = entradas<CertificacionCv>(v, "certificaciones", [](const Json& e) {
    return CertificacionCv{textoDe(e, "nombre"), textoDe(e, "entidad"), textoDe(e, "anio")};
  });
  cv.publicaciones =
      piezas(miembro(v, "publicaciones"), [](const std::string& t) { return lineasNoVacias(t); });
  // Only a string or a number counts as an id; anything else leaves it unset. A number is kept as
  // text, so escribirCv writes it back as a string.
  if (const Json* id = miembro(v, "id"); id && (id->is_string() || id->is_number())) {
    cv.id = comoTexto(*id);
  }
  return cv;
}

// Reads like leerCv, then gives each empty list the single blank entry cvVacio starts with. Lists
// that already have entries are left alone, so a second pass adds nothing.
HojaDeVida normalizarCv(const Json& valor) {
  HojaDeVida cv = leerCv(valor);
  if (cv.experiencia.empty()) cv.experiencia.emplace_back();
  if (cv.educacion.empty()) cv.educacion.emplace_back();
  if (cv.habilidades.empty()) cv.habilidades.emplace_back();
  if (cv.proyectos.empty()) cv.proyectos.emplace_back();
  if (cv.certificaciones.empty()) cv.certificaciones.emplace_back();
  return cv;
}

// Lists that leerCv flattened are not restored: a group read with items ["a", "b"] is written with
// the text "a, b".
Json escribirCv(const HojaDeVida& cv) {
  auto lista = [](const auto& entradas, auto escribir) {
    Json l = Json::array();
    for (const auto& e : entradas) l.push_back(escribir(e));
    return l;
  };
  Json j = Json::object();
  j["plantilla"] = std::string(idPlantillaCv(cv.plantilla));
  j["nombre"] = cv.nombre;
  j["profesion"] = cv.profesion;
  j["telefono"] = cv.telefono;
  j["email"] = cv.email;
  j["ciudad"] = cv.ciudad;
  j["web"] = cv.web;
  j["perfil"] = cv.perfil;
  j["experiencia"] = lista(cv.experiencia, [](const ExperienciaCv& e) {
    // A braced list made up only of pairs that start with a string becomes a JSON object; an
    // element of another shape would turn the whole into an array.
    return Json{{"cargo", e.cargo},
                {"empresa", e.empresa},
                {"periodo", e.periodo},
                {"descripcion", e.descripcion}};
  });
  j["educacion"] = lista(cv.educacion, [](const EducacionCv& e) {
    return Json{{"titulo", e.titulo}, {"institucion", e.institucion}, {"periodo", e.periodo}};
  });
  j["habilidades"] = lista(cv.habilidades, [](const GrupoHabilidades& g) {
    return Json{{"categoria", g.categoria}, {"items", g.items}};
  });
  j["idiomas"] = cv.idiomas;
  j["proyectos"] = lista(cv.proyectos, [](const ProyectoCv& p) {
    return Json{{"nombre", p.nombre}, {"enlace", p.enlace}, {"descripcion", p.descripcion}};
  });
  j["certificaciones"] = lista(cv.certificaciones, [](const CertificacionCv& c) {
    return Json{{"nombre", c.nombre}, {"entidad", c.entidad}, {"anio", c.anio}};
  });
  j["publicaciones"] = cv.publicaciones;
  // Without an id the member is left out altogether, not written as null.
  if (cv.id) j["id"] = *cv.id;
  return j;
}

// The order here, phone, email, city, web, is the order of the result. Blank values are dropped,
// so it may be empty.
std::vector<std::string> contactoCv(const HojaDeVida& cv) {
  std::vector<std::string> items;
  for (const std::string* t : {&cv.telefono, &cv.email, &cv.ciudad, &cv.web}) {
    // The result holds its own trimmed copies, so it does not depend on `cv` staying alive.
    if (const auto t2 = recortar(*t); !t2.empty()) items.emplace_back(t2);
  }
  return items;
}

}  // namespace ventola
