import type { PasoGuia } from '$lib/frame/guia';

/** The catalogue screen's tour; the anchors are its `data-guia` marks. */
export const pasosCatalogo: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar tu catálogo. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="negocio"]',
		popover: {
			title: 'Tu negocio',
			description: 'Nombre, logo y contacto. Se guardan para la próxima.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="productos"]',
		popover: {
			title: 'Productos',
			description: 'Agrega cada producto con su precio y una descripción corta.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Listo',
			description: 'Descarga el PDF o compártelo por WhatsApp.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="preview"]',
		popover: {
			title: 'Vista previa',
			description: 'Tu catálogo en vivo, igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	}
];
