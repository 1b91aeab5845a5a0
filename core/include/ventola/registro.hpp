#pragma once
// The one list of the program's tools, and the command palette's matching.

#include <span>
#include <string_view>
#include <vector>

namespace ventola {

struct Herramienta {
  std::string_view label;
  std::string_view to;    // route, e.g. "/nomina"
  std::string_view icon;  // Lucide icon name
  std::string_view keywords;
};

struct Grupo {
  std::string_view titulo;
  std::span<const Herramienta> items;
};

/// The five groups in menu order.
std::span<const Grupo> registro();

/// All nineteen tools in registry order: "/proforma" first, "/cv" last.
std::span<const Herramienta> registroPlano();

/// The tool whose route is `ruta`, or nullptr: buscarPorRuta("/caja")->label == "Caja: ingresos y
/// gastos".
const Herramienta* buscarPorRuta(std::string_view ruta);

/// Palette matching: the query trimmed, lower-cased and without accents must
/// appear in "label keywords" folded the same way, so "nomina" finds
/// "Nómina". An empty query lists every tool. Registry order is kept.
/// buscarHerramientas("iva") -> Proforma, Calculadoras.
std::vector<const Herramienta*> buscarHerramientas(std::string_view consulta);

}  // namespace ventola
