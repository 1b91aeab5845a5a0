#pragma once
// The history: every saved record listed by kind with the lines and amount
// the history screen shows, its document made again from the record, a
// deleted record put back, and what a backup file would replace.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/almacen.hpp"
#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/pdf.hpp"
#include "ventola/tasas.hpp"

namespace ventola {

/// An amount the screen writes after one of the two lines, in its own money
/// format: "Sueldo" + " $600,00".
struct DineroHistorial {
  enum class Linea { primera, segunda };
  Linea linea = Linea::primera;
  double valor = 0;
  bool operator==(const DineroHistorial&) const = default;
};

/// The lines and amount of one record, as its kind's rule gives them.
struct LineasHistorial {
  std::string primera;
  std::string segunda;
  std::optional<double> monto;            // none for the kinds without an amount
  std::optional<DineroHistorial> dinero;  // the "Sueldo" lines
  bool operator==(const LineasHistorial&) const = default;
};

struct EntradaHistorial {
  std::string id;          // "" when the record has no text id: it cannot be deleted
  std::size_t indice = 0;  // its position in the stored list
  LineasHistorial lineas;
};

/// One kind of saved document: its list, heading, tool, file name, and how a
/// record of it is listed and made into its PDF again.
struct TipoHistorial {
  std::string_view clave;      // "ventola:proformas"
  std::string_view titulo;     // "Proformas"
  std::string_view ruta;       // "/proforma", the tool that saves it
  std::string_view documento;  // "proforma": the file is nombreArchivo(documento)
  LineasHistorial (*lineas)(const Json& registro, const TasasLegales& tasas);
  std::vector<std::uint8_t> (*pdf)(const Json& registro, const TasasLegales& tasas,
                                   ModoEntrega modo, const pdf::Options& opciones);
};

/// The twelve kinds in the order the history shows them (the cash book is
/// carried by the backup but not listed).
std::span<const TipoHistorial> tiposHistorial();

/// The kind stored under `clave`, or nullptr.
const TipoHistorial* tipoHistorial(std::string_view clave);

struct SeccionHistorial {
  std::string_view clave;
  std::string_view titulo;
  std::string_view ruta;
  std::string archivo;                     // "proforma-ventola.pdf"
  std::vector<EntradaHistorial> entradas;  // list order, newest first
};

/// The sections with records, in tiposHistorial() order, read from the
/// stored texts by key with cargarLista's rules (an unreadable list is
/// empty). Amounts use `tasas`: a later table changes payroll, liquidation
/// and proforma amounts.
///   seccionesHistorial({{"ventola:recibos", R"([{"id":"a","recibiDe":"Ana",
///     "fecha":"2026-03-01","concepto":"","monto":20}])"}})[0].entradas[0].lineas
///     == {"Ana", "2026-03-01, sin concepto", 20, nullopt}
std::vector<SeccionHistorial> seccionesHistorial(const Almacen& almacen,
                                                 const TasasLegales& tasas = kTasas);

/// The document of a stored record of list `clave`, made by its tool's own
/// generator from the record read by the tool's own reader, with `tasas`:
/// the same bytes as the tool gives for that record. Empty for a key that is
/// not one of the twelve kinds or a record that is not an object.
std::vector<std::uint8_t> pdfHistorial(std::string_view clave, const Json& registro,
                                       const TasasLegales& tasas = kTasas,
                                       ModoEntrega modo = ModoEntrega::descargar,
                                       const pdf::Options& opciones = {});

/// Putting a deleted record back at `indice` of its list (past the end: at
/// the end). A record with the same non-empty id already there is not added
/// twice; the cap is kept, the restored record staying and the oldest going,
/// as a save does; what of the stored value is not records is kept aside as
/// guardarRegistro keeps it. nullopt when `clave` holds no record list or
/// `registro` is not an object.
std::optional<CambioLista> reponerRegistro(std::string_view clave,
                                           const std::optional<std::string>& almacenado,
                                           const Json& registro, std::size_t indice);

/// One key a backup file would replace, with its records now and in the file.
struct CambioRespaldo {
  std::string clave;
  std::string titulo;         // the history's heading; "Datos de tu negocio", "Movimientos de caja"
  std::size_t ahora = 0;      // records stored now (the profile: 1 or 0)
  std::size_t enArchivo = 0;  // records in the file (the profile: 1)
  std::size_t idsNuevos = 0;  // records of the file that repeat an id and get a fresh one
  bool operator==(const CambioRespaldo&) const = default;
};

/// What importing `texto` over `almacen` replaces, one entry per backup key
/// the file carries, in backup order; nullopt exactly when importarRespaldo
/// refuses the file given enough fresh ids (the sum of `idsNuevos`).
std::optional<std::vector<CambioRespaldo>> resumenRespaldo(std::string_view texto,
                                                           const Almacen& almacen);

}  // namespace ventola
