import type { PasoGuia } from '$lib/frame/guia';

/** The letter screen's tour; the anchors are its `data-guia` marks. */
export const pasosCarta: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar tu carta. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Datos de la carta',
			description:
				'Elige el tipo (renuncia o desahucio) y completa tus datos, el cargo y la empresa.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="firma"]',
		popover: {
			title: 'Firma',
			description: 'Opcional: fírmala con el mouse o el dedo y saldrá sobre tu nombre en el PDF.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Listo',
			description: 'Activa el agradecimiento si quieres y descarga el PDF, compártelo o imprímelo.',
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
			description: 'Si no quieres llenar a mano, cuéntale tu caso y él arma la carta por ti.',
			side: 'left',
			align: 'end'
		}
	}
];
