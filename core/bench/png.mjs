// PNG data URLs as the screens hand them over, made here so the benchmarks
// need no image files.

import { deflateSync } from "node:zlib";

const tablaCrc = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = tablaCrc[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function trozo(tipo, datos) {
  const cuerpo = Buffer.concat([Buffer.from(tipo, "latin1"), datos]);
  const largo = Buffer.alloc(4);
  largo.writeUInt32BE(datos.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(cuerpo));
  return Buffer.concat([largo, cuerpo, crc]);
}

// Bytes per pixel and PNG colour type of each layout.
const formatos = { rgba: [4, 6], rgb: [3, 2] };

/**
 * A data URL of an 8-bit PNG, `pintar(x, y)` giving [r, g, b, a] (alpha
 * dropped for "rgb"). Rows are filtered with Sub, as most encoders choose
 * for drawings, so a reader must undo real filters.
 */
export function png(ancho, alto, pintar, formato = "rgba") {
  const [bpp, tipo] = formatos[formato];
  const fila = ancho * bpp + 1;
  const crudo = Buffer.alloc(fila * alto);
  for (let y = 0; y < alto; y++) {
    crudo[y * fila] = 1; // Sub
    const previo = new Array(bpp).fill(0);
    for (let x = 0; x < ancho; x++) {
      const pixel = pintar(x, y).slice(0, bpp);
      for (let k = 0; k < bpp; k++) {
        crudo[y * fila + 1 + x * bpp + k] = (pixel[k] - previo[k]) & 0xff;
        previo[k] = pixel[k];
      }
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(ancho, 0);
  ihdr.writeUInt32BE(alto, 4);
  ihdr.set([8, tipo, 0, 0, 0], 8);
  const archivo = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    trozo("IHDR", ihdr),
    trozo("IDAT", deflateSync(crudo)),
    trozo("IEND", Buffer.alloc(0)),
  ]);
  return `data:image/png;base64,${archivo.toString("base64")}`;
}

/** A 300 × 100 logo with stripes in two colours; `tono` varies the first one. */
export function logo(tono = 0, formato = "rgba") {
  return png(300, 100, (x, y) => ((x + y) % 40 < 20 ? [12, 35, 64 + tono, 255] : [180, 83, 9, 255]), formato);
}

/** A 320 × 120 pad signature: a dark stroke on transparency; `fase` shifts it. */
export function firma(fase = 0) {
  return png(320, 120, (x, y) =>
    Math.abs(y - 60 - 30 * Math.sin((x + fase) / 25)) < 1.5 ? [28, 25, 23, 255] : [0, 0, 0, 0],
  );
}
