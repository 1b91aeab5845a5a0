#pragma once
// The liquidation engine: what an employer in Ecuador owes a worker when the
// employment ends (proportional décimos, vacation, reserve fund and, by
// cause, the indemnities of the Código del Trabajo), with the length of
// service and the notes that explain the figures.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ventola/json.hpp"
#include "ventola/tasas.hpp"

namespace ventola {

/// One liquidation as the screens hold and save it.
struct EntradaLiquidacion {
  double sueldo = 0;         // monthly pay, USD
  std::string fechaIngreso;  // "YYYY-MM-DD"
  std::string fechaSalida;   // "YYYY-MM-DD"
  std::string motivo;        // cause value; unknown ones count as "renuncia"
  std::string region = "sierra_oriente";
  std::string proteccion = "ninguna";
  bool periodoPrueba = false;
  bool decimosMensualizados = false;
  bool fondosMensualizados = false;
  double diasVacacionesGozados = 0;  // a negative count reads as none taken
};

/// One member of the form: its name on both sides of the boundary and where
/// it lands in EntradaLiquidacion.
struct CampoLiquidacion {
  std::string_view nombre;
  std::variant<double EntradaLiquidacion::*, std::string EntradaLiquidacion::*,
               bool EntradaLiquidacion::*>
      miembro;
};

/// The form's members, declared once: the reader, the prefill rule and the
/// module's member copier all take them from here, so a member cannot reach
/// one of them and silently miss another.
inline constexpr std::array kCamposLiquidacion{
    CampoLiquidacion{"sueldo", &EntradaLiquidacion::sueldo},
    CampoLiquidacion{"fechaIngreso", &EntradaLiquidacion::fechaIngreso},
    CampoLiquidacion{"fechaSalida", &EntradaLiquidacion::fechaSalida},
    CampoLiquidacion{"motivo", &EntradaLiquidacion::motivo},
    CampoLiquidacion{"region", &EntradaLiquidacion::region},
    CampoLiquidacion{"proteccion", &EntradaLiquidacion::proteccion},
    CampoLiquidacion{"periodoPrueba", &EntradaLiquidacion::periodoPrueba},
    CampoLiquidacion{"decimosMensualizados", &EntradaLiquidacion::decimosMensualizados},
    CampoLiquidacion{"fondosMensualizados", &EntradaLiquidacion::fondosMensualizados},
    CampoLiquidacion{"diasVacacionesGozados", &EntradaLiquidacion::diasVacacionesGozados},
};

/// The names of kCamposLiquidacion, in the same order.
inline constexpr auto kNombresCamposLiquidacion = [] {
  std::array<std::string_view, kCamposLiquidacion.size()> nombres{};
  for (std::size_t i = 0; i < nombres.size(); ++i) nombres[i] = kCamposLiquidacion[i].nombre;
  return nombres;
}();

struct Rubro {
  std::string concepto;
  double valor;  // rounded to cents
  bool operator==(const Rubro&) const = default;
};

struct TiempoServicio {
  int anios = 0;
  int meses = 0;
  int dias = 0;
  std::int64_t totalDias = 0;
  bool operator==(const TiempoServicio&) const = default;
};

struct ResultadoLiquidacion {
  std::vector<Rubro> rubros;
  double total = 0;
  TiempoServicio tiempo;
  std::vector<std::string> notas;
};

/// The liquidation for `entrada` with the rates of `tasas` (its `sbu` and
/// `fondosReserva`). Pure and total: a date that cannot be read, or an exit
/// that is not after the entry, counts as no time served, so every day-based
/// line is 0.00 instead of negative.
///   calcularLiquidacion({.sueldo = 600, .fechaIngreso = "2022-03-15",
///                        .fechaSalida = "2025-06-30", .motivo = "despido_intempestivo"}).total
///     == 5351.96
ResultadoLiquidacion calcularLiquidacion(const EntradaLiquidacion& entrada,
                                         const TasasLegales& tasas = kTasas);

/// Length of service from entry to exit: calendar years, months and days
/// (a negative day count borrows 30 days, whatever the month) and the days
/// between the dates. tiempoServicio("2022-03-15", "2025-06-30") == {3, 3, 15, 1203}.
TiempoServicio tiempoServicio(std::string_view fechaIngreso, std::string_view fechaSalida);

/// Length of service as the screen and the report print it:
/// textoTiempoServicio({3, 3, 15, 1203}) == "(3a 3m 15d)".
std::string textoTiempoServicio(const TiempoServicio& tiempo);

/// What the screens check before calling the engine.
enum class EstadoEntrada {
  completa,            // pay above 0, both dates, exit after entry
  incompleta,          // pay or a date missing
  salidaNoPosterior,   // both dates, but the exit is not after the entry
  sueldoFueraDeRango,  // pay beyond kMontoMaximo: no figure would be right
};
/// Dates are compared as texts, which for "YYYY-MM-DD" is date order; a date
/// text that names no calendar day counts as missing.
EstadoEntrada estadoEntrada(const EntradaLiquidacion& entrada);

// --- The values of the form and their wording ---------------------------------

/// One value of a choice and its texts.
struct OpcionMotivo {
  std::string_view valor;
  std::string_view pantalla;   // label on the liquidation screen
  std::string_view finiquito;  // label on the settlement-record screen
  std::string_view pdf;        // label in documents
  std::string_view frase;      // wording inside a sentence
};
struct Opcion {
  std::string_view valor;
  std::string_view etiqueta;
};

/// The four causes of termination, in the order the screens offer them.
std::span<const OpcionMotivo> motivosSalida();
/// "Sierra / Oriente", "Costa / Galápagos".
std::span<const Opcion> regiones();
/// "Ninguna" first, then the three reinforced protections.
std::span<const Opcion> protecciones();

/// The document label of a cause, or the value itself when it has none:
/// etiquetaMotivoPdf("desahucio") == "Desahucio".
std::string etiquetaMotivoPdf(std::string_view motivo);

// --- Boundary -------------------------------------------------------------------

/// Reads a form record leniently, member by member of kCamposLiquidacion with
/// the readers of miembros.hpp: numbers by numeric reading, texts as
/// String(valor) would write them, a yes/no field is yes only when it is
/// `true`; absent members take the defaults above. Members the engine does not
/// use are ignored.
EntradaLiquidacion leerEntradaLiquidacion(const Json& registro);

/// The rates a caller passes: `sbu` by numeric reading, `fondosReserva`
/// likewise or the rate in force when the table has no such member. A value that is not
/// an object gives the table in force.
TasasLegales leerTasasLiquidacion(const Json& tabla);

/// The members of a result record, named once for every writer of it.
enum class MiembroResultado : std::uint8_t {
  rubros,
  total,
  tiempo,
  notas,
  concepto,
  valor,
  anios,
  meses,
  dias,
  totalDias,
};
inline constexpr std::array<std::string_view, 10> kNombresResultado{
    "rubros", "total", "tiempo", "notas", "concepto",
    "valor",  "anios", "meses",  "dias",  "totalDias"};

/// The one serialiser of a result: {rubros: [{concepto, valor}], total,
/// tiempo: {anios, meses, dias, totalDias}, notas}, built with the caller's
/// value type. `E` gives objeto(), lista(), texto(s), numero(x),
/// poner(objeto, MiembroResultado, valor) and agregar(lista, i, valor); the
/// core writes JSON with it, the module JavaScript objects directly.
template <class E>
auto escribirResultado(const ResultadoLiquidacion& r, E& e) {
  using M = MiembroResultado;
  auto rubros = e.lista();
  for (std::size_t i = 0; i < r.rubros.size(); ++i) {
    auto linea = e.objeto();
    e.poner(linea, M::concepto, e.texto(r.rubros[i].concepto));
    e.poner(linea, M::valor, e.numero(r.rubros[i].valor));
    e.agregar(rubros, i, std::move(linea));
  }
  auto tiempo = e.objeto();
  e.poner(tiempo, M::anios, e.numero(r.tiempo.anios));
  e.poner(tiempo, M::meses, e.numero(r.tiempo.meses));
  e.poner(tiempo, M::dias, e.numero(r.tiempo.dias));
  e.poner(tiempo, M::totalDias, e.numero(static_cast<double>(r.tiempo.totalDias)));
  auto notas = e.lista();
  for (std::size_t i = 0; i < r.notas.size(); ++i) e.agregar(notas, i, e.texto(r.notas[i]));
  auto salida = e.objeto();
  e.poner(salida, M::rubros, std::move(rubros));
  e.poner(salida, M::total, e.numero(r.total));
  e.poner(salida, M::tiempo, std::move(tiempo));
  e.poner(salida, M::notas, std::move(notas));
  return salida;
}

/// The result as JSON (escribirResultado).
Json resultadoJson(const ResultadoLiquidacion& resultado);

/// The inverse of resultadoJson, lenient: missing or mistyped members read
/// as empty lists, empty texts and zeros.
ResultadoLiquidacion leerResultadoLiquidacion(const Json& resultado);

}  // namespace ventola
