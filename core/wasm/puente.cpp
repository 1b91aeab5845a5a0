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

// A text whose lone surrogates read as U+FFFD (embind would otherwise fold the
// next character into a bogus pair); false when longer than `maximo`; null
// when not a text.
EM_JS(emscripten::EM_VAL, ventola_texto_js,
      (emscripten::EM_VAL v, double maximo), {
        const x = Emval.toValue(v);
        if (typeof x !== "string") return Emval.toHandle(null);
        if (x.length > maximo) return Emval.toHandle(false);
        if (typeof x.toWellFormed === "function") return Emval.toHandle(x.toWellFormed());
        const partes = [];
        let desde = 0;
        for (let i = 0; i < x.length; i++) {
          const c = x.charCodeAt(i);
          if (c < 0xD800 || c > 0xDFFF) continue;
          const d = i + 1 < x.length ? x.charCodeAt(i + 1) : 0;
          if (c <= 0xDBFF && d >= 0xDC00 && d <= 0xDFFF) {
            i++;
            continue;
          }
          partes.push(x.slice(desde, i), String.fromCharCode(0xFFFD));
          desde = i + 1;
        }
        partes.push(x.slice(desde));
        return Emval.toHandle(partes.join(""));
      });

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

// clang-format on

namespace ventola::wasm::detail {

val tomar(emscripten::EM_VAL handle) { return val::take_ownership(handle); }

val textoJs(const val& v, double maximo) { return tomar(ventola_texto_js(v.as_handle(), maximo)); }

val jsonJs(const val& v, double maximo) { return tomar(ventola_json_js(v.as_handle(), maximo)); }

val miembroJs(const val& objeto, const std::string& nombre) {
  return tomar(ventola_miembro_js(objeto.as_handle(), nombre.c_str()));
}

}  // namespace ventola::wasm::detail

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
