// The catalogue takes a hand-off field by field: items rebuilt with their three fields.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// The names aplicar handles; a field added to one must be added to the other. The date is not
// among them, so a hand-off leaves the form's own in place.
constexpr std::array kCampos{"titulo"sv, "emisor"sv, "items"sv, "notas"sv};

void aplicar(Json& f, const Json& c) {
  for (auto nombre : {"titulo"sv, "notas"sv}) {
    // An empty or missing text in the hand-off keeps what the form already has.
    if (const Json* v = miembro(c, nombre); prefill::textoNoVacio(v))
      f[std::string(nombre)] = comoTexto(*v);
  }
  if (const Json* v = miembro(c, "emisor"); v && v->is_object())
    prefill::fusionarEn(f, "emisor", *v);
  // A non-empty list replaces the form's items whole, with no merging row by row; an empty one
  // leaves them untouched.
  if (const Json* items = miembro(c, "items"); prefill::listaNoVacia(items)) {
    Json lista = Json::array();
    for (const Json& item : *items) {
      lista.push_back(Json{{"nombre", textoDe(item, "nombre")},
                           {"descripcion", textoDe(item, "descripcion")},
                           {"precio", numeroDe(item, "precio")}});
    }
    f["items"] = std::move(lista);
  }
}

}  // namespace

// constinit forces initialisation at compile time, so other static initialisers can use this entry
// whatever their order.
constinit const HerramientaPrefill kPrefillCatalogo{"catalogo", "/catalogo", ModoPrefill::porCampo,
                                                    kCampos, aplicar};

}  // namespace ventola
