#include "ventola/calc/calculadoras.hpp"

#include <algorithm>
#include <cmath>

#include "ventola/numeros.hpp"

namespace ventola {

namespace {

// An unreadable or unrepresentable value counts as 0, as numeric reading does
// with NaN. Adding 0.0 also turns −0 into 0: es-EC currency format prints −0
// as "-$0,00".
double finito(double x) { return std::isfinite(x) ? x + 0.0 : 0.0; }

double centavos(double x) { return finito(redondearCentavos(finito(x))); }

double proporcionalAnual(double monto, double meses) {
  return centavos(finito(monto) * std::min(finito(meses), 12.0) / 12);
}

// Art. 97 of the Código del Trabajo: 15 % of the profit, 10 points by days
// worked and 5 by family dependants.
constexpr double kUtilidades = 0.15;
constexpr double kUtilidadesTrabajadores = 0.10;
constexpr double kUtilidadesCargas = 0.05;

}  // namespace

double decimoTerceroProporcional(double sueldo, double meses) {
  return proporcionalAnual(sueldo, meses);
}

double decimoCuartoProporcional(double sbu, double meses) { return proporcionalAnual(sbu, meses); }

ResultadoIva calcularIva(double monto, double tasa, bool incluido) {
  const double a = finito(monto);
  const double r = finito(tasa) / 100;
  ResultadoIva res;
  if (incluido) {
    // The VAT is what the rounded total leaves over the rounded base: from the
    // amount itself, 0.175 − 0.15 would give 0.02 under a total of 0.18.
    res.total = centavos(a);
    res.base = centavos(a / (1 + r));
    res.iva = centavos(res.total - res.base);
  } else {
    res.iva = centavos(a * r);
    res.base = centavos(a);
    res.total = centavos(res.base + res.iva);
  }
  return res;
}

RepartoUtilidades repartoUtilidades(double utilidad) {
  const double u = finito(utilidad);
  const double trabajadores = centavos(u * kUtilidadesTrabajadores);
  const double cargas = centavos(u * kUtilidadesCargas);
  return {centavos(trabajadores + cargas), trabajadores, cargas};
}

CuotaPrestamo cuotaPrestamo(double monto, double tasa, double meses) {
  const double a = finito(monto);
  const double i = finito(tasa) / 100 / 12;
  const double n = std::max(1.0, std::trunc(finito(meses)));
  double c = a / n;
  if (i != 0) {
    // 1 − (1 + i)^−n written with log1p/expm1: the plain power rounds 1 + i
    // and loses every digit of a tiny monthly rate, dividing by 0.
    c = a * i / -std::expm1(-n * std::log1p(i));
  }
  return {centavos(c), centavos(c * n), centavos(c * n - a)};
}

}  // namespace ventola
