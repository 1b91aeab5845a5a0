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

/** The report "Liquidación referencial" as PDF bytes; 'imprimir' marks it to print on opening. */
export function pdfLiquidacion(
	resultado: ResultadoLiquidacion,
	entrada: Partial<EntradaLiquidacion>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array {
	return core().pdfLiquidacion(resultado, entrada, modo);
}
