import type { PasoGuia } from '$lib/frame/guia';

/** The proforma screen's tour; the anchors are its `data-guia` marks. */
export const pasosProforma: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar una proforma paso a paso. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="emisor"]',
		popover: {
			title: 'Tus datos',
			description: 'Tu nombre o razón social, RUC y logo. Se guardan para la próxima proforma.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="cliente"]',
		popover: {
			title: 'Cliente',
			description: 'A quién va dirigida la proforma.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="items"]',
		popover: {
			title: 'Ítems',
			description:
				'Agrega cada producto o servicio con su cantidad y precio. Usa "Agregar" para más filas.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="firma"]',
		popover: {
			title: 'Firma',
			description: 'Opcional: fírmala con el mouse o el dedo y saldrá en el PDF.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Listo',
			description: 'Descarga el PDF, compártelo o guárdalo en tu equipo.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="preview"]',
		popover: {
			title: 'Vista previa',
			description: 'Así se ve mientras llenas. Es igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	},
	{
		element: '[data-guia="asistente"]',
		popover: {
			title: 'Asistente',
			description: 'Si no quieres llenar a mano, cuéntale qué vendes y él arma la proforma por ti.',
			side: 'left',
			align: 'end'
		}
	}
];
