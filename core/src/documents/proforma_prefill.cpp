// The proforma takes a hand-off field by field: parties merged, items rebuilt.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// The same six fields that aplicar handles; a new one has to be added in both places.
constexpr std::array kCampos{"emisor"sv, "cliente"sv, "items"sv, "conIva"sv, "numero"sv, "notas"sv};

// Writes into f only the values of c that have the expected type and, for lists and texts, are not
// empty; the rest of f stays as it was.
void aplicar(Json& f, const Json& c) {
  for (auto nombre : {"emisor"sv, "cliente"sv}) {
    if (const Json* v = miembro(c, nombre); v && v->is_object()) prefill::fusionarEn(f, nombre, *v);
  }
  if (const Json* items = miembro(c, "items"); prefill::listaNoVacia(items)) {
    Json lista = Json::array();
    for (const Json& item : *items) {
      const double cantidad = numeroDe(item, "cantidad");
      // A quantity that reads as 0 becomes 1, so a price of 5 gives a row worth 5.
      lista.push_back(Json{{"descripcion", textoDe(item, "descripcion")},
                           {"cantidad", cantidad == 0 ? 1.0 : cantidad},
                           {"precio", numeroDe(item, "precio")}});
    }
    // Replaces the form's rows instead of adding to them.
    f["items"] = std::move(lista);
  }
  if (const Json* v = miembro(c, "conIva"); v && v->is_boolean()) f["conIva"] = *v;
  for (auto nombre : {"numero"sv, "notas"sv}) {
    if (const Json* v = miembro(c, nombre); prefill::textoNoVacio(v))
      f[std::string(nombre)] = comoTexto(*v);
  }
}

}  // namespace

// constinit requires constant initialisation, so the entry is ready before any dynamic initialiser
// runs.
constinit const HerramientaPrefill kPrefillProforma{"proforma", "/proforma", ModoPrefill::porCampo,
                                                    kCampos, aplicar};

}  // namespace ventola
