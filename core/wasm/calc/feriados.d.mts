/** A public holiday: `date` is "YYYY-MM-DD". */
export interface Feriado {
  date: string;
  nombre: string;
}

/** The home screen's notice of the next holiday. */
export interface AvisoFeriado {
  nombre: string;
  /** "1 de mayo" */
  fecha: string;
  /** Whole days from today; 0 is today. */
  dias: number;
  /** "(es hoy)", "(en 1 día)", "(en 10 días)" */
  cuando: string;
}

export interface ModuloFeriados {
  leerFeriadosNager(respuesta: unknown): Feriado[];
  leerFeriadosWeb(respuesta: unknown): Feriado[];
  proximoFeriado(feriados: Feriado[], desde: string): Feriado | null;
  avisoFeriado(feriado: Feriado, hoy: string): AvisoFeriado | null;
}
