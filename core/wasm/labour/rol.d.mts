import type { TasasLegales } from "./tasas.mjs";

/** A payroll as the screen holds and saves it; amounts may arrive as text. */
export interface EntradaRol {
  empresa: string;
  empleado: string;
  cargo: string;
  /** Free text: "Julio 2026". */
  periodo: string;
  sueldo: number | string;
  /** Overtime pay of the month, an amount in USD. */
  horasExtra: number | string;
  otrosIngresos: number | string;
  anticipos: number | string;
  otrosDescuentos: number | string;
  /** The employee receives the reserve fund. */
  fondosReserva: boolean;
}

/** One line of the statement, rounded to cents. */
export interface LineaRol {
  concepto: string;
  valor: number;
}

export interface ResultadoRol {
  ingresos: LineaRol[];
  totalIngresos: number;
  deducciones: LineaRol[];
  totalDeducciones: number;
  /** May be negative. */
  neto: number;
  /** The employer's cost, for information: not part of `neto`. */
  provisiones: LineaRol[];
}

export interface ModuloRol {
  calcularRol(
    registro: object,
    tasas: Partial<TasasLegales> | undefined,
  ): ResultadoRol;
  /** An employee's name and a pay above 0. */
  rolListo(registro: object): boolean;
  /** "Julio 2026"; '' for a month outside 1–12. */
  periodoDeMes(mes: number, anio: number): string;
  /** The statement's bytes, or null when generation failed (the reason goes to console.error). */
  pdfRol(
    registro: object,
    resultado: ResultadoRol,
    modo: string,
  ): Uint8Array | null;
  camposRol(): string[];
}
