// The JavaScript half of cruce.hpp, linked into the module after its own
// code, so HEAPF64, HEAPU8 and UTF8Decoder are the module's.

// --- In: pieces, each ending in NUL NUL; a NUL inside a text is NUL 1.

// Lone surrogates as U+FFFD, as the boundary reads every text: embind
// would fold the next character into a bogus pair.
function cruceBienFormado(t) {
  if (typeof t.toWellFormed === "function") return t.toWellFormed();
  let r = "";
  let desde = 0;
  for (let i = 0; i < t.length; i++) {
    const c = t.charCodeAt(i);
    if (c < 0xd800 || c > 0xdfff) continue;
    const d = i + 1 < t.length ? t.charCodeAt(i + 1) : 0;
    if (c <= 0xdbff && d >= 0xdc00 && d <= 0xdfff) {
      i++;
      continue;
    }
    r += t.slice(desde, i) + "\ufffd";
    desde = i + 1;
  }
  return r + t.slice(desde);
}

// The pieces go into the module as UTF-8 through this (cruce.hpp).
const cruceCodificador = new TextEncoder();

// A text piece, its NULs escaped.
function cruceTexto(t) {
  const bien = cruceBienFormado(t);
  return (bien.includes("\0") ? bien.split("\0").join("\0\x01") : bien) + "\0\0";
}

/**
 * The members of `objeto` that `nombres` names, in order (a list of names
 * reads a member of a member): "n" and a number other than NaN (an infinite one too, so a
 * pay past any amount is refused rather than read as none), "s" and a text, "t"
 * or "f" for yes and no, "x" for anything else (what JSON would give as
 * null or the core reads as nothing), "u" when absent or when reading it
 * throws (a getter, a proxy: an exception must not cross into the module,
 * whose destructors it would skip). False when longer than `maximo`.
 */
Module["cruceMiembros"] = function (objeto, nombres, maximo) {
  let s = "";
  for (let i = 0; i < nombres.length; i++) {
    const ruta = nombres[i];
    let v = objeto;
    try {
      if (typeof ruta === "string") {
        v = v === null || v === undefined ? undefined : v[ruta];
      } else {
        // Every step but the last must be an object, as a nested record is.
        for (let k = 0; k < ruta.length; k++) {
          const paso = k === 0 || (typeof v === "object" && v !== null);
          v = paso && v !== null && v !== undefined ? v[ruta[k]] : undefined;
        }
      }
    } catch (error) {
      v = undefined;
    }
    if (v === undefined) s += "u\0\0";
    else if (typeof v === "number") s += Number.isNaN(v) ? "x\0\0" : "n" + String(v) + "\0\0";
    else if (typeof v === "string") s += cruceTexto("s" + v);
    else if (typeof v === "boolean") s += v ? "t\0\0" : "f\0\0";
    else s += "x\0\0";
    if (s.length > maximo) return false;
  }
  return s;
};

// --- Out

/**
 * Runs a program written by cruce.hpp's Constructor: `largo` numbers at
 * `programa`, the texts' UTF-8 bytes one after another at `textos`, member
 * names from the array `claves`. Codes: 0 object, 1 list, 2 end, 3 x a
 * number, 4 n a text of the next n bytes, 5 null, 6 k the next member's name
 * claves[k], 7 n the next member named n, 8 true, 9 false.
 */
Module["cruceConstruir"] = function (programa, largo, textos, claves) {
  let t = textos;
  // Short ASCII texts (most names and labels) are read byte by byte: a
  // TextDecoder call costs more than that.
  const leerTexto = (n) => {
    let ascii = n < 64;
    for (let k = 0; ascii && k < n; k++) ascii = HEAPU8[t + k] < 128 && HEAPU8[t + k] > 0;
    let r = "";
    if (ascii) {
      for (let k = 0; k < n; k++) r += String.fromCharCode(HEAPU8[t + k]);
    } else {
      r = UTF8Decoder.decode(HEAPU8.subarray(t, t + n));
    }
    t += n;
    return r;
  };
  // The open objects and lists; `arriba` is the innermost, `enLista` says
  // which kind it is.
  const pila = [];
  let arriba = undefined;
  let enLista = false;
  let clave = null;
  let raiz = null;
  const poner = (v) => {
    if (arriba === undefined) raiz = v;
    else if (enLista) arriba.push(v);
    else arriba[clave] = v;
  };
  const abrir = (v, lista) => {
    poner(v);
    pila.push(arriba);
    arriba = v;
    enLista = lista;
  };
  const p = programa >> 3;
  for (let i = 0; i < largo; ) {
    switch (HEAPF64[p + i++]) {
      case 0:
        abrir({}, false);
        break;
      case 1:
        abrir([], true);
        break;
      case 2:
        arriba = pila.pop();
        enLista = Array.isArray(arriba);
        break;
      case 3:
        poner(HEAPF64[p + i++]);
        break;
      case 4:
        poner(leerTexto(HEAPF64[p + i++]));
        break;
      case 5:
        poner(null);
        break;
      case 6:
        clave = claves[HEAPF64[p + i++]];
        break;
      case 7:
        clave = HEAPF64[p + i++];
        break;
      case 8:
        poner(true);
        break;
      case 9:
        poner(false);
        break;
    }
  }
  return raiz;
};
