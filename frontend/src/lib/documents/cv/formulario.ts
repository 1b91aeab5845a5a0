/**
 * The CV form: personal texts, the five entry lists (never empty), languages
 * as one comma-separated text and publications as one text, a line each.
 *
 *   formularioInicial('moderna')   an empty form that keeps a chosen template
 *   leerFormulario(valor)          any stored value (a draft) as a form the screen can edit
 */

export type Plantilla = 'clasica' | 'moderna' | 'minimal' | 'tecnica';

export const plantillas: readonly { id: Plantilla; etiqueta: string }[] = [
	{ id: 'clasica', etiqueta: 'Clásica' },
	{ id: 'moderna', etiqueta: 'Moderna' },
	{ id: 'minimal', etiqueta: 'Minimal' },
	{ id: 'tecnica', etiqueta: 'Técnica' }
];

export type Experiencia = { cargo: string; empresa: string; periodo: string; descripcion: string };
export type Educacion = { titulo: string; institucion: string; periodo: string };
export type GrupoHabilidades = { categoria: string; items: string };
export type Proyecto = { nombre: string; enlace: string; descripcion: string };
export type Certificacion = { nombre: string; entidad: string; anio: string };

/** Member order is the saved record's. */
export type FormularioCv = {
	plantilla: Plantilla;
	nombre: string;
	profesion: string;
	telefono: string;
	email: string;
	ciudad: string;
	web: string;
	perfil: string;
	experiencia: Experiencia[];
	educacion: Educacion[];
	habilidades: GrupoHabilidades[];
	/** "Español nativo, Inglés B1". */
	idiomas: string;
	proyectos: Proyecto[];
	certificaciones: Certificacion[];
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

export const textosPersonales = [
	'nombre',
	'profesion',
	'telefono',
	'email',
	'ciudad',
	'web',
	'perfil'
] as const;

export function entradaVacia(lista: ListaEntradas): Record<string, string> {
	return Object.fromEntries(camposEntrada[lista].map((campo) => [campo, '']));
}

export function formularioInicial(plantilla: Plantilla = 'clasica'): FormularioCv {
	return {
		plantilla,
		nombre: '',
		profesion: '',
		telefono: '',
		email: '',
		ciudad: '',
		web: '',
		perfil: '',
		experiencia: [entradaVacia('experiencia') as Experiencia],
		educacion: [entradaVacia('educacion') as Educacion],
		habilidades: [entradaVacia('habilidades') as GrupoHabilidades],
		idiomas: '',
		proyectos: [entradaVacia('proyectos') as Proyecto],
		certificaciones: [entradaVacia('certificaciones') as Certificacion],
		publicaciones: ''
	};
}

export function esPlantilla(valor: unknown): valor is Plantilla {
	return plantillas.some((p) => p.id === valor);
}

/**
 * A form from a value kept earlier, whatever shape it has: members that are
 * not texts become empty texts (numbers as written), a list that is not a
 * list, or is empty, becomes one empty entry, and languages or publications
 * kept as lists are joined as the fields write them.
 */
export function leerFormulario(valor: unknown): FormularioCv {
	const origen = esObjeto(valor) ? valor : {};
	const form = formularioInicial(esPlantilla(origen.plantilla) ? origen.plantilla : 'clasica');
	for (const campo of textosPersonales) form[campo] = texto(origen[campo]);
	for (const lista of Object.keys(camposEntrada) as ListaEntradas[]) {
		const entradas = Array.isArray(origen[lista]) ? origen[lista] : [];
		const leidas = entradas.map((e) => {
			const entrada = esObjeto(e) ? e : {};
			return Object.fromEntries(camposEntrada[lista].map((c) => [c, texto(entrada[c])]));
		});
		(form[lista] as Record<string, string>[]) =
			leidas.length > 0 ? leidas : [entradaVacia(lista)];
	}
	form.idiomas = listaOTexto(origen.idiomas, ', ');
	form.publicaciones = listaOTexto(origen.publicaciones, '\n');
	return form;
}

function esObjeto(valor: unknown): valor is Record<string, unknown> {
	return typeof valor === 'object' && valor !== null && !Array.isArray(valor);
}

function texto(valor: unknown): string {
	if (typeof valor === 'string') return valor;
	if (typeof valor === 'number' && Number.isFinite(valor)) return String(valor);
	return '';
}

function listaOTexto(valor: unknown, separador: string): string {
	return Array.isArray(valor) ? valor.map(texto).join(separador) : texto(valor);
}
