// The validator's values as they cross the boundary.

#include <cmath>

#include "ventola/calc/validador.hpp"
#include "ventola/numeros.hpp"

namespace ventola {

// Anything but the exact text "ruc", including a value that is not text, selects the cédula.
ModoIdentificacion leerModoIdentificacion(const Json& valor) {
  return valor.is_string() && valor.get_ref<const std::string&>() == "ruc"
             ? ModoIdentificacion::ruc
             : ModoIdentificacion::cedula;
}

// A JSON number gives empty text, not its digits.
std::string leerTextoNumero(const Json& valor) {
  return valor.is_string() ? valor.get<std::string>() : std::string();
}

// Reducing each weight modulo 11 leaves the result of digitoMod11 unchanged and keeps the value
// within int: 14.9 becomes 14, then 3, and -14 becomes -3. A value that is not finite becomes 0
// instead of being skipped, so later weights keep their positions.
std::vector<int> leerCoeficientes(const Json& valor) {
  std::vector<int> coeficientes;
  if (!valor.is_array()) return coeficientes;
  for (const Json& e : valor) {
    const double x = leerCampo(e);
    // fmod is exact, and ±∞ has no remainder: read it as 0 like NaN.
    coeficientes.push_back(std::isfinite(x) ? static_cast<int>(std::fmod(std::trunc(x), 11)) : 0);
  }
  return coeficientes;
}

Json validacionJson(const Validacion& v) {
  Json lineas = Json::array();
  for (const auto& l : v.explicacion) lineas.push_back(Json{{"ok", l.ok}, {"texto", l.texto}});
  return Json{{"valido", v.valido},
              {"veredicto", v.veredicto},
              {"explicacion", std::move(lineas)},
              {"provincia", v.provincia},
              {"tipo", v.tipo}};
}

}  // namespace ventola
