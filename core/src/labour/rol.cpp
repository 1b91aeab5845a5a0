/*
 * Computes a pay slip from the input and a table of rates. Earnings come first because their
 * rounded total is the base for the IESS contribution and for most provisions; deductions then
 * give the net. Provisions are listed for information and never enter the net.
 */
#include "ventola/rol.hpp"

#include <array>

#include "ventola/fechas.hpp"
#include "ventola/numeros.hpp"

namespace ventola {

namespace {

// Adds amounts that linea has already rounded, so the total agrees with the lines as shown; the
// final rounding removes binary residue from the additions.
double sumaRedondeada(const std::vector<Rubro>& lineas) {
  double suma = 0;
  for (const Rubro& l : lineas) suma += l.valor;
  return redondearCentavos(suma);
}

}  // namespace

ResultadoRol calcularRol(const EntradaRol& e, const TasasLegales& tasas) {
  ResultadoRol r;
  auto linea = [](std::vector<Rubro>& lista, std::string concepto, double monto) {
    lista.push_back({std::move(concepto), redondearCentavos(monto)});
  };

  // The salary line is present even at zero, while the optional ones appear only when they are not
  // zero.
  linea(r.ingresos, "Sueldo", e.sueldo);
  if (e.horasExtra != 0) linea(r.ingresos, "Horas extra", e.horasExtra);
  if (e.otrosIngresos != 0) linea(r.ingresos, "Otros ingresos", e.otrosIngresos);
  r.totalIngresos = sumaRedondeada(r.ingresos);
  const double total = r.totalIngresos;

  // The contribution is on the whole earnings, overtime included; the two
  // IESS amounts are formed in different orders, and a cent can depend on it.
  linea(r.deducciones, "Aporte IESS (" + porcentaje(tasas.iessPersonal) + ")",
        total * (tasas.iessPersonal / 100));
  if (e.anticipos != 0) linea(r.deducciones, "Anticipos", e.anticipos);
  if (e.otrosDescuentos != 0) linea(r.deducciones, "Otros descuentos", e.otrosDescuentos);
  r.totalDeducciones = sumaRedondeada(r.deducciones);

  r.neto = redondearCentavos(r.totalIngresos - r.totalDeducciones);

  linea(r.provisiones, "Décimo tercero", total / 12);
  // On the basic salary, whatever the pay.
  linea(r.provisiones, "Décimo cuarto", tasas.sbu / 12);
  if (e.fondosReserva) {
    linea(r.provisiones, "Fondos de reserva (" + porcentaje(tasas.fondosReserva) + ")",
          total * tasas.fondosReserva / 100);
  }
  linea(r.provisiones, "Aporte patronal IESS (" + porcentaje(tasas.iessPatronal) + ")",
        total * tasas.iessPatronal / 100);
  // Half of a twelfth: earnings of 1200 provision 50 here and 100 for the décimo tercero.
  linea(r.provisiones, "Vacaciones", total / 24);
  return r;
}

bool rolListo(const EntradaRol& e) { return !e.empleado.empty() && e.sueldo > 0; }

std::string periodoDeMes(int mes, int anio) {
  // An out-of-range month gives an empty text, which also keeps the index within the table.
  if (mes < 1 || mes > 12) return "";
  return std::string(kNombresMeses[static_cast<std::size_t>(mes - 1)]) + " " + std::to_string(anio);
}

}  // namespace ventola
