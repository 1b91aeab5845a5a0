// The CV takes a hand-off field by field: entries rebuilt, lists joined as the form writes them.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// These are the same fourteen names aplicar can write, so a field added in one place has to be
// added in the other.
constexpr std::array kCampos{"nombre"sv,    "profesion"sv,    "telefono"sv,  "email"sv,
                             "ciudad"sv,    "web"sv,          "perfil"sv,    "experiencia"sv,
                             "educacion"sv, "habilidades"sv,  "proyectos"sv, "certificaciones"sv,
                             "idiomas"sv,   "publicaciones"sv};

void aplicar(Json& f, const Json& c) {
  // A value that is present and not null replaces the form's, while an absent or null one leaves
  // it as it was; perfil has to pass textoNoVacio as well.
  for (auto nombre : {"nombre"sv, "profesion"sv, "telefono"sv, "email"sv, "ciudad"sv, "web"sv}) {
    if (const Json* v = miembro(c, nombre); v && !v->is_null()) {
      f[std::string(nombre)] = comoTexto(*v);
    }
  }
  if (const Json* v = miembro(c, "perfil"); prefill::textoNoVacio(v)) f["perfil"] = comoTexto(*v);

  static constexpr std::array kExperiencia{"cargo"sv, "empresa"sv, "periodo"sv, "descripcion"sv};
  static constexpr std::array kEducacion{"titulo"sv, "institucion"sv, "periodo"sv};
  static constexpr std::array kProyecto{"nombre"sv, "enlace"sv, "descripcion"sv};
  static constexpr std::array kCertificacion{"nombre"sv, "entidad"sv, "anio"sv};
  const struct {
    std::string_view nombre;
    std::span<const std::string_view> campos;
  } listas[] = {{"experiencia", kExperiencia},
                {"educacion", kEducacion},
                {"proyectos", kProyecto},
                {"certificaciones", kCertificacion}};
  // An accepted list replaces the form's whole list instead of being appended to it, and one
  // refused by listaNoVacia leaves the old entries in place.
  for (const auto& l : listas) {
    const Json* v = miembro(c, l.nombre);
    if (!prefill::listaNoVacia(v)) continue;
    Json entradas = Json::array();
    for (const Json& e : *v) entradas.push_back(prefill::entrada(e, l.campos));
    f[std::string(l.nombre)] = std::move(entradas);
  }

  if (const Json* v = miembro(c, "habilidades")) {
    auto itemsDe = [](const Json* items) {
      return items == nullptr || items->is_null() ? std::string()
                                                  : prefill::listaOTexto(*items, ", ");
    };
    Json grupos = Json::array();
    // The first element alone decides the shape. Objects give one group each; anything else, an
    // empty array included, becomes a single group with a blank category, so ["C++", "SQL"] ends
    // as one group whose items read "C++, SQL".
    if (v->is_array() && !v->empty() && v->front().is_object()) {
      for (const Json& g : *v) {
        grupos.push_back(
            Json{{"categoria", textoDe(g, "categoria")}, {"items", itemsDe(miembro(g, "items"))}});
      }
    } else {
      grupos.push_back(Json{{"categoria", ""}, {"items", itemsDe(v)}});
    }
    f["habilidades"] = std::move(grupos);
  }
  // Unlike the lists above, these two have no check for emptiness: a member that is present
  // overwrites the form's text.
  if (const Json* v = miembro(c, "idiomas")) f["idiomas"] = prefill::listaOTexto(*v, ", ");
  if (const Json* v = miembro(c, "publicaciones"))
    f["publicaciones"] = prefill::listaOTexto(*v, "\n");
}

}  // namespace

// constinit has the entry built at compile time, so code running during static initialisation can
// already read it.
constinit const HerramientaPrefill kPrefillCv{"cv", "/cv", ModoPrefill::porCampo, kCampos, aplicar};

}  // namespace ventola
