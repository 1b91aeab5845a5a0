import type { ListaEntradas } from './formulario';

export interface CampoSeccion {
	campo: string;
	placeholder: string;
	/** The name assistive technology reads, when the placeholder is only an example. */
	nombre?: string;
	/** Columns of the entry's grid it spans; the grid has `columnas`. */
	ancho: 1 | 2 | 3;
	/** A text area of this many lines. */
	lineas?: number;
}

export interface SeccionCv {
	lista: ListaEntradas;
	titulo: string;
	/** The heading of entry n: `${encabezado} ${n}`. */
	encabezado: string;
	agregar: string;
	columnas: 2 | 3;
	campos: readonly CampoSeccion[];
}

/** The section cards, in the order the form shows them. */
export const seccionesCv: readonly SeccionCv[] = [
	{
		lista: 'experiencia',
		titulo: 'Experiencia',
		encabezado: 'Experiencia',
		agregar: 'Agregar experiencia',
		columnas: 2,
		campos: [
			{ campo: 'cargo', placeholder: 'Cargo', ancho: 1 },
			{ campo: 'empresa', placeholder: 'Empresa', ancho: 1 },
			{ campo: 'periodo', placeholder: 'Periodo (ej. 2023 - 2025)', nombre: 'Periodo', ancho: 2 },
			{ campo: 'descripcion', placeholder: 'Qué hiciste / logros', ancho: 2, lineas: 2 }
		]
	},
	{
		lista: 'educacion',
		titulo: 'Educación',
		encabezado: 'Educación',
		agregar: 'Agregar educación',
		columnas: 2,
		campos: [
			{ campo: 'titulo', placeholder: 'Título', ancho: 1 },
			{ campo: 'institucion', placeholder: 'Institución', ancho: 1 },
			{ campo: 'periodo', placeholder: 'Periodo', ancho: 2 }
		]
	},
	{
		lista: 'proyectos',
		titulo: 'Proyectos',
		encabezado: 'Proyecto',
		agregar: 'Agregar proyecto',
		columnas: 2,
		campos: [
			{ campo: 'nombre', placeholder: 'Nombre del proyecto', ancho: 1 },
			{ campo: 'enlace', placeholder: 'Enlace (opcional)', ancho: 1 },
			{ campo: 'descripcion', placeholder: 'Qué es / tecnologías', ancho: 2, lineas: 2 }
		]
	},
	{
		lista: 'habilidades',
		titulo: 'Habilidades',
		encabezado: 'Grupo',
		agregar: 'Agregar categoría',
		columnas: 3,
		campos: [
			{ campo: 'categoria', placeholder: 'Categoría (opcional)', ancho: 1 },
			{
				campo: 'items',
				placeholder: 'Excel, ventas, atención al cliente',
				nombre: 'Habilidades, separadas por comas',
				ancho: 2
			}
		]
	},
	{
		lista: 'certificaciones',
		titulo: 'Certificaciones',
		encabezado: 'Certificación',
		agregar: 'Agregar certificación',
		columnas: 3,
		campos: [
			{ campo: 'nombre', placeholder: 'Nombre', ancho: 2 },
			{ campo: 'anio', placeholder: 'Año', ancho: 1 },
			{ campo: 'entidad', placeholder: 'Entidad', ancho: 3 }
		]
	}
];
