// The JavaScript half of the calendar's crossings into the module
// (calendario.cpp), linked into the module after its own code. Each crossing
// costs more than the calendar's computation: a list crosses in one step
// (results come out through cruce.js).

// Pieces of a list, each written by cruceTexto (cruce.js).

// "n" and a finite number as String() writes it, "s" and a text, or "x" for
// anything else: what JSON would give as null or as a value the core reads
// as nothing.
function calendarioEscalar(v) {
  if (typeof v === "number" && isFinite(v)) return "n" + String(v) + "\0\0";
  if (typeof v === "string") return cruceTexto("s" + v);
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
    return cruceTexto(fecha) + cruceTexto(typeof nombre === "string" ? nombre : "");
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
    s += typeof nombre === "string" ? cruceTexto("s" + nombre) : "x\0\0";
    s += typeof icono === "string" ? cruceTexto("s" + icono) : "x\0\0";
    return s;
  });
};
