import type { TasasLegales } from "../labour/tasas.mjs";
import type { CambioLista } from "./almacen.mjs";

/** One saved record as the history lists it. */
export interface EntradaHistorial {
  /** The record's `id`; "" when it has none (it cannot be deleted or opened for edit). */
  id: string;
  /** Its position in the stored list, for putting it back. */
  indice: number;
  primera: string;
  segunda: string;
  /** The amount on the right, null for the kinds without one. */
  monto: number | null;
  /** The pay of the "Sueldo" lines: the screen writes it after that line in its money format. */
  dinero: { linea: "primera" | "segunda"; valor: number } | null;
}

/** One kind of saved document with its records, newest first. */
export interface SeccionHistorial {
  clave: string;
  titulo: string;
  /** The tool that saves this kind: "/proforma". */
  ruta: string;
  /** The file name its tool's "Descargar PDF" uses: "proforma-ventola.pdf". */
  archivo: string;
  entradas: EntradaHistorial[];
}

/** A key a backup file would replace, with its records now and in the file. */
export interface CambioRespaldo {
  clave: string;
  titulo: string;
  ahora: number;
  enArchivo: number;
  /** Records of the file that repeat an id in their list: each gets a fresh one. */
  idsNuevos: number;
}

export type ModoHistorial = "descargar" | "compartir" | "imprimir";

export interface ModuloHistorial {
  /** The list keys of the twelve kinds, in the history's order. */
  clavesHistorial(): string[];
  seccionesHistorial(
    almacen: Record<string, string | null>,
    tabla?: Partial<TasasLegales>,
  ): SeccionHistorial[];
  pdfHistorial(
    clave: string,
    registro: object,
    tabla?: Partial<TasasLegales>,
    modo?: ModoHistorial,
  ): Uint8Array | null;
  reponerRegistro(
    clave: string,
    almacenado: string | null,
    registro: object,
    indice: number,
  ): CambioLista | null;
  resumenRespaldo(
    texto: string,
    almacen: Record<string, string | null>,
  ): CambioRespaldo[] | null;
}
