/** An overtime case as the screen holds and saves it; numbers may arrive as text. */
export interface EntradaHorasExtra {
  sueldo: number | string;
  suplementariasDiurnas: number | string;
  suplementariasNocturnas: number | string;
  extraordinarias: number | string;
}

export interface LineaHorasExtra {
  concepto: string;
  horas: number;
  /** Surcharge, percent. */
  recargo: number;
  valor: number;
}

export interface ResultadoHorasExtra {
  /** Rounded for display; the lines use the exact hour value. */
  valorHora: number;
  lineas: LineaHorasExtra[];
  total: number;
}

export interface ModuloHorasExtra {
  calcularHorasExtra(registro: object): ResultadoHorasExtra;
  /** "(2.5h, +50%)" */
  detalleHoras(linea: Pick<LineaHorasExtra, "horas" | "recargo">): string;
  /** The document's bytes, or null when generation failed (the reason goes to console.error). */
  pdfHorasExtra(
    resultado: ResultadoHorasExtra,
    sueldo: number | string,
    modo: string,
  ): Uint8Array | null;
  camposHorasExtra(): string[];
}
