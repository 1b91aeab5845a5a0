// The JavaScript half of the cash book's crossings (caja.cpp), linked into the
// module after its own code. A full book is a thousand records: they cross in
// one text, not member by member.

// These exports read a list through their own guarded route (each record's
// four members, read inside try/catch, texts through TextEncoder), and
// movimientosDelMes hands back the caller's own objects, which the screen
// relies on to redraw only the rows that changed: the loader passes their
// arguments as they are, where a copy would cost a whole book per call.
Module["exportacionesSinCopia"] = ["movimientosDelMes", "calcularTotales", "csvCaja", "pdfCaja"];

// Each piece ends in NUL NUL; a NUL inside a text is NUL 1.
function cajaTexto(t) {
  return (t.includes("\0") ? t.split("\0").join("\0\x01") : t) + "\0\0";
}

// A member as String() writes it, as the core reads texts through JSON: a
// number that is not finite, null, a list or an object read as nothing.
function cajaMiembroTexto(v) {
  if (typeof v === "string") return cajaTexto(v);
  if ((typeof v === "number" && isFinite(v)) || typeof v === "boolean") return String(v) + "\0\0";
  return "\0\0";
}

// "n" for a finite number, which goes into `montos` (numbers cross as
// numbers: reading their text back costs more than the rest of the list),
// "s" and a text, or "x".
function cajaMiembroMonto(v, montos) {
  if (typeof v === "number" && isFinite(v)) {
    montos.push(v);
    return "n\0\0";
  }
  if (typeof v === "string") return cajaTexto("s" + v);
  return "x\0\0";
}

// Past this many UTF-16 units a list is refused, as any text past the limit.
const cajaLargoMaximo = 10 * 1024 * 1024;

// The records of the last list read, in the order their pieces were written,
// and its amounts that are numbers, in order.
let cajaRegistros = [];
Module["cajaMontos"] = new Float64Array(0);

/**
 * The members of each object of `lista` that `campos` names (1 tipo, 2 fecha,
 * 4 concepto, 8 monto), in that order: a computation reads only what it
 * uses. "" for anything that is not a list, or that JSON.stringify would
 * refuse (a getter that throws, a proxy); false past the size limit.
 */
Module["cajaPiezas"] = function (lista, campos) {
  cajaRegistros = [];
  Module["cajaMontos"] = new Float64Array(0);
  try {
    if (!Array.isArray(lista)) return "";
    const registros = [];
    const montos = [];
    let s = "";
    for (const e of lista) {
      if (e === null || typeof e !== "object" || Array.isArray(e)) continue;
      if (campos & 1) s += cajaMiembroTexto(e["tipo"]);
      if (campos & 2) s += cajaMiembroTexto(e["fecha"]);
      if (campos & 4) s += cajaMiembroTexto(e["concepto"]);
      if (campos & 8) s += cajaMiembroMonto(e["monto"], montos);
      if (s.length > cajaLargoMaximo) return false;
      registros.push(e);
    }
    cajaRegistros = registros;
    Module["cajaMontos"] = Float64Array.from(montos);
    return s;
  } catch (error) {
    return "";
  }
};

/** The records of the last list read at `indices` (an Int32Array), in that order. */
Module["cajaElegir"] = function (indices) {
  const elegidos = new Array(indices.length);
  for (let i = 0; i < indices.length; i++) elegidos[i] = cajaRegistros[indices[i]];
  cajaRegistros = [];
  return elegidos;
};
