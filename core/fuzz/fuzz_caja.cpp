// A cash book as a restored backup may carry it: any text read as a list of
// movements is filtered, totalled, written as CSV and drawn without a crash;
// the month keeps only its own movements latest first, totals are always
// finite, the CSV has one row per movement and a name no path can use, and
// the report is a whole file.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comprobar.hpp"
#include "ventola/caja.hpp"

namespace {

using ventola::fuzz::exigir;

// Rows of a CSV whose every cell is quoted: line feeds outside quotes.
std::size_t filasCsv(std::string_view csv) {
  std::size_t filas = 1;
  bool dentro = false;
  for (char c : csv) {
    if (c == '"') dentro = !dentro;
    if (c == '\n' && !dentro) ++filas;
  }
  exigir(!dentro);
  return filas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
  // The first line is the month filter, the rest the stored list.
  const auto salto = texto.find('\n');
  const std::string_view filtro = salto == std::string_view::npos ? "" : texto.substr(0, salto);
  const auto json =
      ventola::leerJson(salto == std::string_view::npos ? texto : texto.substr(salto + 1));
  if (!json || !json->is_array()) return 0;

  std::vector<ventola::Movimiento> todos;
  for (const auto& r : *json) todos.push_back(ventola::leerMovimiento(r));

  const auto indices = ventola::indicesDelMes(todos, filtro);
  const auto mes = ventola::movimientosDelMes(todos, filtro);
  exigir(indices.size() == mes.size());
  for (std::size_t k = 0; k < indices.size(); ++k) {
    exigir(todos[indices[k]].fecha.starts_with(filtro));
    if (k > 0) {
      exigir(mes[k - 1].fecha >= mes[k].fecha);
      if (mes[k - 1].fecha == mes[k].fecha) exigir(indices[k - 1] < indices[k]);
    }
  }

  for (std::span<const ventola::Movimiento> lista :
       {std::span<const ventola::Movimiento>(todos), std::span<const ventola::Movimiento>(mes)}) {
    const auto t = ventola::calcularTotales(lista);
    exigir(std::isfinite(t.ingresos) && std::isfinite(t.gastos) && std::isfinite(t.balance));
  }

  const std::string csv = ventola::csvCaja(mes);
  exigir(csv.starts_with("\xEF\xBB\xBF\"Fecha\""));
  exigir(filasCsv(csv) == mes.size() + 1);

  const std::string nombre = ventola::nombreCsv(filtro);
  exigir(nombre.starts_with("caja-") && nombre.ends_with(".csv"));
  exigir(nombre.find_first_not_of("caja-0123456789.csv") == std::string::npos);

  const std::string etiqueta = ventola::etiquetaMes(filtro);
  exigir(filtro.empty() == etiqueta.empty());

  const auto bytes =
      ventola::pdfCaja(mes, filtro, ventola::ModoEntrega::descargar, {.testMode = true});
  const std::string_view pdf(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  exigir(pdf.starts_with("%PDF-") && pdf.find("%%EOF") != std::string_view::npos);
  return 0;
}
