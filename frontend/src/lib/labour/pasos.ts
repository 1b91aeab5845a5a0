import type { PasoGuia } from '$lib/frame/guia';

/** The payroll screen's tour; the anchors are its `data-guia` marks. */
export const pasosRol: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar el rol de pagos. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="empleado"]',
		popover: {
			title: 'Empleado',
			description: 'Empresa, periodo, nombre y cargo del empleado.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="montos"]',
		popover: {
			title: 'Ingresos y descuentos',
			description:
				'Sueldo, horas extra, anticipos y demás. El IESS y los décimos se calculan solos.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="acciones"]',
		popover: {
			title: 'Listo',
			description: 'Descarga el PDF, compártelo o guárdalo en tu equipo.',
			side: 'top',
			align: 'start'
		}
	},
	{
		element: '[data-guia="preview"]',
		popover: {
			title: 'Vista previa',
			description: 'El rol calculado en vivo, igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	},
	{
		element: '[data-guia="asistente"]',
		popover: {
			title: 'Asistente',
			description: 'Si no quieres llenar a mano, dile el sueldo del empleado y él arma el rol.',
			side: 'left',
			align: 'end'
		}
	}
];

/** The overtime screen's tour. */
export const pasosHorasExtra: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo calcular las horas extra. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="sueldo"]',
		popover: {
			title: 'Sueldo',
			description: 'Escribe el sueldo mensual. El valor de tu hora es el sueldo dividido para 240.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="horas"]',
		popover: {
			title: 'Horas',
			description:
				'Llena las horas según el tipo: suplementarias diurnas (+50%), nocturnas (+100%) o de fin de semana o feriado (+100%).',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="resultado"]',
		popover: {
			title: 'Resultado',
			description: 'Se calcula en vivo. Abajo puedes descargar el PDF, compartir o guardar.',
			side: 'left',
			align: 'start'
		}
	}
];

/** The settlement record's tour. */
export const pasosActa: readonly PasoGuia[] = [
	{
		popover: {
			title: 'Guía rápida',
			description: 'Te muestro cómo armar el acta de finiquito. Puedes salir cuando quieras.'
		}
	},
	{
		element: '[data-guia="partes"]',
		popover: {
			title: 'Empleador y trabajador',
			description: 'Datos de ambas partes. El empleador se prellena con tus datos guardados.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="datos"]',
		popover: {
			title: 'Datos del cálculo',
			description:
				'Sueldo, fechas y motivo. Con esto se calculan los haberes igual que en la liquidación.',
			side: 'right',
			align: 'start'
		}
	},
	{
		element: '[data-guia="firmas"]',
		popover: {
			title: 'Firmas',
			description: 'Opcional: cada parte puede firmar con el mouse o el dedo.',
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
			description: 'El acta se arma en vivo, igual al PDF final.',
			side: 'left',
			align: 'start'
		}
	}
];
