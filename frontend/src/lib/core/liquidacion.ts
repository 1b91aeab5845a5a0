import type {
	EntradaLiquidacion,
	EstadoLiquidacion,
	Opcion,
	OpcionesLiquidacion,
	OpcionMotivo,
	ResultadoLiquidacion,
	Rubro,
	TasasLegales,
	TiempoServicio
} from './generated/ventola.mjs';
import { core } from './modulo';

export type {
	EntradaLiquidacion,
	EstadoLiquidacion,
	Opcion,
	OpcionesLiquidacion,
	OpcionMotivo,
	ResultadoLiquidacion,
	Rubro,
	TiempoServicio
};

let opcionesLiq: OpcionesLiquidacion | undefined;

/**
 * The liquidation of a form: {rubros, total, tiempo, notas}, with the rates in
 * force unless `tabla` is given. Screens call it when `estadoLiquidacion` is 'completa'.
 */
export function calcularLiquidacion(
	entrada: Partial<EntradaLiquidacion>,
	tabla?: Partial<TasasLegales>
): ResultadoLiquidacion {
	return core().calcularLiquidacion(entrada, tabla);
}

/** 'completa'; 'incompleta' (pay or a date missing); 'salidaNoPosterior' (exit not after entry). */
export function estadoLiquidacion(entrada: Partial<EntradaLiquidacion>): EstadoLiquidacion {
	return core().estadoLiquidacion(entrada);
}

/** The causes, regions and protections the form offers, with their labels. */
export function opcionesLiquidacion(): OpcionesLiquidacion {
	opcionesLiq ??= core().opcionesLiquidacion();
	return opcionesLiq;
}

/**
 * The report "Liquidación referencial" as PDF bytes; 'imprimir' marks it to
 * print on opening. null when it could not be made (the reason is on the console).
 */
export function pdfLiquidacion(
	resultado: ResultadoLiquidacion,
	entrada: Partial<EntradaLiquidacion>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfLiquidacion(resultado, entrada, modo);
	} catch (error) {
		// A value the module cannot even read (a BigInt, a throwing getter) fails here.
		console.error('pdfLiquidacion:', error);
		return null;
	}
}

let campos: readonly string[] | undefined;

/** The form's member names as the core declares them, once for every layer. */
export function camposLiquidacion(): readonly string[] {
	campos ??= Object.freeze(core().camposLiquidacion());
	return campos;
}

/** Length of service as the screen and the report print it: "(3a 3m 15d)". */
export function textoTiempoServicio(tiempo: TiempoServicio): string {
	return core().textoTiempoServicio(tiempo);
}
