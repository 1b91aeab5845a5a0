#pragma once
// The store as the page hands it over: {clave: texto} for the keys it read.

#include "../puente.hpp"
#include "ventola/almacen.hpp"

namespace ventola::wasm {

/// The stored texts of the backup keys and the rescue; other members and
/// values that are not texts are not part of the store.
inline Almacen almacenDesdeJs(const val& almacen) {
  Almacen contenido;
  auto tomar = [&](std::string_view clave) {
    if (auto t = textoOpcional(miembro(almacen, std::string(clave))))
      contenido.emplace(std::string(clave), std::move(*t));
  };
  for (auto clave : clavesRespaldo()) tomar(clave);
  tomar(kClaveRescate);
  return contenido;
}

/// A list change as the page writes it: {texto, rescate}, or null for nothing to write.
inline val cambioAJs(const std::optional<CambioLista>& cambio) {
  if (!cambio) return val::null();
  val salida = val::object();
  salida.set("texto", textoJs(cambio->texto));
  salida.set("rescate", textoONulo(cambio->rescate));
  return salida;
}

}  // namespace ventola::wasm
