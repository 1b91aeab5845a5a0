#pragma once
// The proforma: a priced quotation a micro-business hands to a client, with
// its totals, the texts its preview shows, the record it is saved as, the
// suggested number and its PDF.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"
#include "ventola/tasas.hpp"

namespace ventola {

struct ItemProforma {
  std::string descripcion;
  double cantidad = 1;  // numeric reading of the field
  double precio = 0;    // unit price, USD, numeric reading
  // The quantity as the form holds it, as documents print it: a number in
  // its shortest form, "" for an emptied field, "0" when absent.
  std::string cantidadTal = "1";
};

/// The business block the proforma prints (the issuer profile's fields).
struct EmisorProforma {
  std::string nombre, ruc, direccion, telefono, logo;
};

struct ClienteProforma {
  std::string nombre, identificacion;
};

struct Proforma {
  std::string fecha;  // "YYYY-MM-DD", printed as stored
  std::string numero;
  std::string notas;
  EmisorProforma emisor;
  ClienteProforma cliente;
  std::vector<ItemProforma> items;
  bool conIva = true;
  std::string firma;  // PNG data URL from the pad, or empty
};

struct TotalesProforma {
  double subtotal = 0;  // rounded to cents
  double iva = 0;       // rounded to cents; 0 without VAT
  double total = 0;     // rounded to cents
  double tasaIva = 0;   // the rate it was given, percent
  bool operator==(const TotalesProforma&) const = default;
};

/// An item's line: cantidad × precio to the cent. subtotalItem({"A", 3, 0.333}) == 1.00
double subtotalItem(const ItemProforma& item);

/// Subtotal: the cents rounding of the sum of the lines (subtotalItem), so it
/// is the sum of what the rows print; VAT: the rounding of subtotal × tasa / 100
/// when `conIva`; total: the rounding of their sum.
///   totalesProforma({{"A", 2, 10}, {"B", 1, 0.05}}, true, 15)
///     == {20.05, 3.01, 23.06, 15}
TotalesProforma totalesProforma(std::span<const ItemProforma> items, bool conIva, double tasa);

/// Ready to print and save: a business name and at least one item with a
/// description and a price above 0.
bool proformaLista(const Proforma& p);

/// "P-" and one more than the highest "P-NNNN" number among the stored
/// records, or than their count when that is higher, with at least four
/// digits. Unlike a plain count + 1 it never repeats a number after a
/// delete, and keeps counting once the list is full.
///   numeroSugeridoProforma([{numero: "P-0007"}, {numero: "P-0002"}]) == "P-0008"
std::string numeroSugeridoProforma(const Json& registros);

/// What the preview shows, every text made here.
struct FilaTextoProforma {
  std::string descripcion;  // in full, or "—"
  std::string cantidad;     // the numeric reading, shortest form
  std::string precio;       // money text
  std::string subtotal;     // money text of cantidad × precio
};
struct TextosProforma {
  std::vector<FilaTextoProforma> filas;
  TotalesProforma totales;
  std::string subtotal, iva, total;       // money texts
  std::string etiquetaIva;                // "IVA 15%"
  std::string nombreEmisor;               // or "—"
  std::vector<std::string> lineasEmisor;  // "RUC/CI: …", address, "Tel: …", only those given
  std::string nombreCliente;              // or "—"
  bool lista = false;
};
TextosProforma textosProforma(const Proforma& p, double tasa);

/// Reads a proforma (the form or a stored record) leniently: numbers by
/// numeric reading, texts as String(valor), `conIva` yes only for true,
/// missing members empty.
Proforma leerProforma(const Json& valor);

/// The record saved under ventola:proformas, members in this order: id,
/// fecha, numero, notas, emisor (the block without its logo), cliente,
/// items (copies of all, empty ones too), conIva, firma.
Json registroProforma(const Json& formulario, std::string_view id);

/// The document: header band "PROFORMA" with the logo, business and client
/// blocks, the items table, totals, the total badge, notes and, when signed,
/// the signature block. Content that does not fit one page goes on over new
/// pages, and the signature block is never split nor overlapped.
/// Its file name is nombreArchivo("proforma").
std::vector<std::uint8_t> pdfProforma(const Proforma& p, double tasaIva = kTasas.iva,
                                      ModoEntrega modo = ModoEntrega::descargar,
                                      const pdf::Options& opciones = {});

}  // namespace ventola
