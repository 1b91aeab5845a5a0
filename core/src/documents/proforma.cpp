// The proforma's arithmetic and texts, and its records as they cross the
// boundary: read leniently, so a restored record or a hand-off never stops it.

#include "ventola/proforma.hpp"

#include <algorithm>

#include "ventola/emisor.hpp"
#include "ventola/miembros.hpp"
#include "ventola/numero_sugerido.hpp"
#include "ventola/numeros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

// Rounded per row, so the sum adds the same amounts the rows show.
double subtotalItem(const ItemProforma& item) {
  return redondearCentavos(item.cantidad * item.precio);
}

// The rate is a percentage, 15 and not 0.15. Each stage works on the rounded result of the one
// before, so the printed figures add up: a subtotal of 10.05 at 15 gives 1.5075, rounded to 1.51,
// and a total of 11.56.
TotalesProforma totalesProforma(std::span<const ItemProforma> items, bool conIva, double tasa) {
  double suma = 0;
  for (const ItemProforma& item : items) suma += subtotalItem(item);
  TotalesProforma t;
  t.subtotal = redondearCentavos(suma);
  t.iva = conIva ? redondearCentavos(t.subtotal * (tasa / 100)) : 0;
  t.total = redondearCentavos(t.subtotal + t.iva);
  // Kept even when conIva is false and the tax is 0.
  t.tasaIva = tasa;
  return t;
}

// One row with both a description and a price above 0 is enough; quantity and client play no part.
bool proformaLista(const Proforma& p) {
  if (p.emisor.nombre.empty()) return false;
  return std::any_of(p.items.begin(), p.items.end(),
                     [](const ItemProforma& i) { return !i.descripcion.empty() && i.precio > 0; });
}

std::string numeroSugeridoProforma(const Json& registros) {
  return numeroSugerido(registros, "P-");
}

// Uses the same subtotalItem and totalesProforma as pdfProforma, so the texts and the PDF carry
// the same amounts.
TextosProforma textosProforma(const Proforma& p, double tasa) {
  TextosProforma t;
  for (const ItemProforma& item : p.items) {
    t.filas.push_back({oGuion(item.descripcion), textoNumero(item.cantidad),
                       textoDinero(item.precio), textoDinero(subtotalItem(item))});
  }
  t.totales = totalesProforma(p.items, p.conIva, tasa);
  t.subtotal = textoDinero(t.totales.subtotal);
  t.iva = textoDinero(t.totales.iva);
  t.total = textoDinero(t.totales.total);
  t.etiquetaIva = "IVA " + porcentaje(tasa);
  t.nombreEmisor = oGuion(p.emisor.nombre);
  // An empty detail gives no line at all, while an empty name still gets its placeholder through
  // oGuion.
  if (!p.emisor.ruc.empty()) t.lineasEmisor.push_back("RUC/CI: " + p.emisor.ruc);
  if (!p.emisor.direccion.empty()) t.lineasEmisor.push_back(p.emisor.direccion);
  if (!p.emisor.telefono.empty()) t.lineasEmisor.push_back("Tel: " + p.emisor.telefono);
  t.nombreCliente = oGuion(p.cliente.nombre);
  t.lista = proformaLista(p);
  return t;
}

// A missing party or an items value that is not an array leaves the default in place, so the
// result can be incomplete; proformaLista tells whether it is ready.
Proforma leerProforma(const Json& valor) {
  Proforma p;
  p.fecha = textoDe(valor, "fecha");
  p.numero = textoDe(valor, "numero");
  p.notas = textoDe(valor, "notas");
  if (const Json* e = miembro(valor, "emisor")) {
    p.emisor = {textoDe(*e, "nombre"), textoDe(*e, "ruc"), textoDe(*e, "direccion"),
                textoDe(*e, "telefono"), textoDe(*e, "logo")};
  }
  if (const Json* c = miembro(valor, "cliente")) {
    p.cliente = {textoDe(*c, "nombre"), textoDe(*c, "identificacion")};
  }
  if (const Json* items = miembro(valor, "items"); items && items->is_array()) {
    for (const Json& item : *items) {
      // The quantity is read twice: as a number for the arithmetic and as text for the PDF's
      // column, with "0" as the text's fallback. The order follows ItemProforma's fields.
      p.items.push_back({textoDe(item, "descripcion"), numeroDe(item, "cantidad"),
                         numeroDe(item, "precio"), textoDe(item, "cantidad", "0")});
    }
  }
  p.conIva = siNoDe(valor, "conIva");
  p.firma = textoDe(valor, "firma");
  return p;
}

// Builds the record to keep, with the id taken from the argument and not from the form. Client and
// items are copied as they came, so members that leerProforma does not read survive here.
Json registroProforma(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  r["id"] = std::string(id);
  r["fecha"] = textoDe(formulario, "fecha");
  r["numero"] = textoDe(formulario, "numero");
  r["notas"] = textoDe(formulario, "notas");
  const Json* emisor = miembro(formulario, "emisor");
  r["emisor"] = copiaEmisor(emisor ? *emisor : Json());
  const Json* cliente = miembro(formulario, "cliente");
  r["cliente"] = cliente && cliente->is_object() ? *cliente : Json::object();
  const Json* items = miembro(formulario, "items");
  r["items"] = items && items->is_array() ? *items : Json::array();
  r["conIva"] = siNoDe(formulario, "conIva");
  r["firma"] = textoDe(formulario, "firma");
  return r;
}

}  // namespace ventola
