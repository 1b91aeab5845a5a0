/*
 * Searches the tool table by label and keywords, folding query and text alike so they compare
 * equal; a query that folds to nothing matches every tool, in table order.
 */
#include <string>

#include "ventola/registro.hpp"
#include "ventola/texto.hpp"

namespace ventola {

std::vector<const Herramienta*> buscarHerramientas(std::string_view consulta) {
  const std::string buscado = plegar(recortar(consulta));
  std::vector<const Herramienta*> encontradas;
  for (const Herramienta& h : registroPlano()) {
    std::string texto = std::string(h.label) + ' ' + std::string(h.keywords);
    if (plegar(texto).find(buscado) != std::string::npos) encontradas.push_back(&h);
  }
  return encontradas;
}

}  // namespace ventola
