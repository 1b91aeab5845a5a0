import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';

const conMarcaEscritorio = (page: Page) =>
	page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));

test('the sections come in order, the hero fading up in turn', async ({ page }) => {
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/');
	const main = page.getByRole('main');
	await expect(main.getByRole('heading', { level: 1 })).toHaveText(
		'Cuadra tu negocio sin complicarte.'
	);
	await expect(main.locator('h1 em')).toHaveText('sin complicarte');
	await expect(main.getByRole('heading', { level: 2 })).toHaveText([
		'Todo en un solo lugar',
		'Cómo funciona',
		'Háblale y te llena los formularios',
		'Preguntas frecuentes',
		'Llévala a tu computadora',
		'Empieza gratis, sin registro'
	]);

	const portada = main.locator('section', { has: page.getByRole('heading', { level: 1 }) });
	await expect(portada.getByText('El kit del micronegocio')).toBeVisible();
	await expect(portada.getByText(/^Proformas, contratos/)).toHaveText(
		'Proformas, contratos, liquidaciones, hoja de vida, caja y más, en segundos. 19 herramientas gratis. Sin nube, sin suscripción, sin contador.'
	);
	await expect(portada.getByRole('link', { name: 'Calcular liquidación' })).toHaveAttribute(
		'href',
		'/liquidacion'
	);
	await expect(portada.getByRole('link', { name: 'Crear proforma' })).toHaveAttribute(
		'href',
		'/proforma'
	);
	await expect(portada.getByRole('listitem')).toHaveText([
		'19 herramientas',
		'100% gratis',
		'Sin registro',
		'Funciona offline'
	]);
	// Label, heading, text, buttons, badges, privacy line, assistant note (no recents here).
	const pasos = await portada
		.locator(':scope > div:first-child > .animate-fade-up')
		.evaluateAll((nodos) => nodos.map((n) => getComputedStyle(n).animationDelay));
	expect(pasos).toEqual(['0.05s', '0.12s', '0.2s', '0.28s', '0.32s', '0.4s', '0.42s']);
	await expect(page.locator('.animate-fade-up').first()).toHaveCSS('animation-name', 'fade-up');

	const muestra = portada.getByRole('figure', { name: 'Ejemplo de proforma' });
	await expect(muestra).toContainText('PROFORMA');
	await expect(muestra).toContainText('No tributario');
	for (const [concepto, valor] of [
		['Diseño de logo', '$ 120.00'],
		['Tarjetas (x1000)', '$ 85.00'],
		['Banner roll-up', '$ 45.00'],
		['Subtotal', '$ 250.00'],
		['IVA 15%', '$ 37.50'],
		['Total', '$ 287.50']
	]) {
		await expect(muestra.getByText(concepto, { exact: true })).toBeVisible();
		await expect(muestra.getByText(valor, { exact: true })).toBeVisible();
	}

	const ventajas = main.getByRole('region', { name: 'Ventajas' });
	await expect(ventajas.getByRole('heading')).toHaveText([
		'Funciona sin internet',
		'Tus datos no salen',
		'Gratis, sin registro'
	]);

	const cierre = main.getByRole('region', { name: 'Empieza gratis, sin registro' });
	await expect(cierre).toContainText('Tu primer documento en menos de un minuto.');
	await expect(cierre.getByRole('link')).toHaveText(['Calcular liquidación', 'Crear proforma']);
	await expect(cierre.getByRole('link').first()).toHaveAttribute('href', '/liquidacion');
});

test('the catalogue offers every tool with the registry route and icon', async ({ page }) => {
	await abrir(page, '/');
	const catalogo = page.getByRole('region', { name: 'Todo en un solo lugar' });
	await expect(catalogo).toContainText('19 herramientas, ordenadas por lo que necesitas.');
	await expect(catalogo.getByRole('heading', { level: 3 })).toHaveText([
		'Documentos',
		'Laboral',
		'Cálculos y fechas',
		'Negocio',
		'Empleo'
	]);
	const tarjetas = catalogo.getByRole('link');
	await expect(tarjetas).toHaveCount(19);
	const rutas = await tarjetas.evaluateAll((a) => a.map((n) => n.getAttribute('href')));
	const registro = await page
		.getByRole('contentinfo')
		.getByRole('link')
		.evaluateAll((a) =>
			a.map((n) => n.getAttribute('href')).filter((h) => h && h.startsWith('/') && h !== '/')
		);
	expect(rutas).toEqual(registro);
	await expect(tarjetas.locator('svg.lucide')).toHaveCount(19 * 2);

	const liquidacion = tarjetas.filter({ hasText: 'Liquidación laboral' });
	await expect(liquidacion).toHaveAttribute('href', '/liquidacion');
	await expect(liquidacion).toContainText(
		'Despido, renuncia o desahucio. Cálculo referencial al instante.'
	);
	await expect(liquidacion).toContainText('Abrir');
	await liquidacion.click();
	await expect(page).toHaveURL(/\/liquidacion\/?$/);
});

test.describe('the continue link', () => {
	const casos = [
		{
			caso: 'offers the last tool opened',
			guardado: '["/nomina","/caja"]',
			enlace: 'Nómina',
			ruta: '/nomina'
		},
		{
			caso: 'skips a route no longer in the registry',
			guardado: '["/antigua","/caja","/nomina"]',
			enlace: 'Caja: ingresos y gastos',
			ruta: '/caja'
		},
		{ caso: 'is absent without recents', guardado: null, enlace: null, ruta: null },
		{
			caso: 'is absent with only unknown routes',
			guardado: '["/antigua"]',
			enlace: null,
			ruta: null
		},
		{ caso: 'is absent for a damaged value', guardado: '{"no":"lista"', enlace: null, ruta: null }
	];

	for (const { caso, guardado, enlace, ruta } of casos) {
		test(caso, async ({ page }) => {
			if (guardado !== null) {
				await page.addInitScript((valor) => {
					if (!sessionStorage.getItem('sembrado')) {
						localStorage.setItem('ventola:recientes', valor);
						sessionStorage.setItem('sembrado', '1');
					}
				}, guardado);
			}
			await abrir(page, '/');
			const seguir = page.getByRole('link', { name: /^Seguir con / });
			if (enlace === null) {
				await expect(seguir).toHaveCount(0);
				return;
			}
			await expect(seguir).toHaveText(`Seguir con ${enlace}`);
			await expect(seguir).toHaveAttribute('href', ruta!);
			await seguir.click();
			await expect(page).toHaveURL(new RegExp(`${ruta}/?$`));
		});
	}

	test('is not in the prerendered document, nor is the holiday strip', async ({ request }) => {
		const documento = await (await request.get('/')).text();
		expect(documento).toContain('Cuadra tu negocio');
		expect(documento).not.toContain('Seguir con');
		expect(documento).not.toContain('Próximo feriado');
	});
});

// [web deployment, desktop host]
const segunEntorno = {
	paso2Titulo: ['Llénala o pídele a la IA', 'Llena los datos'],
	paso2Texto: [
		'Escribe los datos, o cuéntale tu caso al asistente y él los completa.',
		'Escribe la información en el formulario y ve el resultado al instante.'
	],
	datosSeguros: [
		'Todo se guarda en tu propio dispositivo. No se sube nada a la nube, salvo lo que escribas en el asistente, que se procesa para responderte.',
		'Todo se guarda en tu propio equipo. Nada se sube a la nube.'
	],
	sinInternet: [
		'Sí. Es una app instalable que funciona offline. Solo el asistente necesita conexión.',
		'Sí. Es un programa que funciona totalmente offline.'
	]
};
const preguntas = [
	'¿Es gratis?',
	'¿Los documentos son válidos?',
	'¿Mis datos están seguros?',
	'¿Funciona sin internet?',
	'¿Para qué país sirve?'
];

for (const [i, entorno] of ['web deployment', 'desktop host'].entries()) {
	const escritorio = i === 1;

	test(`in the ${entorno} the home screen has its own sections and wordings`, async ({ page }) => {
		if (escritorio) await conMarcaEscritorio(page);
		await abrir(page, '/');
		const main = page.getByRole('main');

		await expect(main.getByText('¿No quieres llenar a mano?', { exact: false })).toHaveCount(
			escritorio ? 0 : 1
		);
		if (!escritorio) {
			await expect(main.getByText(/¿No quieres llenar a mano\?/)).toHaveText(
				'¿No quieres llenar a mano? Toca el botón del asistente, abajo a la derecha, y cuéntale tu caso: él llena y edita los campos por ti.'
			);
		}
		const asistente = main.getByRole('region', { name: 'Háblale y te llena los formularios' });
		const descargas = main.getByRole('region', { name: 'Llévala a tu computadora' });
		await expect(asistente).toHaveCount(escritorio ? 0 : 1);
		await expect(descargas).toHaveCount(escritorio ? 0 : 1);
		await expect(page.locator('#descargar')).toHaveCount(escritorio ? 0 : 1);
		if (!escritorio) {
			await expect(asistente).toContainText('Asistente con IA');
			await expect(asistente).toContainText('recibo de 50 a Juan por arreglo de pantalla');
			await expect(asistente).toContainText(
				'Listo, te abrí Recibo con esos datos para que revises y descargues el PDF.'
			);
			await expect(descargas.getByRole('link')).toHaveText(['Windows', 'macOS', 'Linux']);
			expect(
				await descargas.getByRole('link').evaluateAll((a) => a.map((n) => n.getAttribute('href')))
			).toEqual([
				'/descargas/ventola-windows.exe',
				'/descargas/ventola-macos.dmg',
				'/descargas/ventola-linux.deb'
			]);
		}

		const pasos = main.getByRole('region', { name: 'Cómo funciona' }).getByRole('listitem');
		await expect(pasos.getByRole('heading')).toHaveText([
			'Elige tu herramienta',
			segunEntorno.paso2Titulo[i],
			'Descarga el PDF'
		]);
		await expect(pasos.nth(1)).toContainText(segunEntorno.paso2Texto[i]);

		const faq = main.getByRole('region', { name: 'Preguntas frecuentes' });
		await expect(faq.locator('dt')).toHaveText(preguntas);
		const respuestas = [
			'Sí. Usas las herramientas y descargas los PDF sin pagar ni registrarte.',
			'Son referenciales y no tributarios. La liquidación oficial es el Acta de Finiquito del SUT y los comprobantes válidos los autoriza el SRI; Ventola te ayuda a calcular y armar tus documentos.',
			segunEntorno.datosSeguros[i],
			segunEntorno.sinInternet[i],
			'Para Ecuador: usa el SBU, IESS, IVA y el Código del Trabajo vigentes.'
		];
		await expect(faq.locator('dd')).toHaveText(respuestas);

		// Structured data for search engines, with the answers as shown.
		const datos = await page
			.locator('script[type="application/ld+json"]')
			.evaluateAll((s) => s.map((n) => JSON.parse(n.textContent ?? '')));
		expect(datos).toEqual([
			{
				'@context': 'https://schema.org',
				'@type': 'FAQPage',
				mainEntity: preguntas.map((pregunta, j) => ({
					'@type': 'Question',
					name: pregunta,
					acceptedAnswer: { '@type': 'Answer', text: respuestas[j] }
				}))
			}
		]);
	});
}

test('the desktop marker shows the desktop home before the app starts', async ({ page }) => {
	await conMarcaEscritorio(page);
	await page.route('**/_app/immutable/{entry,chunks,nodes}/**', (ruta) => ruta.abort());
	await page.goto('/');
	const main = page.getByRole('main');
	// The prerendered document carries the web deployment's parts too; none may show.
	for (const soloWeb of [
		main.getByRole('heading', { name: 'Háblale y te llena los formularios', includeHidden: true }),
		main.getByRole('heading', { name: 'Llévala a tu computadora', includeHidden: true }),
		main.getByText(/¿No quieres llenar a mano\?/),
		main.getByText('Llénala o pídele a la IA'),
		main.getByText(segunEntorno.sinInternet[0])
	]) {
		await expect(soloWeb).toHaveCount(1);
		await expect(soloWeb).toBeHidden();
	}
	await expect(main.getByText('Llena los datos', { exact: true })).toBeVisible();
	await expect(main.getByText(segunEntorno.sinInternet[1])).toBeVisible();
});

test('without the marker the prerendered home shows only the web wordings', async ({ page }) => {
	await page.route('**/_app/immutable/{entry,chunks,nodes}/**', (ruta) => ruta.abort());
	await page.goto('/');
	const main = page.getByRole('main');
	await expect(main.getByText('Llénala o pídele a la IA')).toBeVisible();
	await expect(main.getByText('Llena los datos', { exact: true })).toHaveCount(1);
	await expect(main.getByText('Llena los datos', { exact: true })).toBeHidden();
	await expect(main.getByText(segunEntorno.datosSeguros[1])).toBeHidden();
});

test('the web deployment links the header download to the download section', async ({ page }) => {
	// The cash book's first-run tour would cover the header.
	await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
	await page.setViewportSize({ width: 1280, height: 800 });
	await abrir(page, '/caja');
	await page.getByRole('banner').getByRole('link', { name: 'Descargar' }).click();
	await expect(page).toHaveURL(/\/#descargar$/);
	await expect(page.getByRole('heading', { name: 'Llévala a tu computadora' })).toBeInViewport();
});
