// The catalogue's texts and record, read leniently so a restored record or a
// hand-off never stops it.

#include "ventola/catalogo.hpp"

#include <algorithm>

#include "ventola/emisor.hpp"
#include "ventola/miembros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

// One complete item is enough: a list with a nameless row and a named one at 2.50 is ready, while
// a named item at 0 doesn't count. Names are tested as stored, so a single space passes as a name.
bool catalogoListo(const Catalogo& c) {
  if (c.emisor.nombre.empty()) return false;
  return std::any_of(c.items.begin(), c.items.end(),
                     [](const ItemCatalogo& i) { return !i.nombre.empty() && i.precio > 0; });
}

TextosCatalogo textosCatalogo(const Catalogo& c) {
  TextosCatalogo t;
  t.titulo = c.titulo.empty() ? std::string(kTituloCatalogo) : c.titulo;
  t.nombreEmisor = oGuion(c.emisor.nombre);
  // Phone, email, address is the order they are shown in; an empty one is skipped, so the contact
  // list may hold from zero to three texts.
  for (const std::string* campo : {&c.emisor.telefono, &c.emisor.email, &c.emisor.direccion}) {
    if (!campo->empty()) t.contacto.push_back(*campo);
  }
  // Incomplete items get a row too, so row i always belongs to item i. An empty description stays
  // empty instead of becoming a dash.
  for (const ItemCatalogo& item : c.items) {
    t.filas.push_back({oGuion(item.nombre), item.descripcion, textoDinero(item.precio)});
  }
  t.listo = catalogoListo(c);
  return t;
}

Catalogo leerCatalogo(const Json& valor) {
  Catalogo c;
  c.titulo = textoDe(valor, "titulo");
  if (const Json* e = miembro(valor, "emisor")) {
    // Filled by position: these reads must follow the order in which the issuer's members are
    // declared.
    c.emisor = {textoDe(*e, "nombre"),   textoDe(*e, "ruc"),   textoDe(*e, "direccion"),
                textoDe(*e, "telefono"), textoDe(*e, "email"), textoDe(*e, "logo")};
  }
  // Anything but an array leaves the list empty.
  if (const Json* items = miembro(valor, "items"); items && items->is_array()) {
    for (const Json& item : *items) {
      c.items.push_back(
          {textoDe(item, "nombre"), textoDe(item, "descripcion"), numeroDe(item, "precio")});
    }
  }
  c.notas = textoDe(valor, "notas");
  c.fecha = textoDe(valor, "fecha");
  return c;
}

// Items are copied whole, so members that leerCatalogo would ignore survive in the record. Other
// top-level members of the form are dropped, and the id comes from the parameter, not from the
// form.
Json registroCatalogo(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  r["titulo"] = textoDe(formulario, "titulo");
  const Json* emisor = miembro(formulario, "emisor");
  r["emisor"] = copiaEmisor(emisor ? *emisor : Json());
  const Json* items = miembro(formulario, "items");
  r["items"] = items && items->is_array() ? *items : Json::array();
  r["notas"] = textoDe(formulario, "notas");
  r["fecha"] = textoDe(formulario, "fecha");
  r["id"] = std::string(id);
  return r;
}

}  // namespace ventola
