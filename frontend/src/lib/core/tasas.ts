import type {
	EnlacesLegales,
	ReferenciaLegal,
	ReferenciasLegales,
	TasasLegales
} from './generated/ventola.mjs';
import { core } from './modulo';

export type { EnlacesLegales, ReferenciaLegal, ReferenciasLegales, TasasLegales };

// Constants of the build: read once.
let tablaTasas: TasasLegales | undefined;
let referencias: ReferenciasLegales | undefined;
let enlaces: EnlacesLegales | undefined;

/** The legal rates table in force ({vigencia: "2026", sbu: 482, iva: 15, …}). */
export function tasas(): TasasLegales {
	tablaTasas ??= Object.freeze(core().tasas());
	return tablaTasas;
}

/** A rate as labels print it: 9.45 → "9.45", 482 → "482". */
export function etiquetaTasa(tasa: number): string {
	return core().etiquetaTasa(tasa);
}

/** The four "Base legal" lists, each row with its link resolved. */
export function referenciasLegales(): ReferenciasLegales {
	referencias ??= core().referenciasLegales();
	return referencias;
}

/** The links to the official legal texts (build-time settings). */
export function enlacesLegales(): EnlacesLegales {
	enlaces ??= core().enlacesLegales();
	return enlaces;
}
