import type { PasoGuia } from '$lib/frame/guia';

/** The contract screen's tour; the anchors are its `data-guia` marks. */
export const pasosContrato: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar tu contrato. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="tipo"]',
		popover: {
			title: 'Tipo de contrato',
			description: 'Trabajo, arriendo, servicios o confidencialidad. Cambian las cláusulas.',
			side: 'bottom',
			align: 'start'
		}
	},
	{
		element: '[data-guia="partes"]',
		popover: {
			title: 'Las partes',
			description: 'Quién contrata y quién es contratado, con su cédula o RUC.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Datos del contrato',
			description: 'Los campos cambian según el tipo (sueldo, canon, honorarios, etc.).',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="firmas"]',
		popover: {
			title: 'Firmas',
			description:
				'Opcional: cada parte puede firmar con el mouse o el dedo, o dejar el espacio para firmar a mano.',
			side: 'top',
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
			description: 'El contrato se arma en vivo. Es igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	},
	{
		element: '[data-guia="asistente"]',
		popover: {
			title: 'Asistente',
			description: 'Cuéntale el caso al asistente y él llena el contrato por ti.',
			side: 'left',
			align: 'end'
		}
	}
];
