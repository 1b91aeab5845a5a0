import type { PasoGuia } from '$lib/frame/guia';

/** The calculators' tour; the anchors are the screen's `data-guia` marks. */
export const pasosCalculadoras: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Aquí tienes cuatro calculadoras en una. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="tabs"]',
		popover: {
			title: 'Elige la calculadora',
			description: 'Cambia entre Décimos, IVA, Utilidades y Cuota de préstamo.',
			side: 'bottom',
			align: 'start'
		}
	},
	{
		element: '[data-guia="panel"]',
		popover: {
			title: 'Resultado en vivo',
			description: 'Llena los campos y el resultado se actualiza solo, sin botón.',
			side: 'top',
			align: 'start'
		}
	}
];
