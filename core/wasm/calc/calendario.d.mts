/** The due-day sentence in three pieces; `dia` ("día 10") is drawn in bold. */
export interface TextoVencimiento {
  inicio: string;
  dia: string;
  fin: string;
}

/** A yearly obligation; `icono` is a Lucide icon name. */
export interface Obligacion {
  titulo: string;
  cuando: string;
  icono: string;
}

/** The holidays of one name in one month. */
export interface GrupoFeriados {
  /** 0 = January … 11 = December. */
  mes: number;
  /** In arrival order. */
  dias: number[];
  nombre: string;
  /** A Lucide icon name. */
  icono: string;
}

/** A month calendar with its holidays. */
export interface VistaMes {
  mes: number;
  nombre: string;
  /** Days of the grid from Monday; null for a blank before the 1st. */
  celdas: (number | null)[];
  /** Every holiday day of the month, ascending, once. */
  dias: number[];
  /** Day number (as text) to holiday name. */
  mapa: Record<string, string>;
  feriados: GrupoFeriados[];
}

export interface FeriadosAnio {
  grupos: GrupoFeriados[];
  /** "" when there is nothing to tell. */
  aviso: string;
}

export interface ModuloCalendario {
  diaVencimiento(noveno: unknown): number;
  textoVencimiento(noveno: unknown): TextoVencimiento;
  obligacionesAnuales(): Obligacion[];
  agruparFeriados(registros: unknown): GrupoFeriados[];
  feriadosIncluidos(): GrupoFeriados[];
  iconoFeriado(nombre: unknown): string;
  celdasMes(anio: unknown, mes: unknown): (number | null)[];
  vistasMes(anio: unknown, grupos: unknown): VistaMes[];
  feriadosAnio(anio: unknown, registros: unknown): FeriadosAnio;
  nombresMeses(): string[];
  inicialesSemana(): string[];
}
