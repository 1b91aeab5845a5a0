// The receipt's texts and its records as they cross the boundary.

#include "ventola/recibo.hpp"

#include <algorithm>
#include <cmath>

#include "ventola/miembros.hpp"
#include "ventola/numeros.hpp"
#include "ventola/redaccion.hpp"
#include "ventola/texto.hpp"

namespace ventola {

bool reciboListo(const Recibo& r) {
  // An amount too large to be a number ("1e999") cannot be written in words,
  // and one that rounds to 0.00 would be a receipt for nothing.
  return !r.emisor.empty() && !r.recibiDe.empty() && !r.concepto.empty() && montoPositivo(r.monto);
}

std::string palabrasRecibo(double monto) {
  return montoPositivo(monto) ? montoEnLetras(monto) : "—";
}

std::string palabrasConMayuscula(std::string_view texto) {
  std::string s(texto);
  bool inicio = true;
  for (char& c : s) {
    if (inicio && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    inicio = c == ' ';
  }
  return s;
}

TextosRecibo textosRecibo(const Recibo& r) {
  TextosRecibo t;
  t.recibiDe = oGuion(r.recibiDe);
  t.monto = textoDinero(r.monto);
  t.palabras = palabrasRecibo(r.monto);
  t.palabrasTitulo = palabrasConMayuscula(t.palabras);
  t.concepto = oGuion(r.concepto);
  t.emisor = oGuion(r.emisor);
  t.listo = reciboListo(r);
  return t;
}

Recibo leerRecibo(const Json& valor) {
  return {textoDe(valor, "emisor"),   textoDe(valor, "recibiDe"), numeroDe(valor, "monto"),
          textoDe(valor, "concepto"), textoDe(valor, "fecha"),    textoDe(valor, "firma")};
}

Json registroRecibo(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  for (auto campo : kCamposRecibo) {
    const Json* v = miembro(formulario, campo);
    r[std::string(campo)] = v ? *v : campo == "monto" ? Json(0) : Json("");
  }
  if (formulario.is_object()) {
    for (const auto& [clave, valor] : formulario.items()) {
      if (clave != "id" && !r.contains(clave)) r[clave] = valor;
    }
  }
  r["id"] = std::string(id);
  return r;
}

}  // namespace ventola
