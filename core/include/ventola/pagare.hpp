#pragma once
// The promissory note (pagaré a la orden): its paragraphs, the texts its
// preview shows, the record it is saved as, the suggested number and its PDF.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

struct Pagare {
  std::string numero;
  std::string deudor;  // who pays
  std::string cedulaDeudor;
  std::string acreedor;          // to whose order
  double monto = 0;              // USD, numeric reading of the field
  std::string fechaEmision;      // "YYYY-MM-DD"
  std::string fechaVencimiento;  // "YYYY-MM-DD" or empty
  std::string ciudad;
  std::string lugarPago;
  double interes = 0;  // percent per year, numeric reading
  std::string firma;   // PNG data URL from the pad, or empty
};

/// The form's fields, in the order the record keeps them.
inline constexpr std::array<std::string_view, 11> kCamposPagare{
    "numero",           "deudor", "cedulaDeudor", "acreedor", "monto", "fechaEmision",
    "fechaVencimiento", "ciudad", "lugarPago",    "interes",  "firma"};

/// Ready to print and save: debtor and creditor given, amount above 0 (and finite).
bool pagareListo(const Pagare& p);

/// The note's paragraphs, with `letras` the amount in words of `monto`:
/// the debt, the due date and place, the yearly interest (only when above 0)
/// and the default clause.
///   textoPagare({.acreedor = "Luz", .monto = 1500}, montoEnLetras(1500))[0] ==
///     "DEBO Y PAGARÉ incondicionalmente a la orden de Luz la cantidad de mil quinientos "
///     "con 00/100 dólares (USD 1500.00), valor que declaro haber recibido a mi entera
///     satisfacción."
std::vector<std::string> textoPagare(const Pagare& p, std::string_view letras);

/// The opening line: "Yo, {deudor}, con C.I. {cedula}:" ("—" for no debtor,
/// no cédula part without one).
std::string aperturaPagare(const Pagare& p);

/// "{ciudad}, {long date of fechaEmision}", each "—" when empty.
std::string lugarFechaPagare(const Pagare& p);

/// What the preview shows, every text made here.
struct TextosPagare {
  std::string monto;       // money text: "$ 1500.00"
  std::string letras;      // the amount in words
  std::string lugarFecha;  // "{ciudad or —}, {long date of fechaEmision}"
  std::string apertura;    // "Yo, Ana, con C.I. 0102030405:"
  std::vector<std::string> parrafos;
  std::string deudor;  // or "—"
  bool listo = false;
};
TextosPagare textosPagare(const Pagare& p);

/// "PG-" and the next number after the stored notes, never repeating one
/// after a delete and still counting once the list is full.
std::string numeroSugeridoPagare(const Json& registros);

/// Reads a note (the form or a stored record) leniently: amounts by numeric
/// reading, texts as String(valor), missing ones empty.
Pagare leerPagare(const Json& valor);

/// The record saved under ventola:pagares: the form's fields in their order,
/// then any member a hand-off added, then `id`.
Json registroPagare(const Json& formulario, std::string_view id);

/// The document: header band, the amount box, number, place and date, the
/// opening line, the paragraphs and the debtor's signature block. Long texts
/// go on over new pages; the signature block stays whole.
/// Its file name is nombreArchivo("pagare").
std::vector<std::uint8_t> pdfPagare(const Pagare& p, ModoEntrega modo = ModoEntrega::descargar,
                                    const pdf::Options& opciones = {});

}  // namespace ventola
