import type { PasoGuia } from '$lib/frame/guia';

/** The promissory note screen's tour; the anchors are its `data-guia` marks. */
export const pasosPagare: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar tu pagaré. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Datos del pagaré',
			description: 'Quién debe (deudor), a la orden de quién (acreedor), el monto y las fechas.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Listo',
			description: 'Descarga el PDF, compártelo o guárdalo.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="preview"]',
		popover: {
			title: 'Vista previa',
			description: 'El pagaré se arma en vivo, con el monto en letras. Es igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	}
];
