#pragma once
// The liquidation report: "Liquidación referencial" on one A4 page.

#include <cstdint>
#include <vector>

#include "ventola/kit.hpp"
#include "ventola/liquidacion.hpp"
#include "ventola/pdf.hpp"

namespace ventola {

/// The report of `resultado`, computed from `entrada`, with the header band,
/// one zebra row per line, the total badge, the notes wrapped to 182 mm, the
/// legal basis with a link to the Código del Trabajo and the page footer.
/// Its file name is nombreArchivo("liquidacion").
///   auto bytes = pdfLiquidacion(calcularLiquidacion(entrada), entrada);
std::vector<std::uint8_t> pdfLiquidacion(const ResultadoLiquidacion& resultado,
                                         const EntradaLiquidacion& entrada,
                                         ModoEntrega modo = ModoEntrega::descargar,
                                         const pdf::Options& opciones = {});

}  // namespace ventola
