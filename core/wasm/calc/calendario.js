// The JavaScript half of the calendar's crossings (calendario.cpp), linked
// into the module after its own code, so HEAP32, HEAPU8 and UTF8Decoder are
// the module's. Each crossing into or out of the module costs more than the
// calendar's computation: a list crosses in one step each way.

// Pieces of a list, each ending in NUL NUL; a NUL inside a text is NUL 1.
function calendarioTexto(t) {
  return (t.includes("\0") ? t.split("\0").join("\0\x01") : t) + "\0\0";
}

// "n" and a finite number as String() writes it, "s" and a text, or "x" for
// anything else: what JSON would give as null or as a value the core reads
// as nothing.
function calendarioEscalar(v) {
  if (typeof v === "number" && isFinite(v)) return "n" + String(v) + "\0\0";
  if (typeof v === "string") return calendarioTexto("s" + v);
  return "x\0\0";
}

// A list element the way JSON.stringify keeps an object: not null, not a list.
function calendarioEsRegistro(e) {
  return e !== null && typeof e === "object" && !Array.isArray(e);
}

// Past this many UTF-16 units a list is not a calendar's: read as none.
const calendarioLargoMaximo = 10 * 1024 * 1024;

// A list JSON.stringify would refuse (a getter that throws, a proxy) reads as
// none, as through JSON: an exception must not cross into the module, whose
// destructors it would skip.
function calendarioPiezas(lista, pieza) {
  try {
    let s = "";
    if (!Array.isArray(lista)) return s;
    for (const e of lista) {
      if (!calendarioEsRegistro(e)) continue;
      s += pieza(e);
      if (s.length > calendarioLargoMaximo) return "";
    }
    return s;
  } catch (error) {
    return "";
  }
}

/** Holiday records {date, nombre}: date and name of each one with a text date. */
Module["calendarioPiezasRegistros"] = function (lista) {
  return calendarioPiezas(lista, (e) => {
    const fecha = e["date"];
    if (typeof fecha !== "string") return "";
    const nombre = e["nombre"];
    return calendarioTexto(fecha) + calendarioTexto(typeof nombre === "string" ? nombre : "");
  });
};

/** Holiday groups {mes, dias, nombre, icono}: mes, the count of dias and each, nombre, icono. */
Module["calendarioPiezasGrupos"] = function (lista) {
  return calendarioPiezas(lista, (e) => {
    let s = "";
    s += calendarioEscalar(e["mes"]);
    const dias = e["dias"];
    if (Array.isArray(dias)) {
      s += dias.length + "\0\0";
      for (let i = 0; i < dias.length; i++) s += calendarioEscalar(dias[i]);
    } else {
      s += "0\0\0";
    }
    const nombre = e["nombre"];
    const icono = e["icono"];
    s += typeof nombre === "string" ? calendarioTexto("s" + nombre) : "x\0\0";
    s += typeof icono === "string" ? calendarioTexto("s" + icono) : "x\0\0";
    return s;
  });
};

// Member names, in the order of calendario.cpp's Clave.
const calendarioClaves = ["mes", "dias", "nombre", "icono", "celdas", "mapa", "feriados",
  "grupos", "aviso", "inicio", "dia", "fin", "titulo", "cuando"];

/**
 * Runs a program written by calendario.cpp's Constructor at `programa` (32-bit
 * words): 0 object, 1 list, 2 end, 3 n a number, 4 n a text of the next n
 * bytes at `textos`, 5 null, 6 k the next member's name from the table, 7 n
 * the next member named by the number n.
 */
Module["calendarioConstruir"] = function (programa, largo, textos) {
  let t = textos;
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
  const pila = [];
  let clave = null;
  let raiz = null;
  const poner = (v) => {
    const arriba = pila[pila.length - 1];
    if (arriba === undefined) raiz = v;
    else if (Array.isArray(arriba)) arriba.push(v);
    else arriba[clave] = v;
  };
  const p = programa >> 2;
  for (let i = 0; i < largo; ) {
    const codigo = HEAP32[p + i++];
    if (codigo === 0) {
      const o = {};
      poner(o);
      pila.push(o);
    } else if (codigo === 1) {
      const a = [];
      poner(a);
      pila.push(a);
    } else if (codigo === 2) pila.pop();
    else if (codigo === 3) poner(HEAP32[p + i++]);
    else if (codigo === 4) poner(leerTexto(HEAP32[p + i++]));
    else if (codigo === 5) poner(null);
    else if (codigo === 6) clave = calendarioClaves[HEAP32[p + i++]];
    else if (codigo === 7) clave = HEAP32[p + i++];
  }
  return raiz;
};
