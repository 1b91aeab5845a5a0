#pragma once
// The catalogue: a one-document price list with the business's name, logo
// and contact, its products with price and description, and notes; the texts
// its preview shows, the record it is saved as and its PDF.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

struct ItemCatalogo {
  std::string nombre;
  std::string descripcion;
  double precio = 0;  // USD, numeric reading of the field
};

/// The business block (the issuer profile's fields).
struct EmisorCatalogo {
  std::string nombre, ruc, direccion, telefono, email, logo;
};

struct Catalogo {
  std::string titulo;  // empty prints as the default title
  EmisorCatalogo emisor;
  std::vector<ItemCatalogo> items;
  std::string notas;
  std::string fecha;  // "YYYY-MM-DD", printed as stored
};

/// The title a new catalogue starts with, and the one an empty title prints.
inline constexpr std::string_view kTituloCatalogo = "Lista de precios";

/// The catalogue's fields, in the order the record keeps them (then `id`).
inline constexpr std::array<std::string_view, 5> kCamposCatalogo{"titulo", "emisor", "items",
                                                                 "notas", "fecha"};

/// Ready to export and save: a business name and at least one item with a
/// name and a price above 0.
bool catalogoListo(const Catalogo& c);

/// What the preview shows, every text made here.
struct FilaTextoCatalogo {
  std::string nombre;       // in full, or "—"
  std::string descripcion;  // as typed, empty when none
  std::string precio;       // money text: "$ 2.50"
};
struct TextosCatalogo {
  std::string titulo;                 // or "Lista de precios"
  std::string nombreEmisor;           // or "—"
  std::vector<std::string> contacto;  // teléfono, email, dirección: only those given
  std::vector<FilaTextoCatalogo> filas;
  bool listo = false;
};
TextosCatalogo textosCatalogo(const Catalogo& c);

/// Reads a catalogue (the form or a stored record) leniently: `precio` by
/// numeric reading, texts as String(valor), missing members empty.
Catalogo leerCatalogo(const Json& valor);

/// The record saved under ventola:catalogos: titulo, emisor (the block
/// without its logo), items (copies of all), notas, fecha, then `id`.
Json registroCatalogo(const Json& formulario, std::string_view id);

/// The document: header band with the title in capitals and the logo, the
/// business name, contact line and date, the column header, one row per item
/// (all of them, over as many pages as they need) and the notes. Its file
/// name is nombreArchivo("catalogo").
std::vector<std::uint8_t> pdfCatalogo(const Catalogo& c, ModoEntrega modo = ModoEntrega::descargar,
                                      const pdf::Options& opciones = {});

}  // namespace ventola
