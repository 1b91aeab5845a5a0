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

constexpr Enlaces kEnlaces{
    .codigoTrabajo = VENTOLA_ENLACE_CODIGO_TRABAJO,
    .sriFacturacion = VENTOLA_ENLACE_SRI_FACTURACION,
    .iess = VENTOLA_ENLACE_IESS,
    .leyDiscapacidades = VENTOLA_ENLACE_LEY_DISCAPACIDADES,
};

constexpr std::string_view kCodigo = kEnlaces.codigoTrabajo;

// The rate figures inside these texts are fixed wording, not table reads.
constexpr std::array kLiquidacion{
    ReferenciaLegal{"Art. 188", "Indemnización por despido intempestivo", kCodigo},
    ReferenciaLegal{"Art. 185", "Bonificación por desahucio (25% por año)", kCodigo},
    ReferenciaLegal{"Art. 111", "Décimo tercer sueldo", kCodigo},
    ReferenciaLegal{"Art. 113", "Décimo cuarto sueldo", kCodigo},
    ReferenciaLegal{"Art. 71", "Vacaciones no gozadas", kCodigo},
    ReferenciaLegal{"Art. 196", "Fondos de reserva (8.33%)", kCodigo},
    ReferenciaLegal{"Art. 195.3",
                    "Despido ineficaz (embarazo/lactancia, dirigente sindical): +1 año", kCodigo},
    ReferenciaLegal{"LOD Art. 51", "Discapacidad o a cargo de una: +18 meses",
                    kEnlaces.leyDiscapacidades},
};

constexpr std::array kHorasExtra{
    ReferenciaLegal{"Art. 55", "Recargo por horas suplementarias (50%) y extraordinarias (100%)",
                    kCodigo},
};

constexpr std::array kNomina{
    ReferenciaLegal{"Art. 111", "Décimo tercer sueldo", kCodigo},
    ReferenciaLegal{"Art. 113", "Décimo cuarto sueldo", kCodigo},
    ReferenciaLegal{"Art. 196", "Fondos de reserva (8.33%)", kCodigo},
    ReferenciaLegal{"IESS", "Aporte personal 9.45% y patronal 11.15%", kEnlaces.iess},
};

constexpr std::array kProforma{
    ReferenciaLegal{"SRI", "La proforma NO es comprobante de venta autorizado por el SRI",
                    kEnlaces.sriFacturacion},
    ReferenciaLegal{"IVA 15%", "Tarifa general vigente (Ley de Régimen Tributario Interno)",
                    kEnlaces.sriFacturacion},
};

}  // namespace

std::string etiquetaTasa(double tasa) { return textoNumero(tasa); }

const Enlaces& enlaces() { return kEnlaces; }

std::span<const ReferenciaLegal> referenciasLiquidacion() { return kLiquidacion; }
std::span<const ReferenciaLegal> referenciasHorasExtra() { return kHorasExtra; }
std::span<const ReferenciaLegal> referenciasNomina() { return kNomina; }
std::span<const ReferenciaLegal> referenciasProforma() { return kProforma; }

}  // namespace ventola
