#include "ventola/horas_extra.hpp"

#include <array>

#include "ventola/numeros.hpp"

namespace ventola {

namespace {

struct Tipo {
  double EntradaHorasExtra::*horas;
  std::string_view concepto;
  double recargo;
};

// Art. 55, in the order every screen and document lists them.
constexpr std::array kTipos{
    Tipo{&EntradaHorasExtra::suplementariasDiurnas, "Suplementarias diurnas (06:00–24:00)", 50},
    Tipo{&EntradaHorasExtra::suplementariasNocturnas, "Suplementarias nocturnas (24:00–06:00)",
         100},
    Tipo{&EntradaHorasExtra::extraordinarias, "Extraordinarias (fines de semana/feriados)", 100},
};

constexpr double kHorasMes = 240;

}  // namespace

ResultadoHorasExtra calcularHorasExtra(const EntradaHorasExtra& e) {
  ResultadoHorasExtra r;
  // Left unrounded: 10 h on 482 is 30.13, not the 30.15 of the rounded 2.01.
  const double hora = e.sueldo / kHorasMes;
  double suma = 0;
  for (const Tipo& tipo : kTipos) {
    const double horas = e.*tipo.horas;
    // Negative hours are a typing slip: no line, like 0.
    if (!(horas > 0)) continue;
    const double valor = redondearCentavos((horas * hora) * (1 + tipo.recargo / 100));
    r.lineas.push_back({std::string(tipo.concepto), horas, tipo.recargo, valor});
    suma += valor;
  }
  r.total = redondearCentavos(suma);
  r.valorHora = redondearCentavos(hora);
  return r;
}

std::string detalleHoras(const LineaHorasExtra& l) {
  return "(" + textoNumero(l.horas) + "h, +" + textoNumero(l.recargo) + "%)";
}

}  // namespace ventola
