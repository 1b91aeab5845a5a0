import type {
	EntradaActa,
	ResultadoLiquidacion,
	TasasLegales,
	VistaActa
} from './generated/ventola.mjs';
import { core } from './modulo';

export type { EntradaActa, VistaActa };

/** The record's liquidation: the engine's, or the empty one until pay and dates are valid. */
export function liquidacionActa(
	entrada: Partial<EntradaActa>,
	tabla?: Partial<TasasLegales>
): ResultadoLiquidacion {
	return core().liquidacionActa(entrada, tabla);
}

/** Everything the preview shows, in one call: liquidation, ready, place and date, period, declaration. */
export function vistaActa(entrada: Partial<EntradaActa>): VistaActa {
	return core().vistaActa(entrada);
}

/** The declaration of full settlement with the cause's wording. */
export function textoActa(entrada: Partial<EntradaActa>): string {
	return core().textoActa(entrada);
}

/**
 * The record "Acta de finiquito" as PDF bytes, its liquidation computed by the
 * engine; 'imprimir' marks it to print on opening. null when it could not be
 * made (the reason is on the console).
 */
export function pdfActa(
	entrada: Partial<EntradaActa>,
	tabla?: Partial<TasasLegales>,
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfActa(entrada, tabla, modo);
	} catch (error) {
		console.error('pdfActa:', error);
		return null;
	}
}

let campos: readonly string[] | undefined;

/** The form's member names as the core declares them. */
export function camposActa(): readonly string[] {
	campos ??= Object.freeze(core().camposActa());
	return campos;
}
