/*
 * Reads object members by name with a fallback for absent or unsuitable values, and turns values
 * into text much as JavaScript does. The typed readers all look up through miembro, whose pointer
 * refers into the object and must not outlive it.
 */
#include "ventola/miembros.hpp"

#include "ventola/numeros.hpp"

namespace ventola {

const Json* miembro(const Json& objeto, std::string_view nombre) {
  if (!objeto.is_object()) return nullptr;
  const auto it = objeto.find(nombre);
  return it == objeto.end() ? nullptr : &*it;
}

double numeroDe(const Json& objeto, std::string_view nombre) {
  const Json* v = miembro(objeto, nombre);
  return v == nullptr ? 0.0 : leerCampo(*v);
}

std::string textoDe(const Json& objeto, std::string_view nombre, std::string_view siFalta) {
  const Json* v = miembro(objeto, nombre);
  if (v == nullptr) return std::string(siFalta);
  // A null member gives empty text, not siFalta and not the "null" that comoTexto would return.
  return v->is_null() ? std::string() : comoTexto(*v);
}

bool siNoDe(const Json& objeto, std::string_view nombre) {
  const Json* v = miembro(objeto, nombre);
  // Only a real true counts; 1 or "true" gives false.
  return v != nullptr && v->is_boolean() && v->get<bool>();
}

std::string comoTexto(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number()) return textoNumero(v.get<double>());
  if (v.is_null()) return "null";
  if (v.is_array()) {
    // Array#join: null elements become empty pieces.
    std::string s;
    bool primero = true;
    for (const Json& e : v) {
      if (!primero) s += ',';
      primero = false;
      // Nested arrays flatten through the recursion: [[1,2],null,3] gives "1,2,,3".
      if (!e.is_null()) s += comoTexto(e);
    }
    return s;
  }
  // An object has no text of its own: String() would print "[object Object]".
  return "";
}

}  // namespace ventola
