// Overtime records as they cross the boundary, read leniently.

#include "ventola/horas_extra.hpp"
#include "ventola/miembros.hpp"

namespace ventola {

// Designated initialisers must keep the order in which the struct declares its members. Negative
// hours are not filtered here; calcularHorasExtra skips them.
EntradaHorasExtra leerEntradaHorasExtra(const Json& registro) {
  return {.sueldo = numeroDe(registro, "sueldo"),
          .suplementariasDiurnas = numeroDe(registro, "suplementariasDiurnas"),
          .suplementariasNocturnas = numeroDe(registro, "suplementariasNocturnas"),
          .extraordinarias = numeroDe(registro, "extraordinarias")};
}

// Uses the same member names that leerResultadoHorasExtra reads, so a rename has to be made in
// both.
Json resultadoHorasExtraJson(const ResultadoHorasExtra& r) {
  Json lineas = Json::array();
  for (const LineaHorasExtra& l : r.lineas) {
    lineas.push_back(Json{
        {"concepto", l.concepto}, {"horas", l.horas}, {"recargo", l.recargo}, {"valor", l.valor}});
  }
  return Json{{"valorHora", r.valorHora}, {"lineas", std::move(lineas)}, {"total", r.total}};
}

// Takes the stored figures as they are: total is not added up again from the lines.
ResultadoHorasExtra leerResultadoHorasExtra(const Json& resultado) {
  ResultadoHorasExtra r;
  r.valorHora = numeroDe(resultado, "valorHora");
  r.total = numeroDe(resultado, "total");
  // A missing or non-array "lineas" leaves the list empty but keeps the two amounts already read.
  if (const Json* lineas = miembro(resultado, "lineas"); lineas && lineas->is_array()) {
    for (const Json& l : *lineas) {
      r.lineas.push_back({textoDe(l, "concepto"), numeroDe(l, "horas"), numeroDe(l, "recargo"),
                          numeroDe(l, "valor")});
    }
  }
  return r;
}

}  // namespace ventola
