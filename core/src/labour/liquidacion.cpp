#include "ventola/liquidacion.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ventola/fechas.hpp"
#include "ventola/numeros.hpp"

namespace ventola {

namespace {

// Every proportional year divides by 360 while the days are counted on the
// calendar, so a full period gives slightly more than one year's worth.
constexpr double kDiasAnio = 360;

constexpr std::string_view kDecimoTercero = "Décimo tercero proporcional";
constexpr std::string_view kDecimoCuarto = "Décimo cuarto proporcional";
constexpr std::string_view kVacaciones = "Vacaciones no gozadas";
constexpr std::string_view kFondos = "Fondos de reserva";
constexpr std::string_view kIndemnizacion = "Indemnización por despido (Art. 188)";
constexpr std::string_view kBonificacion = "Bonificación por desahucio (Art. 185)";
constexpr std::string_view kIneficaz = "Despido ineficaz — 1 año (Art. 195.3)";
constexpr std::string_view kDiscapacidad = "Discapacidad — 18 meses (LOD Art. 51)";

constexpr std::string_view kNotaPrueba =
    "Período de prueba (primeros 90 días, Art. 15): el despido no genera indemnización "
    "(Art. 188) ni bonificación (Art. 185); solo se pagan los rubros proporcionales.";
constexpr std::string_view kNotaDespidoHasta3 =
    "Despido intempestivo (Art. 188): 3 remuneraciones (hasta 3 años de servicio), más la "
    "bonificación del Art. 185 (25% de la remuneración por cada año completo).";
constexpr std::string_view kNotaEmbarazo =
    "Maternidad/lactancia: el despido es ineficaz (Art. 195.1). Si la trabajadora no se "
    "reintegra, recibe una indemnización adicional de 1 año de remuneración (Art. 195.3), "
    "sumada a la general por despido.";
constexpr std::string_view kNotaSindical =
    "Dirigente sindical (Art. 187): el despido es ineficaz (Art. 195.1). Si no se reintegra, "
    "indemnización adicional de 1 año de remuneración (Art. 195.3), sumada a la general.";
constexpr std::string_view kNotaDiscapacidad =
    "Persona con discapacidad o a cargo de una: indemnización adicional de 18 meses de la "
    "mejor remuneración (Art. 51, Ley Orgánica de Discapacidades), adicional a la del Código "
    "del Trabajo. Aquí se calcula sobre el sueldo ingresado.";
constexpr std::string_view kNotaDesahucio =
    "Desahucio: solo bonificación del Art. 185 (25% de la remuneración por cada año "
    "completo). No genera indemnización por despido (Art. 188).";
constexpr std::string_view kNotaMutuo =
    "Mutuo acuerdo: solo bonificación del Art. 185 (25% de la remuneración por cada año "
    "completo). No genera indemnización por despido (Art. 188).";
constexpr std::string_view kNotaRenuncia =
    "Renuncia voluntaria: solo se pagan los rubros proporcionales (décimos, vacaciones y "
    "fondos de reserva). No hay indemnización (Art. 188) ni bonificación por desahucio "
    "(Art. 185).";
constexpr std::string_view kNotaProteccionNoAplica =
    "La protección reforzada (despido ineficaz Art. 195.3 / discapacidad LOD Art. 51) solo se "
    "añade cuando hay un despido intempestivo fuera del período de prueba. Con la situación "
    "actual no se incluye esa indemnización especial.";
constexpr std::string_view kNotaPlazo =
    "Plazo: el empleador tiene 15 días desde la terminación para pagar la liquidación y "
    "registrar el acta de finiquito en el SUT (Acuerdo Ministerial MDT-2025-053). Si no ubica "
    "al trabajador, 15 días más para consignarla.";

std::string notaDespido(int mesesPago) {
  return "Despido intempestivo (Art. 188): " + std::to_string(mesesPago) +
         " remuneraciones (1 por año, tope 25), más la bonificación del Art. 185 (25% de la "
         "remuneración por cada año completo).";
}

struct Periodo {
  Fecha ingreso;
  Fecha salida;
};

// Both dates readable with the exit after the entry; otherwise a period of
// no days at all, so that nothing proportional turns negative.
Periodo periodoDe(std::string_view fechaIngreso, std::string_view fechaSalida) {
  const auto ingreso = leerFecha(fechaIngreso);
  const auto salida = leerFecha(fechaSalida);
  if (ingreso && salida && *ingreso < *salida) return {*ingreso, *salida};
  const Fecha dia = salida.value_or(ingreso.value_or(Fecha{1970, 1, 1}));
  return {dia, dia};
}

TiempoServicio tiempoDe(const Periodo& p) {
  TiempoServicio t;
  t.totalDias = std::max<std::int64_t>(0, diasEntre(p.ingreso, p.salida));
  t.anios = p.salida.anio - p.ingreso.anio;
  t.meses = p.salida.mes - p.ingreso.mes;
  t.dias = p.salida.dia - p.ingreso.dia;
  if (t.dias < 0) {
    // Always 30, whatever the length of the month being borrowed from.
    t.meses -= 1;
    t.dias += 30;
  }
  if (t.meses < 0) {
    t.anios -= 1;
    t.meses += 12;
  }
  return t;
}

// Days from the start of the running period (the 1st of `mesInicio`, this
// year or the last) or from the entry when it came later, to the exit.
std::int64_t diasDelPeriodo(const Periodo& p, int mesInicio) {
  const int anio = p.salida.mes >= mesInicio ? p.salida.anio : p.salida.anio - 1;
  const Fecha inicioPeriodo{anio, mesInicio, 1};
  const Fecha inicio = inicioPeriodo > p.ingreso ? inicioPeriodo : p.ingreso;
  return diasEntre(inicio, p.salida);
}

double proporcion(std::int64_t dias) { return static_cast<double>(dias) / kDiasAnio; }

}  // namespace

TiempoServicio tiempoServicio(std::string_view fechaIngreso, std::string_view fechaSalida) {
  return tiempoDe(periodoDe(fechaIngreso, fechaSalida));
}

std::string textoTiempoServicio(const TiempoServicio& t) {
  return "(" + std::to_string(t.anios) + "a " + std::to_string(t.meses) + "m " +
         std::to_string(t.dias) + "d)";
}

ResultadoLiquidacion calcularLiquidacion(const EntradaLiquidacion& e, const TasasLegales& tasas) {
  ResultadoLiquidacion r;
  // No amount leaves the engine as ∞ or NaN: a screen or a PDF would print it
  // as garbage or, summed, as $0. Pay that large never gets here from a
  // screen (montoEnRango); this keeps every other caller safe too.
  auto finito = [](double x) { return std::isfinite(x) ? x : 0.0; };
  auto linea = [&r, &finito](std::string_view concepto, double monto) {
    r.rubros.push_back({std::string(concepto), finito(redondearCentavos(monto))});
  };
  auto nota = [&r](std::string texto) { r.notas.push_back(std::move(texto)); };

  const Periodo periodo = periodoDe(e.fechaIngreso, e.fechaSalida);
  r.tiempo = tiempoDe(periodo);
  const double sueldo = e.sueldo;
  const auto totalDias = static_cast<double>(r.tiempo.totalDias);

  if (!e.decimosMensualizados) {
    // Décimo tercero: December to November (Art. 111).
    linea(kDecimoTercero, sueldo * proporcion(diasDelPeriodo(periodo, 12)));
    // Décimo cuarto (Art. 113), on the legal basic salary, never the worker's
    // pay: from March on the Coast and Galápagos, from August elsewhere.
    const int mesCuarto = e.region == "costa_galapagos" ? 3 : 8;
    linea(kDecimoCuarto, tasas.sbu * proporcion(diasDelPeriodo(periodo, mesCuarto)));
  }

  // Fifteen days a year, accrued over the last year only: no seniority days,
  // nothing carried over.
  const double diasAcumulados = 15 * (std::min(totalDias, kDiasAnio) / kDiasAnio);
  // A negative count of days taken is a typing slip, not days owed on top.
  const double gozados = std::max(0.0, e.diasVacacionesGozados);
  const double diasDebidos = std::max(0.0, diasAcumulados - gozados);
  linea(kVacaciones, (sueldo / 30) * diasDebidos);

  // The reserve fund is owed from the second year on, for the whole time
  // beyond the first year.
  const double mesesTrasPrimerAnio = totalDias / 30 - 12;
  if (!e.fondosMensualizados && mesesTrasPrimerAnio > 0) {
    linea(kFondos, (sueldo * tasas.fondosReserva / 100) * mesesTrasPrimerAnio);
  }

  const int aniosCompletos = r.tiempo.anios;
  // Art. 188: a started year counts as a whole one.
  const int aniosContados = r.tiempo.anios + (r.tiempo.meses > 0 || r.tiempo.dias > 0 ? 1 : 0);
  const double bonificacion = (sueldo * 0.25) * aniosCompletos;

  if (e.periodoPrueba) {
    nota(std::string(kNotaPrueba));
  } else if (e.motivo == "despido_intempestivo") {
    const int mesesPago = aniosContados <= 3 ? 3 : std::min(25, aniosContados);
    linea(kIndemnizacion, sueldo * mesesPago);
    linea(kBonificacion, bonificacion);
    nota(aniosContados <= 3 ? std::string(kNotaDespidoHasta3) : notaDespido(mesesPago));
    if (e.proteccion == "embarazo_lactancia") {
      linea(kIneficaz, sueldo * 12);
      nota(std::string(kNotaEmbarazo));
    } else if (e.proteccion == "dirigente_sindical") {
      linea(kIneficaz, sueldo * 12);
      nota(std::string(kNotaSindical));
    } else if (e.proteccion == "discapacidad") {
      linea(kDiscapacidad, sueldo * 18);
      nota(std::string(kNotaDiscapacidad));
    }
  } else if (e.motivo == "desahucio" || e.motivo == "mutuo_acuerdo") {
    linea(kBonificacion, bonificacion);
    nota(std::string(e.motivo == "desahucio" ? kNotaDesahucio : kNotaMutuo));
  } else {
    nota(std::string(kNotaRenuncia));
  }

  if (e.proteccion != "ninguna" && (e.motivo != "despido_intempestivo" || e.periodoPrueba)) {
    nota(std::string(kNotaProteccionNoAplica));
  }
  nota(std::string(kNotaPlazo));

  double suma = 0;
  for (const Rubro& rubro : r.rubros) suma += rubro.valor;
  r.total = finito(redondearCentavos(suma));
  return r;
}

EstadoEntrada estadoEntrada(const EntradaLiquidacion& e) {
  const bool ingreso = leerFecha(e.fechaIngreso).has_value();
  const bool salida = leerFecha(e.fechaSalida).has_value();
  if (ingreso && salida && !(e.fechaSalida > e.fechaIngreso)) {
    return EstadoEntrada::salidaNoPosterior;
  }
  if (e.sueldo > 0 && !montoEnRango(e.sueldo)) return EstadoEntrada::sueldoFueraDeRango;
  if (!(e.sueldo > 0) || !ingreso || !salida) return EstadoEntrada::incompleta;
  return EstadoEntrada::completa;
}

}  // namespace ventola
