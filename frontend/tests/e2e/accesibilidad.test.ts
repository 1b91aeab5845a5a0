import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import crearModuloVentola from '../../src/lib/core/generated/ventola.mjs';
import { abrir } from './app';
import { servirFeriadosNager, servirFeriadosWeb } from './mock-network/feriados';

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

// The screen with the most text on tinted surfaces is the liquidation with a result.
const liquidacionConResultado: Pantalla = {
	nombre: 'Liquidación con resultado',
	ruta: '/liquidacion',
	preparar: async (page) => {
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await page.getByLabel('Motivo de salida').selectOption({ label: 'Despido intempestivo' });
		await page.getByLabel('Fecha de ingreso').fill('2022-03-15');
		await page.getByLabel('Fecha de salida').fill('2025-06-30');
		await expect(page.getByRole('region', { name: /^Liquidación referencial/ })).toBeVisible();
	}
};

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

async function auditar(page: Page, pantalla: Pantalla, escritorio: boolean, tema: string) {
	await page.clock.setFixedTime(instante);
	// Mid-animation opacity would be measured as low contrast.
	await page.emulateMedia({ reducedMotion: 'reduce' });
	await page.setViewportSize({ width: 1280, height: 900 });
	await page.addInitScript(
		({ escritorio, tema }) => {
			if (escritorio) Object.assign(window, { __VENTOLA_ESCRITORIO__: true });
			localStorage.setItem('ventola:tema', tema);
			// The first-visit tour would cover the screen it explains.
			localStorage.setItem('ventola:tour-visto', '1');
		},
		{ escritorio, tema }
	);
	if (pantalla.ruta === noEncontrada) {
		await page.goto(pantalla.ruta);
		await expect(page.getByRole('heading', { level: 1 })).toHaveText('Página no encontrada');
	} else {
		await abrir(page, pantalla.ruta);
	}
	await expect(page.locator('html')).toHaveClass(tema);
	await pantalla.preparar?.(page);
	await page.evaluate(() => document.fonts.ready);

	const resultado = await new AxeBuilder({ page }).withTags(reglas).analyze();
	// Contrast must have been measured at all, or a blank page would pass.
	expect(resultado.passes.map((r) => r.id)).toContain('color-contrast');
	return describir(resultado.violations);
}

test.describe('accessibility (WCAG 2.1 A/AA)', () => {
	test.beforeEach(async ({ context }) => {
		await servirFeriadosWeb(context, feriados);
		await servirFeriadosNager(context, feriados);
	});

	for (const pantalla of [...pantallas, liquidacionConResultado]) {
		for (const { entorno, escritorio } of entornos) {
			test(`${pantalla.nombre} (${pantalla.ruta}, ${entorno}) has no violations in light and dark`, async ({
				context
			}) => {
				for (const tema of temas) {
					const page = await context.newPage();
					const fallas = await auditar(page, pantalla, escritorio, tema);
					expect.soft(fallas, `${tema} theme`).toEqual([]);
					await page.close();
				}
			});
		}
	}
});
