#pragma once
// The settlement record (acta de finiquito): the parties, the amounts of the
// liquidation engine, a declaration of full settlement and both signatures.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/kit.hpp"
#include "ventola/liquidacion.hpp"
#include "ventola/pdf.hpp"
#include "ventola/tasas.hpp"

namespace ventola {

/// One settlement record: a liquidation input with the parties, the place and
/// date and the two signatures. It has no protection: `calculo.proteccion` is
/// always "ninguna", whatever a stored record or a hand-off carries.
struct EntradaActa {
  std::string empleador;
  std::string rucEmpleador;
  std::string trabajador;
  std::string cedula;
  std::string cargo;
  std::string ciudad;
  std::string fecha;  // "YYYY-MM-DD", the record's date
  EntradaLiquidacion calculo;
  std::string firmaEmpleador;  // PNG data URL or ""
  std::string firmaTrabajador;
};

/// The form's eighteen members in the order the screen declares them.
inline constexpr std::array<std::string_view, 18> kNombresCamposActa{"empleador",
                                                                     "rucEmpleador",
                                                                     "trabajador",
                                                                     "cedula",
                                                                     "cargo",
                                                                     "ciudad",
                                                                     "fecha",
                                                                     "sueldo",
                                                                     "fechaIngreso",
                                                                     "fechaSalida",
                                                                     "motivo",
                                                                     "region",
                                                                     "periodoPrueba",
                                                                     "decimosMensualizados",
                                                                     "fondosMensualizados",
                                                                     "diasVacacionesGozados",
                                                                     "firmaEmpleador",
                                                                     "firmaTrabajador"};

/// Reads a form record leniently; members the form does not have are ignored.
EntradaActa leerEntradaActa(const Json& registro);

/// Ready to print and save: the worker's name, a pay above 0 and both dates
/// with the exit after the entry.
bool actaLista(const EntradaActa& entrada);

/// The liquidation the record shows: the engine's when pay and dates can be
/// computed, otherwise the empty one (no lines, total 0, no time).
ResultadoLiquidacion liquidacionActa(const EntradaActa& entrada,
                                     const TasasLegales& tasas = kTasas);

/// The cause as a sentence says it: "desahucio". A cause outside the four is
/// computed as a resignation, so it is worded as one.
std::string fraseMotivo(std::string_view motivo);

/// The declaration of full settlement with the cause's wording.
std::string textoActa(const EntradaActa& entrada);

/// "{ciudad}, {fecha larga}", each empty part as "—".
std::string lugarFechaActa(const EntradaActa& entrada);

/// "Periodo: {ingreso} a {salida} (3a 3m 15d). Motivo: {causa}." with the
/// cause worded for a sentence (`paraPdf` false) or as the documents label it.
std::string periodoActa(const EntradaActa& entrada, const TiempoServicio& tiempo, bool paraPdf);

/// "Acta de finiquito" on A4: it computes the liquidation itself, with the
/// same engine and lines as the liquidation report. A signature that cannot
/// be drawn is left out. Its file name is nombreArchivo("acta-finiquito").
std::vector<std::uint8_t> pdfActa(const EntradaActa& entrada, const TasasLegales& tasas = kTasas,
                                  ModoEntrega modo = ModoEntrega::descargar,
                                  const pdf::Options& opciones = {});

}  // namespace ventola
