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

/// Where stored values that could not be read are kept instead of being
/// overwritten: a JSON array of {"clave", "texto"} entries, oldest first,
/// carried by the backup file under its own name.
inline constexpr std::string_view kClaveRescate = "ventola:rescate";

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

/// An id counts when it is present and not "" (nor null).
bool idVacio(const Json& id);

/// Whether `registro` is an object whose `id` equals `id`.
bool mismoId(const Json& registro, const Json& id);

/// The records of a stored list, newest first. A missing value, one that is
/// not JSON or not an array, reads as an empty list; entries that are not
/// objects are not records and are left out.
Json cargarLista(const std::optional<std::string>& almacenado);

/// A stored list read for rewriting: its records, and what of the stored text
/// is not a record and must be kept aside before the list is rewritten (the
/// whole text when it is unreadable, the JSON array of the odd entries when
/// only some are not objects). No rescue for a missing or empty value.
struct ListaLeida {
  Json registros = Json::array();
  std::optional<std::string> rescate;
  bool legible = true;  // false: the whole stored text is the rescue
};
ListaLeida leerListaAlmacenada(const std::optional<std::string>& almacenado);

/// What a save or delete writes: the list's new text, and the text to keep
/// under kClaveRescate first (see anotarRescate) when the stored value was
/// not all records. A list is never rewritten over a value it could not read.
struct CambioLista {
  std::string texto;
  std::optional<std::string> rescate;
  bool operator==(const CambioLista&) const = default;
};

/// Saving `registro` (an object) under `clave`: a record with the same
/// non-empty `id` is replaced, the record goes first and the list is cut to
/// the key's cap. An unreadable stored value starts a new list beside its
/// rescue. nullopt (store nothing) when `clave` holds no record list or
/// `registro` is not an object.
std::optional<CambioLista> guardarRegistro(std::string_view clave,
                                           const std::optional<std::string>& almacenado,
                                           const Json& registro);

/// Deleting the records whose `id` equals `id` (written even when none
/// matched). nullopt (store nothing) when `id` is empty or missing, and when
/// the stored value is unreadable: nothing in it was ever shown to delete.
std::optional<CambioLista> eliminarRegistro(const std::optional<std::string>& almacenado,
                                            const Json& id);

/// The entries kept under kClaveRescate. A value that is itself unreadable
/// becomes one entry, so even an altered rescue is never lost.
Json leerRescate(const std::optional<std::string>& almacenado);

/// The rescue text after keeping `texto`, which was stored under `clave`.
std::string anotarRescate(const std::optional<std::string>& rescateAlmacenado,
                          std::string_view clave, std::string_view texto);

/// The stored issuer profile, or nullopt when missing or not a JSON object.
std::optional<Json> leerEmisor(const std::optional<std::string>& almacenado);

/// The text to store for a profile object; nullopt for anything else.
std::optional<std::string> textoEmisor(const Json& perfil);

/// Stored texts by key, for the keys that are present.
using Almacen = std::map<std::string, std::string, std::less<>>;

/// The backup file for the store's contents: {"app": "ventola", "data": {...}},
/// two-space indented as JSON.stringify(x, null, 2) writes it. Missing and
/// empty keys are left out. Only what import accepts is written: the records
/// of each list, the profile when it is an object, and under kClaveRescate the
/// stored rescue plus every stored text (or odd entries) that is not that.
std::string exportarRespaldo(const Almacen& almacen);

struct Escritura {
  std::string clave;
  std::string texto;
  bool operator==(const Escritura&) const = default;
};

/// The keys a backup file carries: its `data` member, or the value itself
/// when it has none (or it is null), since a bare object of keys is accepted.
const Json& datosRespaldo(const Json& archivo);

/// How many records of `lista` repeat an id (not empty) that an earlier record
/// of the list has: each needs a fresh id, or one record would stand for two.
/// idsRepetidos([{"id":"a"},{"id":"a"},{"id":"b"},{"id":"a"},{}]) == 2
std::size_t idsRepetidos(const Json& lista);

/// What importing `texto` writes, in backup order, or nullopt when the file is
/// refused and nothing may change: not JSON, not an object, or a backup key
/// whose value has the wrong shape (a record list that is not an array of
/// objects, a profile that is not an object, a rescue that is not an array of
/// {"clave", "texto"} texts). Both a backup file and a bare object of keys are
/// accepted; a `data` member that is null counts as absent. `actual` is the
/// store as it is: a value the file replaces that is not all records is kept
/// in the rescue first, and the file's rescue entries join those stored.
/// A record that repeats an id earlier in its list takes the next of
/// `idsNuevos` in place (the first keeps its own); the file is refused when
/// they run out. The caller makes them (idsRepetidos tells how many), since
/// the core has no random source.
std::optional<std::vector<Escritura>> importarRespaldo(std::string_view texto,
                                                       const Almacen& actual = {},
                                                       std::span<const std::string> idsNuevos = {});

/// "ventola-respaldo-{fecha}.json" for today's date "YYYY-MM-DD".
std::string nombreRespaldo(std::string_view fechaHoy);

}  // namespace ventola
