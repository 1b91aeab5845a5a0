import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import crearModuloVentola from '../../src/lib/core/generated/ventola.mjs';
import { abrir, abrirPaletaConAtajo, dialogoPaleta } from './app';
import { servirFeriadosNager, servirFeriadosWeb } from './mock-network/feriados';
import { escribirFecha } from './campos';

// The screens come from the core's own registry, so a new tool is audited as soon as it
// is registered.
const core = await crearModuloVentola({
	wasmBinary: await readFile(new URL('../../src/lib/core/generated/ventola.wasm', import.meta.url))
});

interface Pantalla {
	nombre: string;
	ruta: string;
	/** Brings the screen to the state worth auditing once the app runs. */
	preparar?: (page: Page) => Promise<void>;
	/** Only this part is audited: the rest is the screen already audited on its own. */
	parte?: string;
}

const noEncontrada = '/no/existe';

const pantallas: Pantalla[] = [
	{
		nombre: 'Inicio',
		ruta: '/',
		preparar: (page) =>
			expect(page.getByRole('complementary', { name: 'Próximo feriado' })).toBeVisible()
	},
	...core.registroPlano().map((h) => ({ nombre: h.label, ruta: h.to })),
	{ nombre: 'Historial', ruta: '/historial' },
	{ nombre: 'Página no encontrada', ruta: noEncontrada }
];

const resultadoLiquidacion = (page: Page) =>
	page.getByRole('region', { name: /^Liquidación referencial/ });

async function llenarLiquidacion(page: Page) {
	await page.getByLabel('Sueldo mensual (USD)').fill('600');
	await page.getByLabel('Motivo de salida').selectOption({ label: 'Despido intempestivo' });
	await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
	await escribirFecha(page, 'Fecha de salida', '30/06/2025');
	await expect(resultadoLiquidacion(page)).toBeVisible();
}

// A verdict either way, with explanation lines marked right and wrong.
const validaciones = [
	{ nombre: 'una cédula válida', numero: '2450123456', veredicto: 'Cédula válida' },
	{ nombre: 'una cédula no válida', numero: '1760123457', veredicto: 'Cédula no válida' }
];

const calculos: { pestana: string; campos: [string, string][]; resultado: string }[] = [
	{
		pestana: 'Décimos',
		campos: [
			['Sueldo mensual (USD)', '600'],
			['Meses trabajados', '7']
		],
		resultado: '$350,00'
	},
	{ pestana: 'IVA', campos: [['Monto (USD)', '115']], resultado: '$17,25' },
	{
		pestana: 'Utilidades',
		campos: [['Utilidad de la empresa (USD)', '10000']],
		resultado: '$1.500,00'
	},
	{
		pestana: 'Préstamo',
		campos: [
			['Monto', '1000'],
			['Tasa anual %', '16'],
			['Meses', '12']
		],
		resultado: '$1.088,77'
	}
];

// Saved records of kinds with and without an amount, one without an id.
const historial = {
	'ventola:recibos': [
		{ id: 'r1', recibiDe: 'Juan Pérez', monto: 1250.5, fecha: '2026-04-20', concepto: 'Arreglo' },
		{ id: '', recibiDe: 'Ana Torres', monto: 20, fecha: '2026-04-19', concepto: '' }
	],
	'ventola:cartas': [
		{ id: 'c1', tipo: 'renuncia', trabajador: 'María Pérez', empresa: 'Comercial Andes' }
	],
	'ventola:pagares': [{ id: 'p1', deudor: 'Juan Pérez', monto: 1500, fechaVencimiento: '' }]
};

async function guardarRegistros(page: Page) {
	await page.evaluate((datos) => {
		for (const [clave, valor] of Object.entries(datos)) {
			localStorage.setItem(clave, JSON.stringify(valor));
		}
	}, historial);
	// Out and back in through the header: the screen reads the store as it opens.
	const cabecera = page.getByRole('banner');
	await cabecera.getByRole('link', { name: 'Ventola' }).first().click();
	await expect(page).toHaveURL(/\/$/);
	await cabecera.getByRole('link', { name: 'Historial' }).click();
}

// States a screen reaches only through use, with colours of their own: the result
// card, a notice, the tour's popover and the tool palette.
const estados: Pantalla[] = [
	{
		nombre: 'Proforma llena, con su vista previa',
		ruta: '/proforma',
		preparar: async (page) => {
			await page.getByLabel('Nombre o razón social').fill('Ferretería Díaz');
			await page.getByLabel('RUC / Cédula').fill('1790012345001');
			await page.getByLabel('Identificación').fill('1712345678');
			await page.getByLabel('Descripción del ítem 1').fill('Martillo');
			await page.getByLabel('Precio del ítem 1').fill('10');
			await page.getByLabel('Notas / condiciones (opcional)').fill('Validez 15 días');
			await expect(page.getByRole('button', { name: 'Guardar' })).toBeEnabled();
		}
	},
	{
		nombre: 'Recibo lleno, con su vista previa',
		ruta: '/recibo',
		preparar: async (page) => {
			await page.getByLabel('Emisor (tú)').fill('Taller Díaz');
			await page.getByLabel('Recibí de').fill('Juan Pérez');
			await page.getByLabel('Monto (USD)').fill('1250,50');
			await page.getByLabel('Por concepto de').fill('Arreglo de pantalla');
			await expect(page.getByRole('button', { name: 'Guardar' })).toBeEnabled();
		}
	},
	{ nombre: 'Liquidación con resultado', ruta: '/liquidacion', preparar: llenarLiquidacion },
	{
		nombre: 'Liquidación con aviso de guardado',
		ruta: '/liquidacion',
		preparar: async (page) => {
			await llenarLiquidacion(page);
			await page.getByRole('button', { name: 'Guardar' }).click();
			// Played without the host behind it, the desktop says its save failed: a notice all the same.
			await expect(page.locator('[data-sonner-toast]')).toContainText(
				/Liquidación guardada|No se pudo guardar/
			);
		}
	},
	{
		nombre: 'Liquidación con la guía abierta',
		ruta: '/liquidacion',
		preparar: async (page) => {
			await page.getByRole('button', { name: 'Guía' }).click();
			// The second step shows every kind of button the popover has.
			await page.locator('.driver-popover').getByRole('button', { name: 'Siguiente' }).click();
			await expect(page.locator('.driver-popover')).toContainText('2 de');
		},
		parte: '.driver-popover'
	},
	{
		// The highlighted part itself, not only the popover: the engine marks it up.
		nombre: 'Liquidación con la guía sobre un campo',
		ruta: '/liquidacion',
		preparar: async (page) => {
			await page.getByRole('button', { name: 'Guía' }).click();
			await page.locator('.driver-popover').getByRole('button', { name: 'Siguiente' }).click();
			await expect(page.locator('.driver-active-element')).toHaveCount(1);
		},
		parte: '.driver-active-element'
	},
	{
		nombre: 'Calculadoras con la guía sobre el panel',
		ruta: '/calculadoras',
		preparar: async (page) => {
			await page.getByRole('button', { name: 'Guía' }).click();
			const popover = page.locator('.driver-popover');
			await popover.getByRole('button', { name: 'Siguiente' }).click();
			await popover.getByRole('button', { name: 'Siguiente' }).click();
			await expect(page.locator('[data-guia="panel"]')).toHaveClass(/driver-active-element/);
		},
		parte: '.driver-active-element'
	},
	...validaciones.map(({ nombre, numero, veredicto }) => ({
		nombre: `Validador con ${nombre}`,
		ruta: '/validador',
		preparar: async (page: Page) => {
			await page.getByLabel('Número de cédula (10 dígitos)').fill(numero);
			await expect(page.getByText(veredicto, { exact: true })).toBeVisible();
			await expect(
				page.getByRole('list', { name: 'Explicación' }).getByRole('listitem')
			).not.toHaveCount(0);
		}
	})),
	...calculos.map(({ pestana, campos, resultado }) => ({
		nombre: `Calculadoras: ${pestana} con resultado`,
		ruta: '/calculadoras',
		preparar: async (page: Page) => {
			await page.getByRole('tab', { name: pestana }).click();
			for (const [etiqueta, valor] of campos) {
				await page.getByLabel(etiqueta, { exact: true }).fill(valor);
			}
			await expect(page.getByRole('tabpanel')).toContainText(resultado);
		}
	})),
	{
		nombre: 'Hoja de vida llena, plantilla Moderna',
		ruta: '/cv',
		preparar: async (page) => {
			await page.getByRole('button', { name: 'Moderna' }).click();
			await page.getByLabel('Nombre completo').fill('Ana Pérez');
			await page.getByLabel('Email').fill('ana@correo.ec');
			await page.getByLabel('Perfil / resumen').fill('Contadora con 6 años de experiencia.');
			const caja = (nombre: string) => page.getByRole('group', { name: nombre, exact: true });
			await caja('Experiencia 1').getByLabel('Cargo').fill('Contadora');
			await caja('Experiencia 1').getByLabel('Periodo').fill('2021 - 2025');
			await caja('Proyecto 1').getByLabel('Nombre del proyecto').fill('Cierre mensual');
			await caja('Proyecto 1').getByLabel('Enlace (opcional)').fill('ejemplo.ec');
			await caja('Grupo 1').getByLabel('Categoría (opcional)').fill('Contabilidad');
			await caja('Grupo 1').getByLabel('Habilidades, separadas por comas').fill('NIIF, Excel');
			await page.getByLabel('Idiomas (separados por comas)').fill('Español, Inglés B2');
			await expect(page.locator('article[data-plantilla="moderna"]')).toContainText('Inglés B2');
		}
	},
	{
		nombre: 'Historial con registros',
		ruta: '/historial',
		preparar: async (page) => {
			await guardarRegistros(page);
			await expect(page.getByRole('region', { name: 'Pagarés' })).toBeVisible();
		}
	},
	{
		nombre: 'Historial con el diálogo de restauración',
		ruta: '/historial',
		preparar: async (page) => {
			await guardarRegistros(page);
			await expect(page.getByRole('region', { name: 'Pagarés' })).toBeVisible();
			const selector = page.waitForEvent('filechooser');
			await page.getByRole('button', { name: 'Restaurar respaldo' }).click();
			await (
				await selector
			).setFiles({
				name: 'respaldo.json',
				mimeType: 'application/json',
				buffer: Buffer.from(JSON.stringify({ app: 'ventola', data: historial }))
			});
			await expect(page.getByRole('dialog')).toBeVisible();
		},
		parte: '[role="dialog"]'
	},
	{
		nombre: 'Inicio con la paleta abierta',
		ruta: '/',
		preparar: async (page) => {
			await abrirPaletaConAtajo(page);
			await dialogoPaleta(page).getByPlaceholder('Buscar herramienta...').fill('li');
			await expect(dialogoPaleta(page).getByRole('option').first()).toBeVisible();
		}
	}
];

const entornos = [
	{ entorno: 'web', escritorio: false },
	{ entorno: 'escritorio', escritorio: true }
];
const temas = ['light', 'dark'] as const;
const reglas = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

// A few days before a stubbed holiday, so the home screen shows its holiday strip.
const instante = new Date('2026-04-27T15:00:00Z');
const feriados = { 2026: [{ date: '2026-05-01', nombre: 'Día del Trabajo' }] };

/** One line per failing element: rule, where it is and axe's own account of why. */
function describir(violaciones: Awaited<ReturnType<AxeBuilder['analyze']>>['violations']) {
	return violaciones.flatMap((v) =>
		v.nodes.map(
			(n) =>
				`${v.id} [${n.impact ?? v.impact}] ${n.target.join(' ')}\n  ${v.help}\n  ${(
					n.failureSummary ?? ''
				).replace(/\n\s*/g, ' ')}\n  ${n.html}`
		)
	);
}

/**
 * Form controls whose edge, or else whose fill, stands out from what surrounds them by
 * less than 3:1 (WCAG 1.4.11). axe leaves non-text contrast alone.
 */
function bordesDeControles(): string[] {
	type Color = [number, number, number, number];
	const lienzo = document.createElement('canvas').getContext('2d', { willReadFrequently: true })!;
	// The canvas turns any CSS colour (oklch, color-mix…) into sRGB.
	const rgba = (css: string): Color => {
		lienzo.clearRect(0, 0, 1, 1);
		lienzo.fillStyle = css;
		lienzo.fillRect(0, 0, 1, 1);
		const [r, g, b, a] = lienzo.getImageData(0, 0, 1, 1).data;
		return [r, g, b, a / 255];
	};
	const sobre = (arriba: Color, abajo: Color): Color => {
		const a = arriba[3];
		return [0, 1, 2].map((i) => arriba[i] * a + abajo[i] * (1 - a)).concat(1) as Color;
	};
	const luminancia = (c: Color) => {
		const [r, g, b] = c.slice(0, 3).map((v) => {
			const x = v / 255;
			return x <= 0.04045 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
		});
		return 0.2126 * r + 0.7152 * g + 0.0722 * b;
	};
	const razon = (a: Color, b: Color) => {
		const [x, y] = [luminancia(a), luminancia(b)].sort((p, q) => q - p);
		return (x + 0.05) / (y + 0.05);
	};
	const hex = (c: Color) =>
		'#' +
		c
			.slice(0, 3)
			.map((v) => Math.round(v).toString(16).padStart(2, '0'))
			.join('');
	const fondoDetras = (elemento: Element | null): Color => {
		const capas: Color[] = [];
		for (let n = elemento; n; n = n.parentElement) {
			const c = rgba(getComputedStyle(n).backgroundColor);
			if (c[3] > 0) capas.unshift(c);
			if (c[3] >= 1) break;
		}
		return capas.reduce<Color>((abajo, arriba) => sobre(arriba, abajo), [255, 255, 255, 1]);
	};

	const controles = document.querySelectorAll<HTMLElement>(
		'input:not([type=hidden],[type=checkbox],[type=radio],[type=range],[type=color]), select, textarea, [role=switch], [role=checkbox]'
	);
	// The palette's field is the whole top row of its dialog: the dialog's edge is its edge.
	const bordeAjeno = '[role=dialog] input[type=search]';
	return [...controles]
		.filter((c) => c.checkVisibility() && !c.matches(':disabled') && c.offsetWidth > 2)
		.filter((c) => !c.matches(bordeAjeno))
		.flatMap((control) => {
			const estilo = getComputedStyle(control);
			const fuera = fondoDetras(control.parentElement);
			const relleno = sobre(rgba(estilo.backgroundColor), fuera);
			const conBorde = parseFloat(estilo.borderTopWidth) > 0;
			const borde = conBorde ? sobre(rgba(estilo.borderTopColor), relleno) : relleno;
			const mejor = Math.max(razon(borde, fuera), razon(relleno, fuera));
			if (mejor >= 3) return [];
			const nombre =
				control.id ||
				control.getAttribute('aria-label') ||
				control.getAttribute('name') ||
				control.outerHTML.slice(0, 80);
			return [
				`control-boundary ${control.tagName.toLowerCase()} ${nombre}\n  edge ${hex(borde)} and fill ${hex(relleno)} against ${hex(fuera)}: best ${mejor.toFixed(2)}:1, expected 3:1`
			];
		});
}

/**
 * What axe and the control-edge check find on the page as it stands; `soloColor`
 * runs only the rules a change of theme can change.
 */
async function fallas(page: Page, pantalla: Pantalla, soloColor: boolean) {
	await page.evaluate(() => document.fonts.ready);
	const axe = new AxeBuilder({ page });
	if (soloColor) axe.withRules(['color-contrast', 'link-in-text-block']);
	else axe.withTags(reglas);
	if (pantalla.parte) axe.include(pantalla.parte);
	const resultado = await axe.analyze();
	// Contrast must have been measured at all, or a blank page would pass.
	expect(resultado.passes.map((r) => r.id)).toContain('color-contrast');
	const bordes = pantalla.parte ? [] : await page.evaluate(bordesDeControles);
	return [...describir(resultado.violations), ...bordes];
}

/**
 * Audits the screen in one theme, then its colours in the other on the same page: the
 * preference follows the system, so switching the emulated scheme repaints it as a user
 * would see it. Only colours differ between themes; the structure is audited once.
 */
async function auditar(page: Page, pantalla: Pantalla, escritorio: boolean) {
	await page.clock.setFixedTime(instante);
	// Mid-animation opacity would be measured as low contrast.
	await page.emulateMedia({ reducedMotion: 'reduce', colorScheme: temas[0] });
	await page.setViewportSize({ width: 1280, height: 900 });
	await page.addInitScript((escritorio) => {
		if (escritorio) Object.assign(window, { __VENTOLA_ESCRITORIO__: true });
		localStorage.setItem('ventola:tema', 'system');
		// The first-visit tour would cover the screen it explains.
		localStorage.setItem('ventola:tour-visto', '1');
	}, escritorio);
	if (pantalla.ruta === noEncontrada) {
		await page.goto(pantalla.ruta);
		await expect(page.getByRole('heading', { level: 1 })).toHaveText('Página no encontrada');
	} else {
		await abrir(page, pantalla.ruta);
	}
	await pantalla.preparar?.(page);
	const porTema: Record<string, string[]> = {};
	for (const tema of temas) {
		await page.emulateMedia({ colorScheme: tema });
		await expect(page.locator('html')).toHaveClass(tema);
		porTema[tema] = await fallas(page, pantalla, tema !== temas[0]);
	}
	return porTema;
}

test.describe('accessibility (WCAG 2.1 A/AA)', () => {
	test.beforeEach(async ({ context }) => {
		await servirFeriadosWeb(context, feriados);
		await servirFeriadosNager(context, feriados);
	});

	for (const pantalla of [...pantallas, ...estados]) {
		for (const { entorno, escritorio } of entornos) {
			test(`${pantalla.nombre} (${pantalla.ruta}, ${entorno}) has no violations in light and dark`, async ({
				page
			}) => {
				const porTema = await auditar(page, pantalla, escritorio);
				for (const tema of temas) expect.soft(porTema[tema], `${tema} theme`).toEqual([]);
			});
		}
	}
});
