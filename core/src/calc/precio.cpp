#include "ventola/calc/precio.hpp"

#include <algorithm>
#include <cmath>

#include "ventola/numeros.hpp"

namespace ventola {

namespace {

// An unreadable or unrepresentable value counts as 0; adding 0.0 turns −0
// into 0, which es-EC currency format would print as "-$0,00".
double finito(double x) { return std::isfinite(x) ? x + 0.0 : 0.0; }

double centavos(double x) { return finito(redondearCentavos(finito(x))); }

// A margin of 100 % would mean a price with no cost in it: infinite.
constexpr double kMargenMaximo = 99.9;

}  // namespace

PrecioVenta precioVenta(double costo, double porcentaje, ModoPrecio modo, double tasaIva) {
  const double c = finito(costo);
  const double p = finito(porcentaje);
  const double n =
      modo == ModoPrecio::margen ? c / (1 - std::min(p, kMargenMaximo) / 100) : c * (1 + p / 100);
  const double g = n - c;
  PrecioVenta r;
  r.iva = centavos(n * (finito(tasaIva) / 100));
  r.precio = centavos(n);
  r.ganancia = centavos(g);
  // Shown with its two parts, so it is their sum: 1.105 + 0.17 would round
  // to 1.27 while the lines read 1.11 + 0.17.
  r.precioConIva = centavos(r.precio + r.iva);
  r.markup = c > 0 ? centavos(g / c * 100) : 0;
  r.margen = n > 0 ? centavos(g / n * 100) : 0;
  r.textoMarkup = textoNumero(r.markup) + "%";
  r.textoMargen = textoNumero(r.margen) + "%";
  return r;
}

ModoPrecio leerModoPrecio(const Json& valor) {
  return valor.is_string() && valor.get_ref<const std::string&>() == "margen" ? ModoPrecio::margen
                                                                              : ModoPrecio::markup;
}

Json precioVentaJson(const PrecioVenta& p) {
  return Json{{"precio", p.precio},
              {"ganancia", p.ganancia},
              {"iva", p.iva},
              {"precioConIva", p.precioConIva},
              {"markup", p.markup},
              {"margen", p.margen},
              {"textoMarkup", p.textoMarkup},
              {"textoMargen", p.textoMargen}};
}

}  // namespace ventola
