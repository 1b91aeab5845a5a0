// Settlement records as they cross the boundary, read leniently.

#include "ventola/acta.hpp"
#include "ventola/miembros.hpp"

namespace ventola {

EntradaActa leerEntradaActa(const Json& registro) {
  EntradaActa e;
  e.empleador = textoDe(registro, "empleador");
  e.rucEmpleador = textoDe(registro, "rucEmpleador");
  e.trabajador = textoDe(registro, "trabajador");
  e.cedula = textoDe(registro, "cedula");
  e.cargo = textoDe(registro, "cargo");
  e.ciudad = textoDe(registro, "ciudad");
  e.fecha = textoDe(registro, "fecha");
  e.calculo = leerEntradaLiquidacion(registro);
  // The record has no protection field: one left by a hand-off or an old
  // record must not add an indemnity the record never shows how it came by.
  e.calculo.proteccion = "ninguna";
  e.firmaEmpleador = textoDe(registro, "firmaEmpleador");
  e.firmaTrabajador = textoDe(registro, "firmaTrabajador");
  return e;
}

}  // namespace ventola
