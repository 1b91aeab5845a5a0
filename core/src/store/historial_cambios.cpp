// What the history writes besides deletes: a deleted record put back, and the
// summary of what a backup file would replace before the user confirms it.

#include <algorithm>

#include "ventola/historial.hpp"

namespace ventola {

namespace {

std::optional<std::string> textoDe(const Almacen& almacen, std::string_view clave) {
  const auto it = almacen.find(clave);
  if (it == almacen.end()) return std::nullopt;
  return it->second;
}

std::string_view tituloRespaldo(std::string_view clave) {
  if (clave == kClaveEmisor) return "Datos de tu negocio";
  if (clave == "ventola:movimientos") return "Movimientos de caja";
  const TipoHistorial* tipo = tipoHistorial(clave);
  return tipo ? tipo->titulo : clave;
}

}  // namespace

std::optional<CambioLista> reponerRegistro(std::string_view clave,
                                           const std::optional<std::string>& almacenado,
                                           const Json& registro, std::size_t indice) {
  const auto tope = topeLista(clave);
  if (!tope || !registro.is_object()) return std::nullopt;
  ListaLeida leida = leerListaAlmacenada(almacenado);
  Json& lista = leida.registros;
  const auto id = registro.find("id");
  const bool yaEsta =
      id != registro.end() && !idVacio(*id) &&
      std::any_of(lista.begin(), lista.end(), [&](const Json& r) { return mismoId(r, *id); });
  if (!yaEsta) {
    // On a full list the restored record keeps its place and the oldest goes,
    // as on any save; it never drops out itself.
    const std::size_t lugar = std::min({indice, lista.size(), *tope - 1});
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(lugar), registro);
    if (lista.size() > *tope)
      lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(*tope), lista.end());
  }
  return CambioLista{escribirJson(lista), std::move(leida.rescate)};
}

std::optional<std::vector<CambioRespaldo>> resumenRespaldo(std::string_view texto,
                                                           const Almacen& almacen) {
  const std::optional<Json> archivo = leerJson(texto);
  if (!archivo) return std::nullopt;
  const Json& datos = datosRespaldo(*archivo);
  // Stand-ins for the fresh ids the interface makes before importing.
  std::size_t repetidos = 0;
  if (datos.is_object()) {
    for (const auto& [clave, valor] : datos.items()) {
      if (topeLista(clave)) repetidos += idsRepetidos(valor);
    }
  }
  const std::vector<std::string> idsNuevos(repetidos);
  const auto escrituras = importarRespaldo(texto, almacen, idsNuevos);
  if (!escrituras) return std::nullopt;
  std::vector<CambioRespaldo> cambios;
  for (const Escritura& e : *escrituras) {
    // The rescue only ever grows: it replaces nothing the user would miss.
    if (e.clave == kClaveRescate) continue;
    CambioRespaldo c{e.clave, std::string(tituloRespaldo(e.clave)), 0, 1};
    const auto previo = textoDe(almacen, e.clave);
    if (e.clave == kClaveEmisor) {
      c.ahora = leerEmisor(previo) ? 1 : 0;
    } else {
      c.ahora = cargarLista(previo).size();
      c.enArchivo = cargarLista(e.texto).size();
      if (const auto it = datos.find(e.clave); it != datos.end()) c.idsNuevos = idsRepetidos(*it);
    }
    cambios.push_back(std::move(c));
  }
  return cambios;
}

}  // namespace ventola
