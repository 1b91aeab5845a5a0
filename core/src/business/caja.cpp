// The cash book's month, totals, CSV and records.

#include "ventola/caja.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ventola/fechas.hpp"
#include "ventola/miembros.hpp"
#include "ventola/numeros.hpp"

namespace ventola {

namespace {

bool esDigito(char c) { return c >= '0' && c <= '9'; }

void celda(std::string& out, std::string_view valor) {
  out += '"';
  for (char c : valor) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// textoNumero's text for an amount in whole cents below kMontoMaximo, made
// directly: there the two decimals are the shortest digits that read back,
// and textoNumero's search for them is slow where the library has no
// floating-point to_chars (the wasm module).
std::string textoMonto(double x) {
  if (!(std::fabs(x) < kMontoMaximo)) return textoNumero(x);
  const double centavos = std::round(x * 100);
  if (centavos / 100 != x) return textoNumero(x);
  const auto c = static_cast<long long>(std::fabs(centavos));
  std::string s = c != 0 && x < 0 ? "-" : "";
  s += std::to_string(c / 100);
  if (const long long d = c % 100; d != 0) {
    s += '.';
    s += static_cast<char>('0' + d / 10);
    if (d % 10 != 0) s += static_cast<char>('0' + d % 10);
  }
  return s;
}

// Amounts the form could never have taken (∞, 1e400, beyond kMontoMaximo)
// would make every total ∞ or NaN.
double montoContable(double monto) { return montoEnRango(monto) ? monto : 0; }

}  // namespace

Movimiento leerMovimiento(const Json& valor) {
  return {textoDe(valor, "tipo"), textoDe(valor, "fecha"), textoDe(valor, "concepto"),
          numeroDe(valor, "monto")};
}

std::vector<std::size_t> indicesDelMes(std::span<const Movimiento> movimientos,
                                       std::string_view filtro) {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < movimientos.size(); ++i) {
    if (movimientos[i].fecha.starts_with(filtro)) indices.push_back(i);
  }
  std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
    return movimientos[a].fecha > movimientos[b].fecha;
  });
  return indices;
}

std::vector<Movimiento> movimientosDelMes(std::span<const Movimiento> movimientos,
                                          std::string_view filtro) {
  std::vector<Movimiento> mes;
  for (std::size_t i : indicesDelMes(movimientos, filtro)) mes.push_back(movimientos[i]);
  return mes;
}

TotalesCaja calcularTotales(std::span<const Movimiento> movimientos) {
  double ingresos = 0;
  double gastos = 0;
  for (const auto& m : movimientos) {
    (m.tipo == "ingreso" ? ingresos : gastos) += montoContable(m.monto);
  }
  return {redondearCentavos(ingresos), redondearCentavos(gastos),
          redondearCentavos(ingresos - gastos)};
}

std::string etiquetaMes(std::string_view filtro) {
  const bool forma = filtro.size() == 7 && filtro[4] == '-' &&
                     std::all_of(filtro.begin(), filtro.begin() + 4, esDigito) &&
                     esDigito(filtro[5]) && esDigito(filtro[6]);
  if (!forma) return std::string(filtro);
  const int mes = (filtro[5] - '0') * 10 + (filtro[6] - '0');
  if (mes < 1 || mes > 12) return std::string(filtro);
  return std::string(kNombresMeses[static_cast<std::size_t>(mes - 1)]) + " " +
         std::string(filtro.substr(0, 4));
}

std::string csvCaja(std::span<const Movimiento> movimientos) {
  std::string out = "\xEF\xBB\xBF\"Fecha\",\"Tipo\",\"Concepto\",\"Monto\"";
  out.reserve(out.size() + movimientos.size() * 64);
  for (const auto& m : movimientos) {
    out += '\n';
    celda(out, m.fecha);
    out += ',';
    celda(out, m.tipo);
    out += ',';
    celda(out, m.concepto);
    out += ',';
    // As typed: 12.5 stays 12.5, no separators or forced decimals.
    celda(out, std::isfinite(m.monto) ? textoMonto(m.monto) : "0");
  }
  return out;
}

std::string nombreCsv(std::string_view filtro) {
  std::string mes;
  // The name reaches a file system: no separators, dots or the like from a
  // filter that did not come from the month picker.
  for (char c : filtro) {
    if (esDigito(c) || c == '-') mes += c;
  }
  return "caja-" + mes + ".csv";
}

bool puedeAgregar(std::string_view concepto, double monto, std::string_view fecha) {
  return !concepto.empty() && !fecha.empty() && monto > 0 && montoEnRango(monto);
}

Json registroMovimiento(const Json& formulario, std::string_view id) {
  Json r = Json::object();
  r["tipo"] = textoDe(formulario, "tipo") == "gasto" ? "gasto" : "ingreso";
  r["fecha"] = textoDe(formulario, "fecha");
  r["concepto"] = textoDe(formulario, "concepto");
  r["monto"] = numeroDe(formulario, "monto");
  r["id"] = std::string(id);
  return r;
}

}  // namespace ventola
