import { expect, test } from '@playwright/test';

// [route, open-graph title, description, open-graph description]
const tabla: [string, string | null, string, string | null][] = [
	[
		'/',
		'Ventola, el kit de tu micronegocio',
		'Herramientas gratis para tu micronegocio en Ecuador: proformas, recibos, contratos, liquidación, nómina, hoja de vida, caja y más. Funciona sin internet y sin suscripción.',
		'Proformas, contratos, liquidaciones, CV, caja y más. Gratis, offline y sin registro.'
	],
	[
		'/proforma',
		'Crear proforma (Ventola)',
		'Crea proformas y cotizaciones en PDF para tu micronegocio. Con ítems, IVA, tu logo y numeración. Offline y sin suscripción.',
		'Proformas en PDF, con tu logo, offline y gratis.'
	],
	[
		'/recibo',
		'Crear recibo (Ventola)',
		'Crea recibos de pago en PDF con el monto en letras. Offline y sin suscripción.',
		'Recibos de pago con monto en letras, listos para firmar.'
	],
	[
		'/carta',
		'Carta de renuncia o desahucio (Ventola)',
		'Genera tu carta de renuncia voluntaria o aviso de desahucio en PDF, según el formato usual en Ecuador. Gratis y offline.',
		'Tu carta lista para firmar, en segundos.'
	],
	[
		'/contrato',
		'Contratos en PDF (Ventola)',
		'Genera contratos en PDF (trabajo, arriendo, prestación de servicios y confidencialidad), formato usual en Ecuador. Gratis, en vivo y offline.',
		'Contratos referenciales listos para firmar, en segundos.'
	],
	[
		'/cobro',
		'Carta de cobro (Ventola)',
		'Crea una carta de cobro o recordatorio de pago para clientes morosos, en PDF. Tono cordial o firme. Gratis y offline.',
		'Recordatorio de pago listo para enviar, en segundos.'
	],
	[
		'/pagare',
		'Pagaré a la orden (Ventola)',
		'Genera un pagaré a la orden en PDF (con monto en letras), formato usual en Ecuador. Gratis y offline.',
		'Documento de crédito listo para firmar, en segundos.'
	],
	[
		'/liquidacion',
		'Calculadora de liquidación laboral (Ventola)',
		'Calculadora de liquidación y finiquito laboral en Ecuador (despido, renuncia, desahucio). Cálculo referencial al instante, gratis y offline.',
		'Calcula tu liquidación según el Código del Trabajo. Gratis y sin internet.'
	],
	[
		'/nomina',
		'Rol de pagos (Ventola)',
		'Genera el rol de pagos de un empleado (IESS, décimos, fondos de reserva) y descárgalo en PDF. Offline y gratis.',
		'Calcula la nómina de tu empleado en segundos, sin internet.'
	],
	[
		'/horas-extra',
		'Calculadora de horas extra (Ventola)',
		'Calcula el pago de horas extra en Ecuador: suplementarias (50% y 100%) y extraordinarias (100%) según el Código del Trabajo. Gratis y offline.',
		'Recargos del Código del Trabajo, al instante.'
	],
	[
		'/finiquito',
		'Acta de finiquito (Ventola)',
		'Genera el acta de finiquito laboral en PDF (referencial) con el cálculo de haberes y firmas. Gratis y offline.',
		'Acta de finiquito con el cálculo de la liquidación, lista para firmar.'
	],
	[
		'/calculadoras',
		'Calculadoras (Ventola)',
		'Calculadoras laborales y financieras para Ecuador: décimos (13° y 14°), IVA, utilidades (15%) y cuotas de préstamo. Gratis y offline.',
		'Décimos, IVA, utilidades y préstamos, al instante.'
	],
	[
		'/precio',
		'Calculadora de precio de venta y margen (Ventola)',
		'Calcula el precio de venta de tu producto según el costo y el margen de ganancia, con IVA. Gratis y al instante.',
		'Pon el costo y el margen y te damos el precio, con IVA.'
	],
	[
		'/calendario',
		'Calendario de obligaciones (Ventola)',
		'Calendario de obligaciones en Ecuador: fechas del SRI según el noveno dígito del RUC, décimos, IESS, utilidades y feriados de cualquier año.',
		'Cuándo declarar y pagar, sin perderte las fechas.'
	],
	[
		'/validador',
		'Validador de cédula y RUC (Ventola)',
		'Valida cédulas y RUC de Ecuador al instante: dígito verificador, provincia y tipo de contribuyente. Gratis, sin registro y sin internet.',
		'Comprueba si una cédula o RUC ecuatoriano es válido y de qué provincia es.'
	],
	[
		'/caja',
		'Caja: ingresos y gastos (Ventola)',
		'Lleva la caja de tu negocio: registra ingresos y gastos, mira el balance del mes y exporta a PDF o CSV. Gratis y offline.',
		'Controla el dinero de tu negocio, sin internet.'
	],
	[
		'/catalogo',
		'Catálogo y lista de precios (Ventola)',
		'Crea un catálogo o lista de precios en PDF con tu logo, para compartir con tus clientes por WhatsApp. Gratis y offline.',
		'Tu lista de precios lista para enviar, en segundos.'
	],
	[
		'/qr',
		'Generador de QR (Ventola)',
		'Genera códigos QR gratis para WhatsApp, tu enlace o datos de pago. Descárgalo como imagen o cartel imprimible. Sin registro.',
		'QR para WhatsApp, enlaces y cobros, listo para imprimir.'
	],
	[
		'/whatsapp',
		'Plantillas de WhatsApp (Ventola)',
		'Plantillas de mensajes de WhatsApp listas para tu negocio: cobro, proforma, pedido, gracias por tu compra y más. Copia o abre en WhatsApp.',
		'Mensajes listos para enviar a tus clientes por WhatsApp.'
	],
	[
		'/cv',
		'Hoja de vida / CV (Ventola)',
		'Crea tu hoja de vida (CV) en PDF con varias plantillas, en vivo. Gratis y offline. Exporta también a LaTeX para Overleaf.',
		'Tu CV con plantillas, en vivo y en PDF. Sin registro.'
	],
	[
		'/historial',
		null,
		'Tus documentos (proformas, recibos, contratos, liquidaciones, CV y más) guardados en este dispositivo, con respaldo y restauración.',
		null
	]
];

test.describe('prerendered metadata', () => {
	test.beforeEach(async ({ page }) => {
		// Only what the prerendered document carries, with no script adding to it.
		await page.route('**/_app/**', (ruta) => ruta.abort());
	});

	for (const [ruta, ogTitulo, descripcion, ogDescripcion] of tabla) {
		test(ruta, async ({ page }) => {
			const respuesta = await page.goto(ruta);
			expect(respuesta?.status()).toBe(200);
			const meta = (selector: string) =>
				page.$$eval(selector, (nodos) => nodos.map((n) => n.getAttribute('content')));
			expect(await page.title()).toBe('Ventola');
			expect(await page.getAttribute('html', 'lang')).toBe('es');
			expect(await meta('meta[name="description"]')).toEqual([descripcion]);
			expect(await meta('meta[property="og:title"]')).toEqual(ogTitulo ? [ogTitulo] : []);
			expect(await meta('meta[property="og:description"]')).toEqual(
				ogDescripcion ? [ogDescripcion] : []
			);
			expect(await meta('meta[property="og:type"]')).toEqual(ruta === '/' ? ['website'] : []);
			expect(await page.getAttribute('link[rel="icon"]', 'href')).toBe('/favicon.svg');
		});
	}
});

test('the fallback documents start the app without prerendered content', async ({ request }) => {
	const [doscientos, cuatrocientos] = await Promise.all([
		request.get('/200.html').then((r) => r.text()),
		request.get('/404.html').then((r) => r.text())
	]);
	expect(cuatrocientos).toBe(doscientos);
	expect(doscientos).not.toContain('<header');
	expect(doscientos).toContain('/_app/immutable/');
});

test('the web-app manifest names the app and its icons', async ({ request }) => {
	const manifiesto = await (await request.get('/manifest.webmanifest')).json();
	expect(manifiesto).toMatchObject({
		name: 'Ventola, el kit de tu micronegocio',
		short_name: 'Ventola',
		start_url: '/',
		scope: '/',
		display: 'standalone',
		background_color: '#fbfaf6',
		theme_color: '#0c2340',
		lang: 'es'
	});
	const iconos = manifiesto.icons.map((i: { src: string; purpose: string }) => [i.src, i.purpose]);
	expect(iconos).toEqual([
		['/favicon.svg', 'any'],
		['/maskable.svg', 'maskable']
	]);
	for (const [src] of iconos) expect((await request.get(src)).ok()).toBe(true);
});
