/** A liquidation form as the screens hold and save it; numbers may arrive as text. */
export interface EntradaLiquidacion {
	sueldo: number | string;
	/** "YYYY-MM-DD" */
	fechaIngreso: string;
	/** "YYYY-MM-DD" */
	fechaSalida: string;
	motivo: string;
	region: string;
	proteccion: string;
	periodoPrueba: boolean;
	decimosMensualizados: boolean;
	fondosMensualizados: boolean;
	diasVacacionesGozados: number | string;
}

/** One amount owed, rounded to cents. */
export interface Rubro {
	concepto: string;
	valor: number;
}

export interface TiempoServicio {
	anios: number;
	meses: number;
	dias: number;
	totalDias: number;
}

export interface ResultadoLiquidacion {
	rubros: Rubro[];
	total: number;
	tiempo: TiempoServicio;
	notas: string[];
}

/** Whether a form can be computed, or why not. */
export type EstadoLiquidacion =
	| 'completa'
	| 'incompleta'
	| 'salidaNoPosterior'
	| 'sueldoFueraDeRango';

export interface Opcion {
	valor: string;
	etiqueta: string;
}

/** A cause of termination with its label on each screen and document. */
export interface OpcionMotivo extends Opcion {
	finiquito: string;
	pdf: string;
	/** Wording inside a sentence: "despido intempestivo". */
	frase: string;
}

export interface OpcionesLiquidacion {
	motivos: OpcionMotivo[];
	regiones: Opcion[];
	protecciones: Opcion[];
}

export interface ModuloLiquidacion {
	calcularLiquidacion(entrada: object, tasas: object | undefined): ResultadoLiquidacion;
	estadoLiquidacion(entrada: object): EstadoLiquidacion;
	opcionesLiquidacion(): OpcionesLiquidacion;
	/** The report's bytes, or null when generation failed (the reason goes to console.error). */
	pdfLiquidacion(resultado: ResultadoLiquidacion, entrada: object, modo: string): Uint8Array | null;
	/** The form's member names, in the order the core declares them. */
	camposLiquidacion(): string[];
	/** "(3a 3m 15d)" */
	textoTiempoServicio(tiempo: TiempoServicio): string;
}
