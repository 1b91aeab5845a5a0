#pragma once
// The sale price of a product from its cost and the percentage the seller
// wants to earn, read as a markup on the cost or as a margin on the price.

#include <string>

#include "ventola/json.hpp"

namespace ventola {

enum class ModoPrecio {
  markup,  // the percentage is added on the cost
  margen,  // the percentage is the share of the sale price that is profit
};

struct PrecioVenta {
  double precio = 0;        // sale price without VAT
  double ganancia = 0;      // profit
  double iva = 0;           // VAT on the price
  double precioConIva = 0;  // precio + iva, both rounded
  double markup = 0;        // profit as a percent of the cost, to 0.01
  double margen = 0;        // profit as a percent of the price, to 0.01
  std::string textoMarkup;  // "30%", "42.86%"
  std::string textoMargen;  // "23.08%", "99.9%"
  bool operator==(const PrecioVenta&) const = default;
};

/// The price of something that costs `costo` when `porcentaje` is earned in
/// `modo`, with VAT at `tasaIva` percent. A margin of 99.9 % or more is taken
/// as 99.9 % (1000 times the cost), since a margin of 100 % has no price.
/// The percentages are 0 when the cost (markup) or the price (margin) is not
/// above 0. An argument that is not a finite number is read as 0, and a figure
/// too large for a double comes out as 0.
/// precioVenta(10, 30, ModoPrecio::markup, 15)
///   == {13.00, 3.00, 1.95, 14.95, 30, 23.08, "30%", "23.08%"}
PrecioVenta precioVenta(double costo, double porcentaje, ModoPrecio modo, double tasaIva);

// --- Boundary -------------------------------------------------------------------
// Cost, percentage and rate cross as form values, read with leerCampo.

/// "margen" is the margin mode; anything else is the default, markup.
ModoPrecio leerModoPrecio(const Json& valor);

/// {precio, ganancia, iva, precioConIva, markup, margen, textoMarkup, textoMargen}.
Json precioVentaJson(const PrecioVenta& p);

}  // namespace ventola
