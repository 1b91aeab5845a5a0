import type { PasoGuia } from '$lib/frame/guia';

/** The CV screen's tour; the anchors are its `data-guia` marks. */
export const pasosHojaDeVida: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar tu hoja de vida. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="plantilla"]',
		popover: {
			title: 'Elige la plantilla',
			description: 'Clásica, Moderna, Minimal o Técnica. La vista previa cambia al instante.',
			side: 'bottom',
			align: 'start'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Tus datos',
			description: 'Nombre, profesión y datos de contacto.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="secciones"]',
		popover: {
			title: 'Tu trayectoria',
			description:
				'Experiencia, educación, proyectos, habilidades, certificaciones, publicaciones e idiomas.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Listo',
			description: 'Descarga el PDF o el .tex para Overleaf, comparte o guarda.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="preview"]',
		popover: {
			title: 'Vista previa',
			description: 'Así queda mientras llenas. Es igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	},
	{
		element: '[data-guia="asistente"]',
		popover: {
			title: 'Asistente',
			description: 'Si no quieres llenar a mano, cuéntale tu experiencia y él arma el CV por ti.',
			side: 'left',
			align: 'end'
		}
	}
];
