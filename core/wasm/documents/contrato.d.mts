/** A data field of one kind of contract, stored in `extra` under `key`. */
export interface CampoContrato {
  key: string;
  label: string;
  /** Absent for a text field. */
  tipo?: "number" | "date";
}

export interface PlantillaContrato {
  id: "trabajo" | "arriendo" | "servicios" | "nda";
  label: string;
  titulo: string;
  rolA: string;
  rolB: string;
  campos: CampoContrato[];
}

export interface ParteContrato {
  nombre: string;
  /** Cédula or RUC, as typed. */
  id: string;
}

/** A contract as the screen holds it. */
export interface Contrato {
  tipo: string;
  parteA: ParteContrato;
  parteB: ParteContrato;
  ciudad: string;
  /** "YYYY-MM-DD", the date of signing */
  fecha: string;
  /** Every kind's values by key: text, number ('' once a number field is emptied) or date text. */
  extra: Record<string, string | number>;
  /** PNG data URLs from the pads, or '' */
  firmaA: string;
  firmaB: string;
}

/** The record saved under ventola:contratos. */
export type RegistroContrato = Contrato & { id: string };

export interface ClausulaContrato {
  /** "PRIMERA. OBJETO" */
  t: string;
  d: string;
}

/** The whole text; "—" for every missing value. */
export interface TextoContrato {
  titulo: string;
  comparecientes: string;
  clausulas: ClausulaContrato[];
  cierre: string;
}

export interface ModuloContrato {
  plantillasContrato(): PlantillaContrato[];
  /** The template with that id, or the first (`trabajo`). */
  plantillaContrato(id: string): PlantillaContrato;
  textoContrato(contrato: unknown): TextoContrato;
  /** Both parties named. */
  contratoListo(contrato: unknown): boolean;
  /** The record to save, or null when the form could not be read. */
  registroContrato(formulario: unknown, id: string): RegistroContrato | null;
  /** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
  pdfContrato(contrato: unknown, modo: string): Uint8Array | null;
}
