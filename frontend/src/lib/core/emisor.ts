import type { PerfilEmisor, ValidacionLogo } from './generated/ventola.mjs';
import { core } from './modulo';

export type { PerfilEmisor, ValidacionLogo };

/**
 * The form fields the screen of `herramienta` takes from the stored profile
 * when it opens (before any hand-off): the whole business block for
 * 'proforma' and 'catalogo', the name (and for 'finiquito' the RUC) for the
 * others; {} when nothing applies.
 */
export function camposEmisor(herramienta: string, perfil: unknown): Record<string, unknown> {
	return core().camposEmisor(herramienta, perfil);
}

/** The business block as a record keeps it: without `logo`. */
export function copiaEmisor(bloque: unknown): Record<string, unknown> {
	return core().copiaEmisor(bloque);
}

/**
 * Whether a chosen file (read as a data URL) can be the logo: a whole PNG or
 * JPEG within the size limit. Otherwise `mensaje` is the notice to show, and
 * the screen keeps its old logo.
 */
export function validarLogo(dataUrl: string): ValidacionLogo {
	return core().validarLogo(dataUrl);
}
