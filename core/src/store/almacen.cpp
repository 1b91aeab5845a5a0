#include "ventola/almacen.hpp"

#include <algorithm>
#include <array>

namespace ventola {

namespace {

constexpr std::size_t kTopeComun = 100;
constexpr std::size_t kTopeMovimientos = 1000;

constexpr std::array kListas{
    TopeLista{"ventola:proformas", kTopeComun},
    TopeLista{"ventola:recibos", kTopeComun},
    TopeLista{"ventola:nominas", kTopeComun},
    TopeLista{"ventola:liquidaciones", kTopeComun},
    TopeLista{"ventola:horas", kTopeComun},
    TopeLista{"ventola:cartas", kTopeComun},
    TopeLista{"ventola:cv", kTopeComun},
    TopeLista{"ventola:contratos", kTopeComun},
    TopeLista{"ventola:movimientos", kTopeMovimientos},
    TopeLista{"ventola:finiquitos", kTopeComun},
    TopeLista{"ventola:cobros", kTopeComun},
    TopeLista{"ventola:pagares", kTopeComun},
    TopeLista{"ventola:catalogos", kTopeComun},
};

constexpr auto kClavesRespaldo = [] {
  std::array<std::string_view, kListas.size() + 1> claves{kClaveEmisor};
  for (std::size_t i = 0; i < kListas.size(); ++i) claves[i + 1] = kListas[i].clave;
  return claves;
}();

// An id counts when it is present and not "" (nor null).
bool idVacio(const Json& id) {
  return id.is_null() || (id.is_string() && id.get_ref<const std::string&>().empty());
}

bool mismoId(const Json& registro, const Json& id) {
  if (!registro.is_object()) return false;
  const auto it = registro.find("id");
  return it != registro.end() && *it == id;
}

bool formaValida(std::string_view clave, const Json& valor) {
  if (clave == kClaveEmisor) return valor.is_object();
  return valor.is_array() &&
         std::all_of(valor.begin(), valor.end(), [](const Json& r) { return r.is_object(); });
}

}  // namespace

std::span<const TopeLista> clavesListas() { return kListas; }

std::span<const std::string_view> clavesRespaldo() { return kClavesRespaldo; }

std::optional<std::size_t> topeLista(std::string_view clave) {
  for (const TopeLista& l : kListas) {
    if (l.clave == clave) return l.tope;
  }
  return std::nullopt;
}

Json cargarLista(const std::optional<std::string>& almacenado) {
  if (!almacenado) return Json::array();
  std::optional<Json> valor = leerJson(*almacenado);
  if (!valor || !valor->is_array()) return Json::array();
  return std::move(*valor);
}

std::optional<std::string> guardarRegistro(std::string_view clave,
                                           const std::optional<std::string>& almacenado,
                                           const Json& registro) {
  const auto tope = topeLista(clave);
  if (!tope || !registro.is_object()) return std::nullopt;
  Json lista = cargarLista(almacenado);
  const auto id = registro.find("id");
  if (id != registro.end() && !idVacio(*id)) {
    const auto previo =
        std::find_if(lista.begin(), lista.end(), [&](const Json& r) { return mismoId(r, *id); });
    if (previo != lista.end()) lista.erase(previo);
  }
  Json nueva = Json::array();
  nueva.push_back(registro);
  for (auto& r : lista) {
    if (nueva.size() == *tope) break;
    nueva.push_back(std::move(r));
  }
  return escribirJson(nueva);
}

std::optional<std::string> eliminarRegistro(const std::optional<std::string>& almacenado,
                                            const Json& id) {
  if (idVacio(id)) return std::nullopt;
  Json restantes = Json::array();
  for (auto& r : cargarLista(almacenado)) {
    if (!mismoId(r, id)) restantes.push_back(std::move(r));
  }
  return escribirJson(restantes);
}

std::optional<Json> leerEmisor(const std::optional<std::string>& almacenado) {
  if (!almacenado) return std::nullopt;
  std::optional<Json> valor = leerJson(*almacenado);
  if (!valor || !valor->is_object()) return std::nullopt;
  return valor;
}

std::optional<std::string> textoEmisor(const Json& perfil) {
  if (!perfil.is_object()) return std::nullopt;
  return escribirJson(perfil);
}

std::string exportarRespaldo(const Almacen& almacen) {
  Json data = Json::object();
  for (std::string_view clave : kClavesRespaldo) {
    const auto it = almacen.find(clave);
    if (it == almacen.end() || it->second.empty()) continue;
    // A value that no longer parses cannot be carried; the rest still is.
    if (std::optional<Json> valor = leerJson(it->second)) {
      data[std::string(clave)] = std::move(*valor);
    }
  }
  Json respaldo = Json::object();
  respaldo["app"] = "ventola";
  respaldo["data"] = std::move(data);
  return escribirJson(respaldo, 2);
}

std::optional<std::vector<Escritura>> importarRespaldo(std::string_view texto) {
  const std::optional<Json> leido = leerJson(texto);
  if (!leido) return std::nullopt;
  const Json* fuente = &*leido;
  if (leido->is_object()) {
    const auto data = leido->find("data");
    if (data != leido->end() && !data->is_null()) fuente = &*data;
  }
  if (fuente->is_array()) return std::vector<Escritura>{};
  if (!fuente->is_object()) return std::nullopt;

  std::vector<Escritura> escrituras;
  for (std::string_view clave : kClavesRespaldo) {
    const auto it = fuente->find(std::string(clave));
    if (it == fuente->end()) continue;
    if (!formaValida(clave, *it)) return std::nullopt;
    escrituras.push_back({std::string(clave), escribirJson(*it)});
  }
  return escrituras;
}

std::string nombreRespaldo(std::string_view fechaHoy) {
  return "ventola-respaldo-" + std::string(fechaHoy) + ".json";
}

}  // namespace ventola
