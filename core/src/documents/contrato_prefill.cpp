// The contract takes a hand-off field by field: only known templates, the parties' name and id.

#include <array>

#include "../store/prefill_reglas.hpp"

namespace ventola {

namespace {

using std::string_view_literals::operator""sv;

// These six names are the members aplicar reads, so a field added to one belongs in the other.
constexpr std::array kCampos{"tipo"sv, "parteA"sv, "parteB"sv, "ciudad"sv, "fecha"sv, "extra"sv};

constexpr std::array kPlantillas{"trabajo"sv, "arriendo"sv, "servicios"sv, "nda"sv};

// Each member is checked for type first, and one that is missing or of the wrong type leaves that
// part of `f` as it was.
void aplicar(Json& f, const Json& c) {
  if (const Json* tipo = miembro(c, "tipo"); tipo && tipo->is_string()) {
    for (auto id : kPlantillas) {
      if (tipo->get_ref<const std::string&>() == id) f["tipo"] = *tipo;
    }
  }
  for (auto parte : {"parteA"sv, "parteB"sv}) {
    const Json* origen = miembro(c, parte);
    if (origen == nullptr || !origen->is_object()) continue;
    Json& destino = f[std::string(parte)];
    // operator[] creates a missing party as null, which this turns into an object; an existing
    // object keeps its other members.
    if (!destino.is_object()) destino = Json::object();
    for (auto campo : {"nombre"sv, "id"sv}) {
      if (const Json* v = miembro(*origen, campo); prefill::textoNoVacio(v)) {
        destino[std::string(campo)] = comoTexto(*v);
      }
    }
  }
  for (auto nombre : {"ciudad"sv, "fecha"sv}) {
    if (const Json* v = miembro(c, nombre); prefill::textoNoVacio(v))
      f[std::string(nombre)] = comoTexto(*v);
  }
  if (const Json* v = miembro(c, "extra"); v && v->is_object()) prefill::fusionarEn(f, "extra", *v);
}

}  // namespace

// constinit makes the compiler reject this unless it is built before any dynamic initialisation
// runs.
constinit const HerramientaPrefill kPrefillContrato{"contrato", "/contrato", ModoPrefill::porCampo,
                                                    kCampos, aplicar};

}  // namespace ventola
