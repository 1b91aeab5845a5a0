// The letter's texts and its records as they cross the boundary.

#include "ventola/carta.hpp"

#include "ventola/miembros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

// Only these three fields decide readiness. The test is for empty text, so a field holding a blank
// counts as filled. textosCarta carries the result in listo but builds all the texts either way,
// so an unready letter can still be shown.
bool cartaLista(const Carta& c) {
  return !c.trabajador.empty() && !c.cargo.empty() && !c.empresa.empty();
}

// A tipo other than "desahucio" falls to the resignation title. textoCarta branches on the same
// comparison, so title and opening paragraph agree even for an unknown tipo; change both together.
std::string tituloCarta(const Carta& c) {
  return c.tipo == "desahucio" ? "AVISO DE DESAHUCIO" : "RENUNCIA VOLUNTARIA";
}

std::vector<std::string> textoCarta(const Carta& c) {
  std::string persona = oGuion(c.trabajador);
  if (!c.cedula.empty()) persona += ", con cédula de identidad N.º " + c.cedula;
  // The fragment brings its own leading comma and no period: the first paragraph closes with "."
  // after it, and reads on correctly when the day is empty.
  const std::string ultimo =
      c.ultimoDia.empty() ? "" : ", siendo mi último día de labores el " + fechaLarga(c.ultimoDia);
  const std::string inicio = "Yo, " + persona + ", que me desempeño como " + oGuion(c.cargo) +
                             " en " + oGuion(c.empresa) + ", por medio de la presente ";

  std::vector<std::string> parrafos;
  parrafos.push_back(
      inicio +
      (c.tipo == "desahucio"
           ? "notifico mi decisión de dar por terminada la relación laboral mediante desahucio, "
             "conforme a lo establecido en el Código del Trabajo"
           : "comunico mi decisión de renunciar voluntariamente al cargo que vengo ocupando") +
      ultimo + ".");
  if (!c.motivo.empty()) parrafos.push_back("El motivo de esta decisión es: " + c.motivo + ".");
  parrafos.emplace_back(
      "Quedo a disposición para coordinar la entrega de mis funciones y los trámites de salida "
      "correspondientes.");
  if (c.agradecimiento) {
    parrafos.emplace_back("Agradezco la oportunidad y la confianza brindadas durante este tiempo.");
  }
  return parrafos;
}

TextosCarta textosCarta(const Carta& c) {
  TextosCarta t;
  t.lugarFecha = oGuion(c.ciudad) + ", " + fechaLarga(c.fecha);
  t.titulo = tituloCarta(c);
  if (!c.representante.empty()) t.representante = "Señor(a) " + c.representante;
  t.empresa = oGuion(c.empresa);
  t.parrafos = textoCarta(c);
  t.trabajador = oGuion(c.trabajador);
  if (!c.cedula.empty()) t.cedula = "C.I. " + c.cedula;
  t.listo = cartaLista(c);
  return t;
}

Carta leerCarta(const Json& valor) {
  Carta c;
  c.tipo = textoDe(valor, "tipo", "renuncia");
  c.trabajador = textoDe(valor, "trabajador");
  c.cedula = textoDe(valor, "cedula");
  c.cargo = textoDe(valor, "cargo");
  c.empresa = textoDe(valor, "empresa");
  c.representante = textoDe(valor, "representante");
  c.ciudad = textoDe(valor, "ciudad");
  c.fecha = textoDe(valor, "fecha");
  c.ultimoDia = textoDe(valor, "ultimoDia");
  c.motivo = textoDe(valor, "motivo");
  // A hand-off may leave the switch out: the thanks go in unless turned off.
  const Json* gracias = miembro(valor, "agradecimiento");
  // Only a JSON false removes the thanks; a missing member, the text "false" or the number 0 keeps
  // them.
  c.agradecimiento = !(gracias && gracias->is_boolean() && !gracias->get<bool>());
  c.firma = textoDe(valor, "firma");
  return c;
}

// Copies the values as they come, without the conversions of leerCarta, and fills missing fields
// with defaults. With id "7", a form {"tipo":"desahucio","id":"x","nota":"a"} keeps its tipo and
// nota, gets the other defaults, and ends with id "7".
Json registroCarta(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  for (auto campo : kCamposCarta) {
    const Json* v = miembro(formulario, campo);
    r[std::string(campo)] = v                           ? *v
                            : campo == "tipo"           ? Json("renuncia")
                            : campo == "agradecimiento" ? Json(true)
                                                        : Json("");
  }
  if (formulario.is_object()) {
    for (const auto& [clave, valor] : formulario.items()) {
      // Fields outside kCamposCarta survive; those set above are not written again.
      if (clave != "id" && !r.contains(clave)) r[clave] = valor;
    }
  }
  // Set last, so the argument wins over an id in the form.
  r["id"] = std::string(id);
  return r;
}

}  // namespace ventola
