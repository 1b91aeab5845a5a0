/** Template ids, in the order the screen shows them. */
export type PlantillaCv = 'clasica' | 'moderna' | 'minimal' | 'tecnica';

export interface ExperienciaCv {
	cargo: string;
	empresa: string;
	periodo: string;
	descripcion: string;
}

export interface EducacionCv {
	titulo: string;
	institucion: string;
	periodo: string;
}

/** `items` is one text of comma-separated skills. */
export interface GrupoHabilidades {
	categoria: string;
	items: string;
}

export interface ProyectoCv {
	nombre: string;
	enlace: string;
	descripcion: string;
}

export interface CertificacionCv {
	nombre: string;
	entidad: string;
	anio: string;
}

/** A CV, members in the order it is saved under `ventola:cv`. */
export interface HojaDeVida {
	plantilla: PlantillaCv;
	nombre: string;
	profesion: string;
	telefono: string;
	email: string;
	ciudad: string;
	web: string;
	perfil: string;
	experiencia: ExperienciaCv[];
	educacion: EducacionCv[];
	habilidades: GrupoHabilidades[];
	idiomas: string[];
	proyectos: ProyectoCv[];
	certificaciones: CertificacionCv[];
	publicaciones: string[];
	/** Present once the record has been saved. */
	id?: string;
}

export interface OpcionPlantillaCv {
	id: PlantillaCv;
	etiqueta: string;
}

export interface ModuloCv {
	/** The record of a new form: one empty entry per entry list. */
	cvVacio(): HojaDeVida;
	/**
	 * A full record from any value: a form (languages as one comma text,
	 * publications as one text per line), a stored record or a hand-off
	 * (skills as groups, plain words or one text). Never fails.
	 */
	normalizarCv(valor: unknown): HojaDeVida;
	/** The PDF's bytes, or null when generation failed (the reason goes to console.error). */
	pdfHojaDeVida(cv: unknown, plantilla: string, modo: string): Uint8Array | null;
	/** The text of "hoja-de-vida.tex", or null when it could not be made. */
	latexHojaDeVida(cv: unknown): string | null;
	/** The four templates with their labels. */
	plantillasCv(): OpcionPlantillaCv[];
}
