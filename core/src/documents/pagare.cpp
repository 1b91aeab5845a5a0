// The promissory note's texts and its records as they cross the boundary.

#include "ventola/pagare.hpp"

#include <cmath>

#include "ventola/miembros.hpp"
#include "ventola/numero_sugerido.hpp"
#include "ventola/numeros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

// Two decimals and a point, no grouping: the money text without its "$ ".
std::string cifra(double monto) { return textoDinero(monto).substr(2); }

}  // namespace

// Dates, places, number and signature may all be missing and the note still counts as ready.
bool pagareListo(const Pagare& p) {
  return !p.deudor.empty() && !p.acreedor.empty() && montoPositivo(p.monto);
}

// Gives three paragraphs, or four when there is interest to state. The amount in words comes from
// the caller, while the figure beside it is taken from p.monto, so both must stand for the same
// amount.
std::vector<std::string> textoPagare(const Pagare& p, std::string_view letras) {
  std::vector<std::string> parrafos;
  parrafos.push_back("DEBO Y PAGARÉ incondicionalmente a la orden de " + oGuion(p.acreedor) +
                     " la cantidad de " + std::string(letras) + " (USD " + cifra(p.monto) +
                     "), valor que declaro haber recibido a mi entera satisfacción.");
  const std::string vence = p.fechaVencimiento.empty() ? "—" : fechaLarga(p.fechaVencimiento);
  // The place of payment falls back to the city of issue.
  const std::string& lugar = !p.lugarPago.empty() ? p.lugarPago : p.ciudad;
  parrafos.push_back("Me obligo a pagar esta suma el " + vence + ", en " + oGuion(lugar) + ".");
  // Zero, negative and NaN rates fail the first test and infinity fails the second, so none of
  // them reaches the text.
  if (p.interes > 0 && std::isfinite(p.interes)) {
    parrafos.push_back("Este pagaré devengará un interés del " + textoNumero(p.interes) +
                       "% anual desde su emisión hasta su total cancelación.");
  }
  parrafos.push_back(
      "En caso de mora, reconoceré además el máximo interés de mora permitido por la ley, así "
      "como los gastos judiciales y honorarios profesionales que ocasione su cobro.");
  return parrafos;
}

std::string aperturaPagare(const Pagare& p) {
  std::string s = "Yo, " + oGuion(p.deudor);
  if (!p.cedulaDeudor.empty()) s += ", con C.I. " + p.cedulaDeudor;
  return s + ":";
}

std::string lugarFechaPagare(const Pagare& p) {
  // No date of issue leaves its place blank, to be written in by hand.
  return oGuion(p.ciudad) + ", " + fechaLarga(p.fechaEmision);
}

// The texts are filled in even for an incomplete note; listo tells the caller whether it is ready.
// letras has to be set before parrafos, which quotes it.
TextosPagare textosPagare(const Pagare& p) {
  TextosPagare t;
  t.monto = textoDinero(p.monto);
  t.letras = montoEnLetras(p.monto);
  t.lugarFecha = lugarFechaPagare(p);
  t.apertura = aperturaPagare(p);
  t.parrafos = textoPagare(p, t.letras);
  t.deudor = oGuion(p.deudor);
  t.listo = pagareListo(p);
  return t;
}

std::string numeroSugeridoPagare(const Json& registros) { return numeroSugerido(registros, "PG-"); }

// Picks out only these fields; registroPagare is the one that carries unknown keys along.
Pagare leerPagare(const Json& valor) {
  Pagare p;
  p.numero = textoDe(valor, "numero");
  p.deudor = textoDe(valor, "deudor");
  p.cedulaDeudor = textoDe(valor, "cedulaDeudor");
  p.acreedor = textoDe(valor, "acreedor");
  p.monto = numeroDe(valor, "monto");
  p.fechaEmision = textoDe(valor, "fechaEmision");
  p.fechaVencimiento = textoDe(valor, "fechaVencimiento");
  p.ciudad = textoDe(valor, "ciudad");
  p.lugarPago = textoDe(valor, "lugarPago");
  p.interes = numeroDe(valor, "interes");
  p.firma = textoDe(valor, "firma");
  return p;
}

// Known fields come first, with defaults for the absent ones, then the form's other keys, then the
// id.
Json registroPagare(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  for (auto campo : kCamposPagare) {
    const Json* v = miembro(formulario, campo);
    // A value that is present is copied with its JSON type untouched, so an amount typed as text
    // stays text; a missing monto or interes becomes 0 and other missing fields "".
    r[std::string(campo)] = v ? *v : campo == "monto" || campo == "interes" ? Json(0) : Json("");
  }
  if (formulario.is_object()) {
    for (const auto& [clave, valor] : formulario.items()) {
      if (clave != "id" && !r.contains(clave)) r[clave] = valor;
    }
  }
  // Set last, so the id passed in wins over one carried by the form.
  r["id"] = std::string(id);
  return r;
}

}  // namespace ventola
