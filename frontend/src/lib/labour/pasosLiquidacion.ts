import type { PasoGuia } from '$lib/frame/guia';

/** The liquidation screen's tour; the anchors are its `data-guia` marks. */
export const pasosLiquidacion: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo va cada parte de la calculadora. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="sueldo"]',
		popover: {
			title: 'Sueldo mensual',
			description: 'Escribe el sueldo. El botón SBU usa el básico unificado del año.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="motivo"]',
		popover: {
			title: 'Motivo de salida',
			description: 'Despido, renuncia, desahucio o mutuo acuerdo. Cambia los rubros del cálculo.',
			side: 'left',
			align: 'start'
		}
	},
	{
		element: '[data-guia="fechas"]',
		popover: {
			title: 'Fechas',
			description: 'Ingreso y salida. Con esto se calcula el tiempo trabajado.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="detalles"]',
		popover: {
			title: 'Detalles de tu caso',
			description: 'Marca lo que aplique: décimos o fondos mensualizados y período de prueba.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="resultado"]',
		popover: {
			title: 'Resultado en vivo',
			description:
				'Se calcula solo mientras llenas. Abajo puedes descargar el PDF, compartir o guardar.',
			side: 'left',
			align: 'start'
		}
	},
	{
		element: '[data-guia="asistente"]',
		popover: {
			title: 'Asistente',
			description: 'Si no quieres llenar a mano, cuéntale tu caso y él completa los campos por ti.',
			side: 'left',
			align: 'end'
		}
	}
];
