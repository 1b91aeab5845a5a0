#pragma once
// The receipt: a plain proof of payment, the amount in figures and in words,
// with the texts its preview shows, the record it is saved as and its PDF.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

struct Recibo {
  std::string emisor;  // who issues it and receives the money: a name
  std::string recibiDe;
  double monto = 0;  // USD, numeric reading of the field
  std::string concepto;
  std::string fecha;  // "YYYY-MM-DD", printed as stored
  std::string firma;  // PNG data URL from the pad, or empty
};

/// The form's fields, in the order the record keeps them.
inline constexpr std::array<std::string_view, 6> kCamposRecibo{"emisor",   "recibiDe", "monto",
                                                               "concepto", "fecha",    "firma"};

/// Ready to print and save: issuer, payer and concept given, amount above 0.
bool reciboListo(const Recibo& r);

/// What the preview shows, every text made here.
struct TextosRecibo {
  std::string recibiDe;        // or "—"
  std::string monto;           // money text: "$ 1250.50"
  std::string palabras;        // "mil doscientos cincuenta con 50/100 dólares", "—" at 0 or less
  std::string palabrasTitulo;  // "Mil Doscientos Cincuenta Con 50/100 Dólares", or "—"
  std::string concepto;        // or "—"
  std::string emisor;          // or "—"
  bool listo = false;
};
TextosRecibo textosRecibo(const Recibo& r);

/// Every word starting with a capital: "mil doscientos y un" → "Mil Doscientos Y Un".
std::string palabrasConMayuscula(std::string_view texto);

/// Reads a receipt (the form or a stored record) leniently: `monto` by
/// numeric reading ("25.50" → 25.5), texts as String(valor), missing ones empty.
Recibo leerRecibo(const Json& valor);

/// The record saved under ventola:recibos: the form's fields in their order,
/// then any member a hand-off added, then `id`.
Json registroRecibo(const Json& formulario, std::string_view id);

/// The document: header band "Recibo", the sentence with the amount in
/// figures and words, the concept, the total badge and the signature block
/// (rule, issuer and "Firma" always; the image when there is one). Very long
/// texts go on over new pages; the badge and the signature block stay whole.
/// Its file name is nombreArchivo("recibo").
std::vector<std::uint8_t> pdfRecibo(const Recibo& r, ModoEntrega modo = ModoEntrega::descargar,
                                    const pdf::Options& opciones = {});

}  // namespace ventola
