#pragma once
// The rules of the Local store over stored texts: record lists with caps,
// the issuer profile, and the backup file. The interface does the reading and
// writing of localStorage; these functions only say what to write.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ventola/json.hpp"

namespace ventola {

inline constexpr std::string_view kClaveEmisor = "ventola:emisor";

/// A record list of the store and how many records it keeps.
struct TopeLista {
  std::string_view clave;
  std::size_t tope;
};

/// The thirteen record lists with their caps, in backup order: one row per
/// tool that saves records, the only place a list key is written.
std::span<const TopeLista> clavesListas();

/// The fourteen keys a backup carries, in the backup order: the issuer
/// profile, then the record lists.
std::span<const std::string_view> clavesRespaldo();

/// The cap of a record list key: 1000 for "ventola:movimientos", 100 for the
/// other lists, nullopt for a key that holds no record list.
std::optional<std::size_t> topeLista(std::string_view clave);

/// The records of a stored list, newest first. A missing value, one that is
/// not JSON or not an array, reads as an empty list.
Json cargarLista(const std::optional<std::string>& almacenado);

/// The text to store after saving `registro` (an object) under `clave`: a
/// record with the same non-empty `id` is replaced, the record goes first and
/// the list is cut to the key's cap. An unreadable stored value starts a new
/// list. nullopt (store nothing) when `clave` holds no record list or
/// `registro` is not an object.
std::optional<std::string> guardarRegistro(std::string_view clave,
                                           const std::optional<std::string>& almacenado,
                                           const Json& registro);

/// The text to store after deleting the records whose `id` equals `id`
/// (written even when none matched); nullopt when `id` is empty or missing.
std::optional<std::string> eliminarRegistro(const std::optional<std::string>& almacenado,
                                            const Json& id);

/// The stored issuer profile, or nullopt when missing or not a JSON object.
std::optional<Json> leerEmisor(const std::optional<std::string>& almacenado);

/// The text to store for a profile object; nullopt for anything else.
std::optional<std::string> textoEmisor(const Json& perfil);

/// Stored texts by key, for the keys that are present.
using Almacen = std::map<std::string, std::string, std::less<>>;

/// The backup file for the store's contents: {"app": "ventola", "data": {...}},
/// two-space indented as JSON.stringify(x, null, 2) writes it. Keys missing,
/// empty or unreadable are left out.
std::string exportarRespaldo(const Almacen& almacen);

struct Escritura {
  std::string clave;
  std::string texto;
  bool operator==(const Escritura&) const = default;
};

/// What importing `texto` writes, in backup order, or nullopt when the file is
/// refused and nothing may change: not JSON, not an object, or a backup key
/// whose value has the wrong shape (a record list that is not an array of
/// objects, a profile that is not an object). Both a backup file and a bare
/// object of keys are accepted; a `data` member that is null counts as absent.
std::optional<std::vector<Escritura>> importarRespaldo(std::string_view texto);

/// "ventola-respaldo-{fecha}.json" for today's date "YYYY-MM-DD".
std::string nombreRespaldo(std::string_view fechaHoy);

}  // namespace ventola
