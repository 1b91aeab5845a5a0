import type { PasoGuia } from '$lib/frame/guia';

/** The cash book's tour; the anchors are its `data-guia` marks. */
export const pasosCaja: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo llevar la caja de tu negocio. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="agregar"]',
		popover: {
			title: 'Agregar movimiento',
			description:
				'Elige si es ingreso o gasto, escribe el concepto y el monto, y pulsa Agregar (o Enter).',
			side: 'bottom',
			align: 'start'
		}
	},
	{
		element: '[data-guia="mes"]',
		popover: {
			title: 'Mes',
			description:
				'Elige el mes que quieres ver. Desde aquí exportas ese mes a PDF o a CSV para Excel.',
			side: 'bottom',
			align: 'start'
		}
	},
	{
		element: '[data-guia="totales"]',
		popover: {
			title: 'Totales del mes',
			description: 'Lo que entró, lo que salió y el balance del mes elegido.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="movimientos"]',
		popover: {
			title: 'Movimientos',
			description:
				'Los del mes, del más reciente al más antiguo. Todo se guarda en tu equipo; haz un respaldo en Historial.',
			side: 'top',
			align: 'start'
		}
	}
];
