/*
 * Draws a fixed sample page from constant rows and notes, with a running y that carries each
 * block's end down to the next, and returns the PDF bytes.
 */
#include "pagina_muestra.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "ventola/kit.hpp"
#include "ventola/redaccion.hpp"

namespace ventola::bench {

std::vector<std::uint8_t> paginaMuestra() {
  constexpr std::array<std::pair<std::string_view, double>, 6> kFilas{{
      {"Décimo tercero", 150.25},
      {"Décimo cuarto", 120.5},
      {"Vacaciones no gozadas", 300},
      {"Fondos de reserva", 49.98},
      {"Bonificación por desahucio", 450},
      {"Indemnización (Art. 188)", 1800},
  }};
  constexpr std::string_view kNota1 =
      "Cálculo referencial según el Código del Trabajo; no reemplaza la liquidación oficial ni la "
      "asesoría de un profesional. Los valores consideran la remuneración declarada y el tiempo "
      "de servicio indicado en el formulario.";
  constexpr std::string_view kNota2 =
      "Incluye décimos proporcionales, vacaciones no gozadas y fondos de reserva.\n"
      "Valores en dólares de los Estados Unidos de América.";

  // A fixed creation time keeps the clock out of the document.
  pdf::Document doc({.creationTimeMs = 1783513296000});
  bandaEncabezado(doc, "Liquidación referencial");
  doc.fontSizeSet(10);
  double y = 40, total = 0;
  // Six rows 7 apart take y from 40 to 82, where the badge goes; total reaches 2870.73.
  for (std::size_t i = 0; i < kFilas.size(); ++i, y += 7) {
    filaCebra(doc, kFilas[i].first, textoDinero(kFilas[i].second), y, static_cast<int>(i));
    total += kFilas[i].second;
  }
  y = insigniaTotal(doc, "TOTAL", textoDinero(total), y);
  // Set before the notes, because text size decides where they wrap.
  doc.fontSizeSet(9);
  // Moves y by 5 per element returned, so three would add 15.
  y += static_cast<double>(bloqueEnvuelto(doc, kNota1, 14, y, 182).size()) * 5;
  bloqueEnvuelto(doc, kNota2, 14, y, 182);
  piePagina(doc);
  return doc.output();
}

}  // namespace ventola::bench
