// The home screen's own list of the tools: longer titles and a line each. Icons and
// routes are the registry's; a title here may differ from the registry's label
// ("Liquidación laboral" against "Liquidación") and both stand as written.

export interface TarjetaInicio {
	ruta: string;
	titulo: string;
	descripcion: string;
}

export interface GrupoInicio {
	/** The registry group's `titulo`. */
	titulo: string;
	descripcion: string;
	tarjetas: TarjetaInicio[];
}

export const catalogoInicio: readonly GrupoInicio[] = [
	{
		titulo: 'Documentos',
		descripcion: 'Para vender y cobrar',
		tarjetas: [
			{
				ruta: '/proforma',
				titulo: 'Proformas',
				descripcion: 'Arma una proforma con ítems e IVA y descárgala en PDF.'
			},
			{
				ruta: '/recibo',
				titulo: 'Recibos',
				descripcion: 'Comprobante de pago con el monto en letras, listo para firmar.'
			},
			{
				ruta: '/carta',
				titulo: 'Carta de renuncia',
				descripcion: 'Renuncia voluntaria o aviso de desahucio, lista en PDF.'
			},
			{
				ruta: '/contrato',
				titulo: 'Contratos',
				descripcion: 'Trabajo, arriendo, servicios y confidencialidad. Listos para firmar.'
			},
			{
				ruta: '/cobro',
				titulo: 'Carta de cobro',
				descripcion: 'Recordatorio de pago a clientes morosos, en tono cordial o firme.'
			},
			{
				ruta: '/pagare',
				titulo: 'Pagaré',
				descripcion: 'Pagaré a la orden con monto en letras, listo para firmar.'
			}
		]
	},
	{
		titulo: 'Laboral',
		descripcion: 'Sueldos y finiquitos',
		tarjetas: [
			{
				ruta: '/liquidacion',
				titulo: 'Liquidación laboral',
				descripcion: 'Despido, renuncia o desahucio. Cálculo referencial al instante.'
			},
			{
				ruta: '/nomina',
				titulo: 'Rol de pagos',
				descripcion: 'Nómina con IESS, décimos y fondos de reserva, lista en PDF.'
			},
			{
				ruta: '/horas-extra',
				titulo: 'Horas extra',
				descripcion: 'Calcula los recargos (50% y 100%) según el Código del Trabajo.'
			},
			{
				ruta: '/finiquito',
				titulo: 'Acta de finiquito',
				descripcion: 'Acta laboral con el cálculo de haberes y firmas, lista en PDF.'
			}
		]
	},
	{
		titulo: 'Cálculos y fechas',
		descripcion: 'Cuentas y obligaciones',
		tarjetas: [
			{
				ruta: '/calculadoras',
				titulo: 'Calculadoras',
				descripcion: 'Décimos, IVA, utilidades (15%) y cuotas de préstamo.'
			},
			{
				ruta: '/precio',
				titulo: 'Precio de venta',
				descripcion: 'Pon el costo y el margen y te damos el precio, con IVA.'
			},
			{
				ruta: '/calendario',
				titulo: 'Calendario',
				descripcion: 'Fechas del SRI según tu RUC, décimos, IESS y feriados.'
			},
			{
				ruta: '/validador',
				titulo: 'Validador cédula y RUC',
				descripcion: 'Comprueba el dígito verificador de cédulas y RUC ecuatorianos.'
			}
		]
	},
	{
		titulo: 'Negocio',
		descripcion: 'Para vender y cobrar',
		tarjetas: [
			{
				ruta: '/caja',
				titulo: 'Caja: ingresos y gastos',
				descripcion: 'Registra entradas y salidas, mira el balance del mes y exporta a PDF o CSV.'
			},
			{
				ruta: '/catalogo',
				titulo: 'Catálogo / lista de precios',
				descripcion: 'Tu lista de precios con logo, en PDF para compartir por WhatsApp.'
			},
			{
				ruta: '/qr',
				titulo: 'Generador de QR',
				descripcion: 'QR para WhatsApp, tu enlace o datos de pago. Imagen o cartel para imprimir.'
			},
			{
				ruta: '/whatsapp',
				titulo: 'Plantillas de WhatsApp',
				descripcion: 'Mensajes listos de cobro, proforma y más, para copiar o abrir en WhatsApp.'
			}
		]
	},
	{
		titulo: 'Empleo',
		descripcion: 'Para conseguir trabajo',
		tarjetas: [
			{
				ruta: '/cv',
				titulo: 'Hoja de vida',
				descripcion: 'Tu CV en vivo, con varias plantillas. PDF o LaTeX para Overleaf.'
			}
		]
	}
];

/** How many tools the home screen offers ({n} in its texts). */
export const totalHerramientas = catalogoInicio.reduce((n, g) => n + g.tarjetas.length, 0);
