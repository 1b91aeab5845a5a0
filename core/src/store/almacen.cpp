/*
 * Holds the rules for the stored lists, the issuer's profile and their backup, working on texts
 * and returning new texts; it writes to no storage itself. Stored text is split into usable
 * records and a remainder, and the remainder goes to the caller or into the rescue list instead of
 * being dropped. Saving and deleting go through leerListaAlmacenada, and export and import share
 * separar and the same key table. The caller must store what is returned, the rescue part
 * included.
 */
#include "ventola/almacen.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "ventola/miembros.hpp"
#include "ventola/texto.hpp"

namespace ventola {

namespace {

constexpr std::size_t kTopeComun = 100;
constexpr std::size_t kTopeMovimientos = 1000;

// Both the cap and the backup depend on this table: guardarRegistro refuses a key that is not
// listed, and export and import walk the keys in this order.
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

// The profile takes slot 0 and the 13 lists follow, 14 keys in all. The rescue key is left out
// because export and import treat it separately.
constexpr auto kClavesRespaldo = [] {
  std::array<std::string_view, kListas.size() + 1> claves{kClaveEmisor};
  for (std::size_t i = 0; i < kListas.size(); ++i) claves[i + 1] = kListas[i].clave;
  return claves;
}();

// Stricter than reading from storage: a single element that is not an object refuses the whole
// list. An empty array passes.
bool formaValida(std::string_view clave, const Json& valor) {
  if (clave == kClaveEmisor) return valor.is_object();
  return valor.is_array() &&
         std::all_of(valor.begin(), valor.end(), [](const Json& r) { return r.is_object(); });
}

bool entradaRescate(const Json& e) {
  // Exactly the two members and nothing more; an additional one makes the entry invalid.
  if (!e.is_object() || e.size() != 2) return false;
  const auto clave = e.find("clave");
  const auto texto = e.find("texto");
  return clave != e.end() && clave->is_string() && texto != e.end() && texto->is_string();
}

bool rescateValido(const Json& valor) {
  return valor.is_array() && std::all_of(valor.begin(), valor.end(), entradaRescate);
}

// Texts reaching the rescue from the page are UTF-8 already; a native caller's
// stray bytes become U+FFFD so the rescue itself stays readable JSON.
std::string utf8Limpio(std::string_view texto) {
  std::string limpio;
  limpio.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const CaracterUtf8 c = leerUtf8(texto, i);
    if (c.valido) {
      limpio.append(texto.substr(i, c.largo));
    } else {
      escribirUtf8(limpio, c.punto);
    }
    i += c.largo;
  }
  return limpio;
}

Json entrada(std::string_view clave, std::string_view texto) {
  return Json{{"clave", std::string(clave)}, {"texto", utf8Limpio(texto)}};
}

void agregarSinRepetir(Json& rescate, Json e) {
  // Whole entries are compared, so importing the same backup twice adds nothing, while two
  // different texts under one key are both kept.
  if (std::find(rescate.begin(), rescate.end(), e) == rescate.end())
    rescate.push_back(std::move(e));
}

// An empty text counts as absent. The pointer refers to the string inside the map and is valid
// only while that entry stays there.
const std::string* almacenado(const Almacen& almacen, std::string_view clave) {
  const auto it = almacen.find(clave);
  if (it == almacen.end() || it->second.empty()) return nullptr;
  return &it->second;
}

// What of a stored backup key is not a value import would accept, as a rescue
// entry; the readable part, if any, goes to `legible`.
std::optional<Json> separar(std::string_view clave, const std::string& texto, Json* legible) {
  // The profile is a single object, so it is either readable or set aside whole; a list can yield
  // both parts at once.
  if (clave == kClaveEmisor) {
    std::optional<Json> perfil = leerJson(texto);
    if (perfil && perfil->is_object()) {
      if (legible) *legible = std::move(*perfil);
      return std::nullopt;
    }
    return entrada(clave, texto);
  }
  ListaLeida leida = leerListaAlmacenada(texto);
  if (leida.legible && legible) *legible = std::move(leida.registros);
  if (!leida.rescate) return std::nullopt;
  return entrada(clave, *leida.rescate);
}

// The positions of the records of `lista` whose id an earlier record has.
std::vector<std::size_t> repetidosDe(const Json& lista) {
  std::vector<std::size_t> repetidos;
  if (!lista.is_array()) return repetidos;
  std::set<std::string, std::less<>> vistos;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const Json* id = miembro(lista[i], "id");
    // Records without an id cannot clash, so several blank ones are not repeats. For the ids "7",
    // 7, "7", "" and "" only position 2 is returned.
    if (id == nullptr || idVacio(*id)) continue;
    // Compared as JSON, as mismoId compares them: "7" and 7 are two ids.
    if (!vistos.insert(escribirJson(*id)).second) repetidos.push_back(i);
  }
  return repetidos;
}

}  // namespace

bool idVacio(const Json& id) {
  // Only null and the empty text are blank; the number 0 is a usable id.
  return id.is_null() || (id.is_string() && id.get_ref<const std::string&>().empty());
}

bool mismoId(const Json& registro, const Json& id) {
  if (!registro.is_object()) return false;
  const auto it = registro.find("id");
  return it != registro.end() && *it == id;
}

std::span<const TopeLista> clavesListas() { return kListas; }

std::span<const std::string_view> clavesRespaldo() { return kClavesRespaldo; }

std::optional<std::size_t> topeLista(std::string_view clave) {
  for (const TopeLista& l : kListas) {
    if (l.clave == clave) return l.tope;
  }
  return std::nullopt;
}

ListaLeida leerListaAlmacenada(const std::optional<std::string>& almacenado) {
  ListaLeida leida;
  if (!almacenado || almacenado->empty()) return leida;
  std::optional<Json> valor = leerJson(*almacenado);
  // Text that does not parse, or is not an array, goes to the rescue whole, and legible tells the
  // caller that no list was found.
  if (!valor || !valor->is_array()) {
    leida.legible = false;
    leida.rescate = *almacenado;
    return leida;
  }
  Json otros = Json::array();
  // Objects stay as records and the rest is set aside, both in their original order: [{"id":1},5]
  // gives the record {"id":1} and the rescue text "[5]".
  for (auto& r : *valor) (r.is_object() ? leida.registros : otros).push_back(std::move(r));
  if (!otros.empty()) leida.rescate = escribirJson(otros);
  return leida;
}

Json cargarLista(const std::optional<std::string>& almacenado) {
  return leerListaAlmacenada(almacenado).registros;
}

std::optional<CambioLista> guardarRegistro(std::string_view clave,
                                           const std::optional<std::string>& almacenado,
                                           const Json& registro) {
  const auto tope = topeLista(clave);
  if (!tope || !registro.is_object()) return std::nullopt;
  ListaLeida leida = leerListaAlmacenada(almacenado);
  Json& lista = leida.registros;
  const auto id = registro.find("id");
  // A record with a known id replaces the old one and moves to the front. Without an id it is
  // simply added.
  if (id != registro.end() && !idVacio(*id)) {
    const auto previo =
        std::find_if(lista.begin(), lista.end(), [&](const Json& r) { return mismoId(r, *id); });
    if (previo != lista.end()) lista.erase(previo);
  }
  Json nueva = Json::array();
  nueva.push_back(registro);
  for (auto& r : lista) {
    // The newest record is already in, so the cap drops the oldest at the end: a full list of 100
    // loses its last record to a new id, but none when an id is replaced.
    if (nueva.size() == *tope) break;
    nueva.push_back(std::move(r));
  }
  return CambioLista{escribirJson(nueva), std::move(leida.rescate)};
}

std::optional<CambioLista> eliminarRegistro(const std::optional<std::string>& almacenado,
                                            const Json& id) {
  if (idVacio(id)) return std::nullopt;
  ListaLeida leida = leerListaAlmacenada(almacenado);
  // Refuses instead of rewriting, so unreadable text stays stored as it is; guardarRegistro
  // instead starts a new list and hands the old text back as rescue.
  if (!leida.legible) return std::nullopt;
  Json restantes = Json::array();
  for (auto& r : leida.registros) {
    if (!mismoId(r, id)) restantes.push_back(std::move(r));
  }
  return CambioLista{escribirJson(restantes), std::move(leida.rescate)};
}

Json leerRescate(const std::optional<std::string>& almacenado) {
  if (!almacenado || almacenado->empty()) return Json::array();
  std::optional<Json> valor = leerJson(*almacenado);
  if (valor && rescateValido(*valor)) return std::move(*valor);
  // A damaged rescue becomes an entry under its own key, so the next write keeps its text.
  return Json::array({entrada(kClaveRescate, *almacenado)});
}

std::string anotarRescate(const std::optional<std::string>& rescateAlmacenado,
                          std::string_view clave, std::string_view texto) {
  Json rescate = leerRescate(rescateAlmacenado);
  // Appends without looking for an equal entry, unlike export and import.
  rescate.push_back(entrada(clave, texto));
  return escribirJson(rescate);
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
  const std::string* guardado = almacenado(almacen, kClaveRescate);
  Json rescate = leerRescate(guardado ? std::optional<std::string>(*guardado) : std::nullopt);
  for (std::string_view clave : kClavesRespaldo) {
    const std::string* texto = almacenado(almacen, clave);
    if (!texto) continue;
    // Stays null when nothing could be read, and the key is then left out of the data. An empty
    // stored list is an array, not null, so it is exported.
    Json legible;
    if (std::optional<Json> aparte = separar(clave, *texto, &legible)) {
      agregarSinRepetir(rescate, std::move(*aparte));
    }
    if (!legible.is_null()) data[std::string(clave)] = std::move(legible);
  }
  if (!rescate.empty()) data[std::string(kClaveRescate)] = std::move(rescate);
  Json respaldo = Json::object();
  respaldo["app"] = "ventola";
  respaldo["data"] = std::move(data);
  return escribirJson(respaldo, 2);
}

// Accepts both the wrapped form and bare data; a null "data" falls back to the file itself. The
// result refers into archivo, which must outlive it.
const Json& datosRespaldo(const Json& archivo) {
  if (archivo.is_object()) {
    const auto data = archivo.find("data");
    if (data != archivo.end() && !data->is_null()) return *data;
  }
  return archivo;
}

// Tells how many new ids one list needs; importarRespaldo draws on a single supply for all lists,
// so a backup needs the sum.
std::size_t idsRepetidos(const Json& lista) { return repetidosDe(lista).size(); }

std::optional<std::vector<Escritura>> importarRespaldo(std::string_view texto,
                                                       const Almacen& actual,
                                                       std::span<const std::string> idsNuevos) {
  const std::optional<Json> leido = leerJson(texto);
  if (!leido) return std::nullopt;
  const Json* fuente = &datosRespaldo(*leido);
  // A bare array is accepted with nothing to write, which differs from the refusal given by
  // nullopt.
  if (fuente->is_array()) return std::vector<Escritura>{};
  if (!fuente->is_object()) return std::nullopt;

  const std::string* guardado = almacenado(actual, kClaveRescate);
  // Kept unchanged beside the working copy, to tell at the end whether the rescue needs writing.
  const Json rescatePrevio =
      leerRescate(guardado ? std::optional<std::string>(*guardado) : std::nullopt);
  Json rescate = rescatePrevio;
  if (const auto it = fuente->find(std::string(kClaveRescate)); it != fuente->end()) {
    if (!rescateValido(*it)) return std::nullopt;
    for (const Json& e : *it) agregarSinRepetir(rescate, e);
  }

  std::vector<Escritura> escrituras;
  for (std::string_view clave : kClavesRespaldo) {
    const auto it = fuente->find(std::string(clave));
    if (it == fuente->end()) continue;
    // Writes are only collected here, so a refusal at a later key discards the earlier ones and
    // nothing is half imported.
    if (!formaValida(clave, *it)) return std::nullopt;
    // A value the file replaces is kept aside when it is not all records.
    if (const std::string* previo = almacenado(actual, clave)) {
      if (std::optional<Json> aparte = separar(clave, *previo, nullptr)) {
        agregarSinRepetir(rescate, std::move(*aparte));
      }
    }
    const std::vector<std::size_t> repetidos = repetidosDe(*it);
    if (repetidos.empty()) {
      escrituras.push_back({std::string(clave), escribirJson(*it)});
      continue;
    }
    if (repetidos.size() > idsNuevos.size()) return std::nullopt;
    // In place, so the record keeps its members' order.
    Json lista = *it;
    // The first holder of an id keeps it and later ones get fresh ids. The positions found in the
    // file hold for the copy because no element is added or removed.
    for (std::size_t i : repetidos) {
      lista[i]["id"] = idsNuevos.front();
      idsNuevos = idsNuevos.subspan(1);
    }
    escrituras.push_back({std::string(clave), escribirJson(lista)});
  }
  if (rescate != rescatePrevio) {
    // Placed first so that, applied in order, the values set aside are stored before the keys they
    // came from are overwritten.
    escrituras.insert(escrituras.begin(), {std::string(kClaveRescate), escribirJson(rescate)});
  }
  return escrituras;
}

std::string nombreRespaldo(std::string_view fechaHoy) {
  return "ventola-respaldo-" + std::string(fechaHoy) + ".json";
}

}  // namespace ventola
