/**
 * The CV form: the record's members, except that languages are typed as one
 * comma-separated text and publications as one text, a line each. The five
 * entry lists never have fewer than one entry.
 *
 *   formularioInicial('moderna')   an empty form that keeps a chosen template
 *   formularioDe(valor)            any kept value (a draft, a record) as a form to edit
 */
import { normalizarCv, type HojaDeVida, type PlantillaCv } from '$lib/core';

export type FormularioCv = Omit<HojaDeVida, 'idiomas' | 'publicaciones' | 'id'> & {
	/** "Español nativo, Inglés B1". */
	idiomas: string;
	/** One publication per line. */
	publicaciones: string;
};

export type ListaEntradas =
	'experiencia' | 'educacion' | 'habilidades' | 'proyectos' | 'certificaciones';

/** The members of each entry, in order; an empty entry has them all empty. */
export const camposEntrada: Readonly<Record<ListaEntradas, readonly string[]>> = {
	experiencia: ['cargo', 'empresa', 'periodo', 'descripcion'],
	educacion: ['titulo', 'institucion', 'periodo'],
	habilidades: ['categoria', 'items'],
	proyectos: ['nombre', 'enlace', 'descripcion'],
	certificaciones: ['nombre', 'entidad', 'anio']
};

/** The entries of one list, as the generic entry boxes edit them: texts by member name. */
export function entradasDe(form: FormularioCv, lista: ListaEntradas): Record<string, string>[] {
	return form[lista] as unknown as Record<string, string>[];
}

export function entradaVacia(lista: ListaEntradas): Record<string, string> {
	return Object.fromEntries(camposEntrada[lista].map((campo) => [campo, '']));
}

export function formularioInicial(plantilla: PlantillaCv = 'clasica'): FormularioCv {
	return formularioDe({ plantilla });
}

/**
 * The form for a value of any shape, read as the core reads a CV: what is not
 * text becomes empty, a missing or empty list one empty entry.
 */
export function formularioDe(valor: unknown): FormularioCv {
	// eslint-disable-next-line @typescript-eslint/no-unused-vars
	const { id, idiomas, publicaciones, ...resto } = normalizarCv(valor);
	return { ...resto, idiomas: idiomas.join(', '), publicaciones: publicaciones.join('\n') };
}
