// The contract's text from its template, and its records as they cross the boundary.

#include "ventola/contrato.hpp"

#include <array>
#include <string>

#include "ventola/miembros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

// Besides filling gaps in the text, this value is the mark by which valorDolares knows that no
// amount was given.
constexpr std::string_view kGuion = "—";

// textoContrato indexes this by clause position, so a template may have at most eight clauses
// unless more ordinals are added here.
constexpr std::array<std::string_view, 8> kOrdinales{"PRIMERA", "SEGUNDA", "TERCERA", "CUARTA",
                                                     "QUINTA",  "SEXTA",   "SÉPTIMA", "OCTAVA"};

// A missing part, or one that is not an object, becomes a part with empty texts, which
// contratoListo then reports as not ready.
ParteContrato leerParte(const Json& valor, std::string_view nombre) {
  const Json* parte = miembro(valor, nombre);
  if (parte == nullptr || !parte->is_object()) return {};
  return {textoDe(*parte, "nombre"), textoDe(*parte, "id")};
}

std::string valorTexto(std::string_view texto) {
  const std::string_view limpio = recortar(texto);
  return limpio.empty() ? std::string(kGuion) : std::string(limpio);
}

// A number field holds a number, or the empty text once emptied; 0 counts as not given.
std::string valorCampo(const Json& extra, std::string_view key) {
  // Null, a missing member and the number 0 all give the dash. The text "0" is not a number here
  // and passes through as written.
  const Json* v = miembro(extra, key);
  if (v == nullptr || v->is_null()) return std::string(kGuion);
  if (v->is_number() && v->get<double>() == 0) return std::string(kGuion);
  return valorTexto(comoTexto(*v));
}

// Without the comparison, an amount left out would read "USD —".
std::string valorDolares(std::string valor) { return valor == kGuion ? valor : "USD " + valor; }

std::string valorFecha(std::string_view fecha) {
  const std::string_view limpia = recortar(fecha);
  return limpia.empty() ? std::string(kGuion) : fechaLarga(limpia);
}

// The leading comma belongs to the fragment, so the sentence in textoContrato closes up when there
// is no id.
std::string identificacion(const ParteContrato& p) {
  // An id of blanks alone identifies no one.
  return recortar(p.id).empty() ? "" : ", con C.I./RUC " + p.id;
}

// Copies the template and replaces each {key} on the way. Inserted values go straight to the
// output and are not scanned again, so braces typed by a user stay as text. Each opening brace in
// a template needs its closing one, since the scan resumes just after it.
std::string sustituir(std::string_view plantilla, const Contrato& c, const PlantillaContrato& t) {
  std::string out;
  out.reserve(plantilla.size() + 64);
  std::size_t i = 0;
  while (i < plantilla.size()) {
    const std::size_t abre = plantilla.find('{', i);
    if (abre == std::string_view::npos) break;
    const std::size_t cierra = plantilla.find('}', abre);
    out.append(plantilla.substr(i, abre - i));
    std::string_view clave = plantilla.substr(abre + 1, cierra - abre - 1);
    const bool dolares = clave.starts_with('$');
    if (dolares) clave.remove_prefix(1);
    // The city and date come from the contract itself, so members of extra with these names are
    // not consulted.
    if (clave == "ciudad") {
      out += valorTexto(c.ciudad);
    } else if (clave == "fecha") {
      out += valorFecha(c.fecha);
    } else {
      bool esFecha = false;
      // The template's field list, not the value, decides what is a date. A key absent from the
      // list is still looked up in extra, as plain text.
      for (const auto& campo : t.campos) esFecha |= campo.key == clave && campo.tipo == "date";
      if (esFecha) {
        const Json* v = miembro(c.extra, clave);
        out += valorFecha(v && !v->is_null() ? comoTexto(*v) : "");
      } else {
        const std::string v = valorCampo(c.extra, clave);
        out += dolares ? valorDolares(v) : v;
      }
    }
    i = cierra + 1;
  }
  // Adds what follows the last placeholder, or the whole template when it has none.
  out.append(plantilla.substr(i));
  return out;
}

}  // namespace

Contrato leerContrato(const Json& valor) {
  Contrato c;
  c.tipo = textoDe(valor, "tipo", "trabajo");
  c.parteA = leerParte(valor, "parteA");
  c.parteB = leerParte(valor, "parteB");
  c.ciudad = textoDe(valor, "ciudad");
  c.fecha = textoDe(valor, "fecha");
  // An extra that is not an object is ignored, so the lookups in sustituir find no member and give
  // dashes.
  if (const Json* extra = miembro(valor, "extra"); extra && extra->is_object()) c.extra = *extra;
  c.firmaA = textoDe(valor, "firmaA");
  c.firmaB = textoDe(valor, "firmaB");
  return c;
}

// Only the names are required; ids, dates and template fields may be missing.
bool contratoListo(const Contrato& c) {
  return !c.parteA.nombre.empty() && !c.parteB.nombre.empty();
}

TextoContrato textoContrato(const Contrato& c) {
  // An unknown kind (only a restored backup can hold one) gets the first template
  // whole, so a title never goes with another kind's clauses.
  const PlantillaContrato& t = plantillaContrato(c.tipo);
  TextoContrato texto;
  texto.titulo = std::string(t.titulo);

  std::string& p = texto.comparecientes;
  p = "Comparecen, por una parte, ";
  p += valorTexto(c.parteA.nombre);
  p += identificacion(c.parteA);
  p += ", a quien en adelante se le denominará \"EL ";
  p += t.rolA;
  p += "\"; y, por otra parte, ";
  p += valorTexto(c.parteB.nombre);
  p += identificacion(c.parteB);
  p += ", a quien en adelante se le denominará \"EL ";
  p += t.rolB;
  p += "\". Las partes, libre y voluntariamente, acuerdan celebrar el presente ";
  // The title is in capitals; minusculas also lowers accented letters, so "PRESTACIÓN" becomes
  // "prestación" within the sentence.
  p += minusculas(t.titulo);
  p += ", contenido en las siguientes cláusulas:";

  for (std::size_t i = 0; i < t.clausulas.size(); ++i) {
    const auto& [nombre, plantilla] = t.clausulas[i];
    // For i = 0 with a clause named OBJETO, the heading is "PRIMERA. OBJETO".
    texto.clausulas.push_back(
        {std::string(kOrdinales[i]) + ". " + std::string(nombre), sustituir(plantilla, c, t)});
  }

  texto.cierre = "Para constancia de lo acordado, las partes suscriben el presente documento en " +
                 valorTexto(c.ciudad) + ", el " + valorFecha(c.fecha) + ".";
  return texto;
}

// Unlike the records of the two letters, this one drops fields outside kCamposContrato. The data
// of each template travels inside extra and is kept whole.
Json registroContrato(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  for (auto campo : kCamposContrato) {
    const Json* v = miembro(formulario, campo);
    const bool objeto = campo == "parteA" || campo == "parteB" || campo == "extra";
    if (objeto) {
      // An object field of the wrong type is replaced by its empty shape, so a stored part is an
      // object in every case.
      r[std::string(campo)] = v && v->is_object() ? *v
                              : campo == "extra"  ? Json::object()
                                                  : Json{{"nombre", ""}, {"id", ""}};
    } else {
      r[std::string(campo)] = v ? *v : campo == "tipo" ? Json("trabajo") : Json("");
    }
  }
  r["id"] = std::string(id);
  return r;
}

}  // namespace ventola
