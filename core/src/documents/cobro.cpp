// The collection letter's texts and its records as they cross the boundary.

#include "ventola/cobro.hpp"

#include <cmath>

#include "ventola/miembros.hpp"
#include "ventola/numeros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

// montoPositivo judges the amount after rounding to cents: 0.004 becomes 0 and is not ready, while
// 0.01 is. NaN and infinity fail as well.
bool cobroListo(const Cobro& c) {
  return !c.acreedor.empty() && !c.deudor.empty() && montoPositivo(c.monto);
}

// Tones other than "firme" get the cordial title, by the same test that picks the paragraphs in
// textoCobro.
std::string tituloCobro(const Cobro& c) {
  return c.tono == "firme" ? "NOTIFICACIÓN DE COBRO" : "RECORDATORIO DE PAGO";
}

std::vector<std::string> textoCobro(const Cobro& c) {
  // Shared by both tones, this tail ends their first paragraph and brings the closing period, so
  // the sentences before it must stop right at the amount. The due date drops out whole when it is
  // empty.
  const std::string deuda =
      textoDinero(c.monto) + " por concepto de " + oGuion(c.concepto) +
      (c.fechaVencimiento.empty() ? "" : " con vencimiento el " + fechaLarga(c.fechaVencimiento)) +
      ".";
  if (c.tono == "firme") {
    return {"Por medio de la presente le requerimos el pago del valor pendiente de " + deuda,
            "A la fecha no hemos registrado su pago, por lo que le solicitamos regularizarlo de "
            "manera inmediata.",
            "De no recibir el pago en los próximos días, nos veremos en la necesidad de iniciar "
            "las gestiones de cobro que correspondan."};
  }
  return {
      "Esperamos que se encuentre bien. Le recordamos cordialmente que mantiene un saldo "
      "pendiente de " +
          deuda,
      "Le agradeceremos realizar el pago a la brevedad o comunicarse con nosotros para "
      "coordinarlo.",
      "Si ya efectuó el pago, por favor haga caso omiso de este mensaje y reciba nuestro "
      "agradecimiento."};
}

TextosCobro textosCobro(const Cobro& c) {
  TextosCobro t;
  t.lugarFecha = oGuion(c.ciudad) + ", " + fechaLarga(c.fecha);
  t.titulo = tituloCobro(c);
  t.saludo = "Estimado(a) " + oGuion(c.deudor) + ":";
  t.parrafos = textoCobro(c);
  t.acreedor = oGuion(c.acreedor);
  t.listo = cobroListo(c);
  return t;
}

Cobro leerCobro(const Json& valor) {
  // The values are matched to the members of Cobro by position. Nearly all are texts, so two
  // swapped entries would still compile and put one text in the other's place.
  return {textoDe(valor, "acreedor"), textoDe(valor, "deudor"),           numeroDe(valor, "monto"),
          textoDe(valor, "concepto"), textoDe(valor, "fechaVencimiento"), textoDe(valor, "ciudad"),
          textoDe(valor, "fecha"),    textoDe(valor, "tono", "cordial"),  textoDe(valor, "firma")};
}

// Stores the form's values unconverted: a monto given as text stays text in the record, and
// numeroDe comes into play only when leerCobro reads it.
Json registroCobro(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  for (auto campo : kCamposCobro) {
    const Json* v = miembro(formulario, campo);
    // The default 0 keeps cobroListo false until an amount is given, and "cordial" matches the
    // default in leerCobro.
    r[std::string(campo)] = v                  ? *v
                            : campo == "monto" ? Json(0)
                            : campo == "tono"  ? Json("cordial")
                                               : Json("");
  }
  if (formulario.is_object()) {
    for (const auto& [clave, valor] : formulario.items()) {
      // Unknown fields are kept; the form's id is skipped because the argument supplies it.
      if (clave != "id" && !r.contains(clave)) r[clave] = valor;
    }
  }
  r["id"] = std::string(id);
  return r;
}

}  // namespace ventola
