import type { PasoGuia } from '$lib/frame/guia';

/** The collection letter screen's tour; the anchors are its `data-guia` marks. */
export const pasosCobro: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar tu carta de cobro. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Datos del cobro',
			description: 'Quién cobra, a quién, el monto, el concepto y desde cuándo está vencido.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="tono"]',
		popover: {
			title: 'Tono',
			description: 'Cordial (recordatorio amable) o firme (requerimiento). Cambia el texto.',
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
			description: 'La carta se arma en vivo, igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	}
];
