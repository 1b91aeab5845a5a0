export type ModoIdentificacion = "cedula" | "ruc";

/** One explanation line: a check mark when `ok`, a cross when not. */
export interface LineaExplicacion {
  ok: boolean;
  texto: string;
}

export interface Validacion {
  valido: boolean;
  /** "Cédula válida", "RUC no válido", …; "" until the number is complete. */
  veredicto: string;
  explicacion: LineaExplicacion[];
  /** Province of the first digits; "" for none. */
  provincia: string;
  /** Class of the third digit; "" before it is typed. */
  tipo: string;
}

export interface ModuloValidador {
  limpiarNumero(texto: unknown, modo: unknown): string;
  validarIdentificacion(modo: unknown, numero: unknown): Validacion;
  digitoMod11(digitos: unknown, coeficientes: unknown): number | null;
}
