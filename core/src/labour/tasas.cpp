/*
 * Gives access to the legal links, formats rates as percentages, and maps each tool's name to the
 * function that lists its legal references. The links are fixed at compile time, with a default
 * for each one the build does not define.
 */
#include "ventola/tasas.hpp"

#include <array>

#include "ventola/numeros.hpp"

// Build-time settings; CMake passes the real addresses.
#ifndef VENTOLA_ENLACE_CODIGO_TRABAJO
#define VENTOLA_ENLACE_CODIGO_TRABAJO \
  "https://www.defensoria.gob.ec/wp-content/uploads/2023/03/Codigo-del-Trabajo.pdf"
#endif
#ifndef VENTOLA_ENLACE_SRI_FACTURACION
#define VENTOLA_ENLACE_SRI_FACTURACION "https://www.sri.gob.ec/facturacion-electronica"
#endif
#ifndef VENTOLA_ENLACE_IESS
#define VENTOLA_ENLACE_IESS "https://www.iess.gob.ec/"
#endif
#ifndef VENTOLA_ENLACE_LEY_DISCAPACIDADES
#define VENTOLA_ENLACE_LEY_DISCAPACIDADES                                          \
  "https://www.consejodiscapacidades.gob.ec/wp-content/uploads/downloads/2014/02/" \
  "ley_organica_discapacidades.pdf"
#endif

namespace ventola {

namespace {

// Designated initialisers must follow the order in which Enlaces declares its members.
constexpr Enlaces kEnlaces{
    .codigoTrabajo = VENTOLA_ENLACE_CODIGO_TRABAJO,
    .sriFacturacion = VENTOLA_ENLACE_SRI_FACTURACION,
    .iess = VENTOLA_ENLACE_IESS,
    .leyDiscapacidades = VENTOLA_ENLACE_LEY_DISCAPACIDADES,
};

}  // namespace

std::string etiquetaTasa(double tasa) { return textoNumero(tasa); }

const Enlaces& enlaces() { return kEnlaces; }

std::string porcentaje(double tasa) { return etiquetaTasa(tasa) + "%"; }

std::span<const ReferenciasHerramienta> referenciasLegales() {
  // Holds functions instead of lists so that it can be constexpr: lists such as referenciasNomina
  // join their texts at run time, when called.
  static constexpr std::array kTabla{
      ReferenciasHerramienta{"liquidacion", referenciasLiquidacion},
      ReferenciasHerramienta{"horasExtra", referenciasHorasExtra},
      ReferenciasHerramienta{"nomina", referenciasNomina},
      ReferenciasHerramienta{"proforma", referenciasProforma},
  };
  return kTabla;
}

}  // namespace ventola
