import type { PasoGuia } from '$lib/frame/guia';

/** The WhatsApp templates' tour; the anchors are the screen's `data-guia` marks. */
export const pasosWhatsapp: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description:
				'Te muestro cómo preparar un mensaje para tu cliente. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="plantillas"]',
		popover: {
			title: 'Plantillas',
			description:
				'Elige el tipo de mensaje: cobro, proforma, pedido, gracias, cita o datos de pago.',
			side: 'bottom',
			align: 'start'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Datos',
			description: 'Llena lo que usa la plantilla. Lo que dejes vacío sale como "…".',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Enviar',
			description:
				'Copia el mensaje o ábrelo directo en WhatsApp, al número de tu cliente si lo pones.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="preview"]',
		popover: {
			title: 'Vista previa',
			description: 'Así lo verá tu cliente en el chat.',
			side: 'left',
			align: 'start'
		}
	}
];
