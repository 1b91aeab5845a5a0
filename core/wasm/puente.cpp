// The few steps of the boundary that must run as JavaScript: reading a value
// can run the caller's code (getters, toJSON, proxies) and can throw, and a
// JavaScript exception crossing the module would skip the destructors that
// release value handles. Each helper catches and answers null instead.

#include "puente.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "ventola/numeros.hpp"

// The bodies are JavaScript, which clang-format would break ("!==").
// clang-format off

// JSON.stringify's text, with every lone-surrogate escape it writes (it
// writes no other surrogate escapes) turned into U+FFFD; false when longer
// than `maximo`; null when it throws (cycles, BigInt, throwing getters) or
// gives nothing to read.
EM_JS(emscripten::EM_VAL, ventola_json_js,
      (emscripten::EM_VAL v, double maximo), {
        let texto;
        try {
          texto = JSON.stringify(Emval.toValue(v));
        } catch (e) {
          return Emval.toHandle(null);
        }
        if (typeof texto !== "string") return Emval.toHandle(null);
        if (texto.length > maximo) return Emval.toHandle(false);
        const barra = String.fromCharCode(92);
        if (texto.indexOf(barra + "ud") < 0) return Emval.toHandle(texto);
        const partes = [];
        let desde = 0;
        for (let i = 0; i < texto.length; i++) {
          if (texto.charCodeAt(i) !== 92) continue;
          if (texto.charAt(i + 1) === "u" && texto.charAt(i + 2) === "d") {
            partes.push(texto.slice(desde, i), String.fromCharCode(0xFFFD));
            desde = i + 6;
          }
          i++; /* the escaped character: an escaped backslash is passed whole */
        }
        partes.push(texto.slice(desde));
        return Emval.toHandle(partes.join(""));
      });

// objeto[nombre], or undefined when reading it throws.
EM_JS(emscripten::EM_VAL, ventola_miembro_js,
      (emscripten::EM_VAL o, const char* nombre), {
        try {
          const objeto = Emval.toValue(o);
          if (objeto === null || (typeof objeto !== "object" && typeof objeto !== "function")) {
            return Emval.toHandle(undefined);
          }
          return Emval.toHandle(objeto[UTF8ToString(nombre)]);
        } catch (e) {
          return Emval.toHandle(undefined);
        }
      });

// The crossings of cruce.hpp as plain imports: an embind call looks up the
// types of its arguments on every call, and a text passed as std::string is
// measured and copied character by character in JavaScript.

// Runs a Constructor's program (cruce.js).
EM_JS(emscripten::EM_VAL, ventola_cruce_construir,
      (const double* programa, double largo, const char* textos, emscripten::EM_VAL claves), {
        return Emval.toHandle(
            Module["cruceConstruir"](programa, largo, textos, Emval.toValue(claves)));
      });

// A text's length in UTF-16 units, or -1 for anything but a text.
EM_JS(double, ventola_largo_texto_js, (emscripten::EM_VAL v), {
        const t = Emval.toValue(v);
        return typeof t === "string" ? t.length : -1;
      });

// Writes a text as UTF-8 at `destino` (room for 3 bytes a unit); the bytes
// written. TextEncoder writes a lone surrogate as U+FFFD, where embind's own
// conversion would fold the next character into a bogus pair, and it is far
// faster on the long texts of a stored list.
EM_JS(double, ventola_utf8_js, (emscripten::EM_VAL v, char* destino, double capacidad), {
        const t = Emval.toValue(v);
        if (typeof t !== "string") return 0;
        return cruceCodificador.encodeInto(t, HEAPU8.subarray(destino, destino + capacidad))
            .written;
      });

// A UTF-8 text of the module as a JavaScript text, in one pass of the
// decoder: embind's std::string walks it byte by byte in JavaScript twice,
// the largest cost of handing a full list back.
EM_JS(emscripten::EM_VAL, ventola_texto_js, (const char* datos, double largo), {
        return Emval.toHandle(UTF8Decoder.decode(HEAPU8.subarray(datos, datos + largo)));
      });

// clang-format on

namespace ventola::wasm::detail {

val tomar(emscripten::EM_VAL handle) { return val::take_ownership(handle); }

val jsonJs(const val& v, double maximo) { return tomar(ventola_json_js(v.as_handle(), maximo)); }

val miembroJs(const val& objeto, const std::string& nombre) {
  return tomar(ventola_miembro_js(objeto.as_handle(), nombre.c_str()));
}

val construirJs(const double* programa, std::size_t largo, const char* textos, const val& claves) {
  return tomar(
      ventola_cruce_construir(programa, static_cast<double>(largo), textos, claves.as_handle()));
}

}  // namespace ventola::wasm::detail

namespace ventola::wasm {

std::optional<std::string> textoOpcional(const val& v, double maximo) {
  const double largo = ventola_largo_texto_js(v.as_handle());
  if (largo < 0) return std::nullopt;
  if (largo > maximo) throw EntradaDemasiadoGrande{};
  // A UTF-16 unit takes at most 3 bytes (a pair of them, 4).
  std::string s(static_cast<std::size_t>(largo) * 3, '\0');
  s.resize(static_cast<std::size_t>(
      ventola_utf8_js(v.as_handle(), s.data(), static_cast<double>(s.size()))));
  return s;
}

val textoJs(std::string_view utf8) {
  return detail::tomar(ventola_texto_js(utf8.data(), static_cast<double>(utf8.size())));
}

}  // namespace ventola::wasm

namespace {

emscripten::val limitesEntrada() {
  using namespace ventola::wasm;
  return protegido(
      [] {
        return aJs(ventola::Json{{"texto", kLargoMaximoTexto},
                                 {"lista", kLargoMaximoLista},
                                 {"respaldo", kLargoMaximoRespaldo},
                                 {"monto", ventola::kMontoMaximo}});
      },
      objetoVacio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(puente) { emscripten::function("limitesEntrada", &limitesEntrada); }
