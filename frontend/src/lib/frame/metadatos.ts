/** What each screen tells search engines and link previews. */
export interface Metadatos {
	descripcion: string;
	ogTitulo?: string;
	ogDescripcion?: string;
	ogTipo?: 'website';
}

export const metadatos: Readonly<Record<string, Metadatos>> = {
	'/': {
		descripcion:
			'Herramientas gratis para tu micronegocio en Ecuador: proformas, recibos, contratos, liquidación, nómina, hoja de vida, caja y más. Funciona sin internet y sin suscripción.',
		ogTitulo: 'Ventola, el kit de tu micronegocio',
		ogDescripcion:
			'Proformas, contratos, liquidaciones, CV, caja y más. Gratis, offline y sin registro.',
		ogTipo: 'website'
	},
	'/proforma': {
		ogTitulo: 'Crear proforma (Ventola)',
		descripcion:
			'Crea proformas y cotizaciones en PDF para tu micronegocio. Con ítems, IVA, tu logo y numeración. Offline y sin suscripción.',
		ogDescripcion: 'Proformas en PDF, con tu logo, offline y gratis.'
	},
	'/recibo': {
		ogTitulo: 'Crear recibo (Ventola)',
		descripcion: 'Crea recibos de pago en PDF con el monto en letras. Offline y sin suscripción.',
		ogDescripcion: 'Recibos de pago con monto en letras, listos para firmar.'
	},
	'/carta': {
		ogTitulo: 'Carta de renuncia o desahucio (Ventola)',
		descripcion:
			'Genera tu carta de renuncia voluntaria o aviso de desahucio en PDF, según el formato usual en Ecuador. Gratis y offline.',
		ogDescripcion: 'Tu carta lista para firmar, en segundos.'
	},
	'/contrato': {
		ogTitulo: 'Contratos en PDF (Ventola)',
		descripcion:
			'Genera contratos en PDF (trabajo, arriendo, prestación de servicios y confidencialidad), formato usual en Ecuador. Gratis, en vivo y offline.',
		ogDescripcion: 'Contratos referenciales listos para firmar, en segundos.'
	},
	'/cobro': {
		ogTitulo: 'Carta de cobro (Ventola)',
		descripcion:
			'Crea una carta de cobro o recordatorio de pago para clientes morosos, en PDF. Tono cordial o firme. Gratis y offline.',
		ogDescripcion: 'Recordatorio de pago listo para enviar, en segundos.'
	},
	'/pagare': {
		ogTitulo: 'Pagaré a la orden (Ventola)',
		descripcion:
			'Genera un pagaré a la orden en PDF (con monto en letras), formato usual en Ecuador. Gratis y offline.',
		ogDescripcion: 'Documento de crédito listo para firmar, en segundos.'
	},
	'/liquidacion': {
		ogTitulo: 'Calculadora de liquidación laboral (Ventola)',
		descripcion:
			'Calculadora de liquidación y finiquito laboral en Ecuador (despido, renuncia, desahucio). Cálculo referencial al instante, gratis y offline.',
		ogDescripcion: 'Calcula tu liquidación según el Código del Trabajo. Gratis y sin internet.'
	},
	'/nomina': {
		ogTitulo: 'Rol de pagos (Ventola)',
		descripcion:
			'Genera el rol de pagos de un empleado (IESS, décimos, fondos de reserva) y descárgalo en PDF. Offline y gratis.',
		ogDescripcion: 'Calcula la nómina de tu empleado en segundos, sin internet.'
	},
	'/horas-extra': {
		ogTitulo: 'Calculadora de horas extra (Ventola)',
		descripcion:
			'Calcula el pago de horas extra en Ecuador: suplementarias (50% y 100%) y extraordinarias (100%) según el Código del Trabajo. Gratis y offline.',
		ogDescripcion: 'Recargos del Código del Trabajo, al instante.'
	},
	'/finiquito': {
		ogTitulo: 'Acta de finiquito (Ventola)',
		descripcion:
			'Genera el acta de finiquito laboral en PDF (referencial) con el cálculo de haberes y firmas. Gratis y offline.',
		ogDescripcion: 'Acta de finiquito con el cálculo de la liquidación, lista para firmar.'
	},
	'/calculadoras': {
		ogTitulo: 'Calculadoras (Ventola)',
		descripcion:
			'Calculadoras laborales y financieras para Ecuador: décimos (13° y 14°), IVA, utilidades (15%) y cuotas de préstamo. Gratis y offline.',
		ogDescripcion: 'Décimos, IVA, utilidades y préstamos, al instante.'
	},
	'/precio': {
		ogTitulo: 'Calculadora de precio de venta y margen (Ventola)',
		descripcion:
			'Calcula el precio de venta de tu producto según el costo y el margen de ganancia, con IVA. Gratis y al instante.',
		ogDescripcion: 'Pon el costo y el margen y te damos el precio, con IVA.'
	},
	'/calendario': {
		ogTitulo: 'Calendario de obligaciones (Ventola)',
		descripcion:
			'Calendario de obligaciones en Ecuador: fechas del SRI según el noveno dígito del RUC, décimos, IESS, utilidades y feriados de cualquier año.',
		ogDescripcion: 'Cuándo declarar y pagar, sin perderte las fechas.'
	},
	'/validador': {
		ogTitulo: 'Validador de cédula y RUC (Ventola)',
		descripcion:
			'Valida cédulas y RUC de Ecuador al instante: dígito verificador, provincia y tipo de contribuyente. Gratis, sin registro y sin internet.',
		ogDescripcion: 'Comprueba si una cédula o RUC ecuatoriano es válido y de qué provincia es.'
	},
	'/caja': {
		ogTitulo: 'Caja: ingresos y gastos (Ventola)',
		descripcion:
			'Lleva la caja de tu negocio: registra ingresos y gastos, mira el balance del mes y exporta a PDF o CSV. Gratis y offline.',
		ogDescripcion: 'Controla el dinero de tu negocio, sin internet.'
	},
	'/catalogo': {
		ogTitulo: 'Catálogo y lista de precios (Ventola)',
		descripcion:
			'Crea un catálogo o lista de precios en PDF con tu logo, para compartir con tus clientes por WhatsApp. Gratis y offline.',
		ogDescripcion: 'Tu lista de precios lista para enviar, en segundos.'
	},
	'/qr': {
		ogTitulo: 'Generador de QR (Ventola)',
		descripcion:
			'Genera códigos QR gratis para WhatsApp, tu enlace o datos de pago. Descárgalo como imagen o cartel imprimible. Sin registro.',
		ogDescripcion: 'QR para WhatsApp, enlaces y cobros, listo para imprimir.'
	},
	'/whatsapp': {
		ogTitulo: 'Plantillas de WhatsApp (Ventola)',
		descripcion:
			'Plantillas de mensajes de WhatsApp listas para tu negocio: cobro, proforma, pedido, gracias por tu compra y más. Copia o abre en WhatsApp.',
		ogDescripcion: 'Mensajes listos para enviar a tus clientes por WhatsApp.'
	},
	'/cv': {
		ogTitulo: 'Hoja de vida / CV (Ventola)',
		descripcion:
			'Crea tu hoja de vida (CV) en PDF con varias plantillas, en vivo. Gratis y offline. Exporta también a LaTeX para Overleaf.',
		ogDescripcion: 'Tu CV con plantillas, en vivo y en PDF. Sin registro.'
	},
	'/historial': {
		descripcion:
			'Tus documentos (proformas, recibos, contratos, liquidaciones, CV y más) guardados en este dispositivo, con respaldo y restauración.'
	}
};
