#pragma once
// The collection letter: a cordial reminder or a firm demand for a debt, its
// title and paragraphs, the texts its preview shows, its record and its PDF.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

struct Cobro {
  std::string acreedor;
  std::string deudor;
  double monto = 0;  // USD, numeric reading of the field
  std::string concepto;
  std::string fechaVencimiento;  // "YYYY-MM-DD" or empty
  std::string ciudad;
  std::string fecha;             // "YYYY-MM-DD", printed long
  std::string tono = "cordial";  // "cordial" or "firme"; anything else reads as cordial
  std::string firma;             // PNG data URL from the pad, or empty
};

/// The form's fields, in the order the record keeps them.
inline constexpr std::array<std::string_view, 9> kCamposCobro{
    "acreedor", "deudor", "monto", "concepto", "fechaVencimiento",
    "ciudad",   "fecha",  "tono",  "firma"};

/// Ready to print and save: creditor and debtor given, amount above 0 (and finite).
bool cobroListo(const Cobro& c);

/// "NOTIFICACIÓN DE COBRO" when firm, "RECORDATORIO DE PAGO" otherwise.
std::string tituloCobro(const Cobro& c);

/// The three paragraphs of the letter's tone, the first with the amount, the
/// concept and the due date when there is one.
std::vector<std::string> textoCobro(const Cobro& c);

/// What the preview shows, every text made here.
struct TextosCobro {
  std::string lugarFecha;  // "{ciudad or —}, {long date}"
  std::string titulo;
  std::string saludo;  // "Estimado(a) {deudor or —}:"
  std::vector<std::string> parrafos;
  std::string acreedor;  // or "—"
  bool listo = false;
};
TextosCobro textosCobro(const Cobro& c);

/// Reads a collection letter (the form, a stored record or a hand-off)
/// leniently: `monto` by numeric reading, texts as String(valor), missing ones empty.
Cobro leerCobro(const Json& valor);

/// The record saved under ventola:cobros: the form's fields in their order,
/// then any member a hand-off added, then `id`.
Json registroCobro(const Json& formulario, std::string_view id);

/// The letter on A4, no header band: place and date, navy title, greeting,
/// the three paragraphs and the signature block (rule and creditor always;
/// the image when there is one). Very long texts go on over new pages; the
/// signature block stays whole. Its file name is nombreArchivo("carta-cobro").
std::vector<std::uint8_t> pdfCobro(const Cobro& c, ModoEntrega modo = ModoEntrega::descargar,
                                   const pdf::Options& opciones = {});

}  // namespace ventola
