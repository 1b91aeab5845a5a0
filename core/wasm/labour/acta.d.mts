import type { ResultadoLiquidacion } from "./liquidacion.mjs";
import type { TasasLegales } from "./tasas.mjs";

/** A settlement record as the screen holds and saves it. */
export interface EntradaActa {
  empleador: string;
  rucEmpleador: string;
  trabajador: string;
  cedula: string;
  cargo: string;
  ciudad: string;
  /** "YYYY-MM-DD", the record's date. */
  fecha: string;
  sueldo: number | string;
  fechaIngreso: string;
  fechaSalida: string;
  motivo: string;
  region: string;
  periodoPrueba: boolean;
  decimosMensualizados: boolean;
  fondosMensualizados: boolean;
  diasVacacionesGozados: number | string;
  /** PNG data URL or ''. */
  firmaEmpleador: string;
  firmaTrabajador: string;
}

/** What the preview shows, computed in one call. */
export interface VistaActa {
  /** The engine's result, or the empty one until pay and dates are valid. */
  liquidacion: ResultadoLiquidacion;
  /** Worker, pay and both dates with the exit after the entry. */
  lista: boolean;
  /** "Quito, 8 de julio de 2026" */
  lugarFecha: string;
  /** "Periodo: … (3a 3m 15d). Motivo: despido intempestivo." */
  periodo: string;
  declaracion: string;
}

export interface ModuloActa {
  liquidacionActa(
    registro: object,
    tasas: Partial<TasasLegales> | undefined,
  ): ResultadoLiquidacion;
  vistaActa(registro: object): VistaActa;
  textoActa(registro: object): string;
  /** The record's bytes, or null when generation failed (the reason goes to console.error). */
  pdfActa(
    registro: object,
    tasas: Partial<TasasLegales> | undefined,
    modo: string,
  ): Uint8Array | null;
  camposActa(): string[];
}
