import type { PasoGuia } from '$lib/frame/guia';

/** The receipt screen's tour; the anchors are its `data-guia` marks. */
export const pasosRecibo: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar un recibo. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Datos del recibo',
			description:
				'Quién recibe el pago, de quién, el monto y por qué concepto. El monto va en letras automáticamente.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="firma"]',
		popover: {
			title: 'Firma',
			description: 'Opcional: fírmalo con el mouse o el dedo y saldrá en el PDF.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Listo',
			description: 'Descarga el PDF, compártelo, imprímelo o guárdalo en tu equipo.',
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
			description: 'Si no quieres llenar a mano, dile el monto y el concepto y él arma el recibo.',
			side: 'left',
			align: 'end'
		}
	}
];
