// The curriculum vitae: its record, its PDF in four templates and its LaTeX source.
import type {
	CertificacionCv,
	EducacionCv,
	ExperienciaCv,
	GrupoHabilidades,
	HojaDeVida,
	OpcionPlantillaCv,
	PlantillaCv,
	ProyectoCv
} from './generated/ventola.mjs';
import { core } from './modulo';

export type {
	CertificacionCv,
	EducacionCv,
	ExperienciaCv,
	GrupoHabilidades,
	HojaDeVida,
	OpcionPlantillaCv,
	PlantillaCv,
	ProyectoCv
};

/** The record of a new form: template 'clasica', one empty entry in each entry list. */
export function cvVacio(): HojaDeVida {
	return core().cvVacio();
}

/**
 * A full record from any value, never failing: the form (with `idiomas` as its
 * comma text and `publicaciones` as its one-per-line text), a stored record, or
 * a hand-off's `campos` (`habilidades` as groups, plain words or one text).
 * Entry lists always hold at least one entry.
 */
export function normalizarCv(valor: unknown): HojaDeVida {
	try {
		return core().normalizarCv(valor);
	} catch (error) {
		// A value the module cannot even read (a throwing getter) fails here.
		console.error('normalizarCv:', error);
		return core().cvVacio();
	}
}

/**
 * The CV as PDF bytes in `plantilla` ('' or no template id: the record's own,
 * else 'clasica'), to deliver as "hoja-de-vida-ventola.pdf"; 'imprimir' marks it to
 * print on opening. null when it could not be made (the reason is on the console).
 */
export function pdfHojaDeVida(
	cv: Partial<HojaDeVida>,
	plantilla: PlantillaCv | '' = '',
	modo: 'descargar' | 'compartir' | 'imprimir' = 'descargar'
): Uint8Array | null {
	try {
		return core().pdfHojaDeVida(cv, plantilla, modo);
	} catch (error) {
		console.error('pdfHojaDeVida:', error);
		return null;
	}
}

/** The text of "hoja-de-vida.tex" (media type application/x-tex), or null when it could not be made. */
export function latexHojaDeVida(cv: Partial<HojaDeVida>): string | null {
	try {
		return core().latexHojaDeVida(cv);
	} catch (error) {
		console.error('latexHojaDeVida:', error);
		return null;
	}
}

let plantillas: readonly OpcionPlantillaCv[] | undefined;

/** The four templates in screen order with their labels: Clásica, Moderna, Minimal, Técnica. */
export function plantillasCv(): readonly OpcionPlantillaCv[] {
	plantillas ??= Object.freeze(core().plantillasCv());
	return plantillas;
}
