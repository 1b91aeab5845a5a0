import type { PasoGuia } from '$lib/frame/guia';

/** The QR screen's tour; the anchors are its `data-guia` marks. */
export const pasosQr: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo crear tu código QR. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="tipo"]',
		popover: {
			title: 'Qué guarda el QR',
			description:
				'Un chat de WhatsApp contigo, un enlace (tu web, catálogo o link de pago) o un texto como tu cuenta bancaria.',
			side: 'bottom',
			align: 'start'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Tus datos',
			description:
				'Escribe el número, el enlace o el texto. El nombre de tu negocio sale como título del cartel.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="preview"]',
		popover: {
			title: 'Tu QR en vivo',
			description: 'El código cambia mientras escribes. Pruébalo con la cámara de tu teléfono.',
			side: 'left',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Descárgalo',
			description:
				'Como imagen para tus redes o como cartel A4 en PDF para imprimir y pegar en tu local.',
			side: 'top',
			align: 'start'
		}
	}
];
