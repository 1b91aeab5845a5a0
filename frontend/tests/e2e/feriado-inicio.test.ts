import { expect, test, type Page, type Request } from '@playwright/test';
import { abrir } from './app';
import { servirFeriadosNager, servirFeriadosWeb, type Feriado } from './mock-network/feriados';

// Ecuador's clock, so the local year and the UTC date can disagree on New Year's Eve.
test.use({ timezoneId: 'America/Guayaquil' });

const franja = (page: Page) => page.getByRole('complementary', { name: 'Próximo feriado' });

// Out of date order on purpose: nothing promises one.
const anio2025: Feriado[] = [
	{ date: '2025-12-25', nombre: 'Navidad' },
	{ date: '2025-11-03', nombre: 'Independencia de Cuenca' }
];
const anio2026: Feriado[] = [
	{ date: '2026-12-25', nombre: 'Navidad' },
	{ date: '2026-05-01', nombre: 'Día del Trabajo' },
	{ date: '2026-01-01', nombre: 'Año Nuevo' },
	{ date: '2026-05-25', nombre: 'Batalla de Pichincha' }
];
const anio2027: Feriado[] = [
	{ date: '2027-02-08', nombre: 'Carnaval' },
	{ date: '2027-01-01', nombre: 'Año Nuevo' }
];
const servicio = { 2025: anio2025, 2026: anio2026, 2027: anio2027 };

async function abrirInicioEl(page: Page, instante: string) {
	await page.clock.setFixedTime(new Date(instante));
	await abrir(page, '/');
}

test.describe('the next-holiday strip in the web deployment', () => {
	const casos = [
		{
			caso: 'a holiday today',
			instante: '2026-05-01T15:00:00Z',
			texto: 'Próximo feriado: Día del Trabajo, 1 de mayo (es hoy)',
			pedidos: [2026]
		},
		{
			caso: 'a holiday tomorrow',
			instante: '2026-04-30T15:00:00Z',
			texto: 'Próximo feriado: Día del Trabajo, 1 de mayo (en 1 día)',
			pedidos: [2026]
		},
		{
			caso: 'a holiday in ten days',
			instante: '2026-04-21T15:00:00Z',
			texto: 'Próximo feriado: Día del Trabajo, 1 de mayo (en 10 días)',
			pedidos: [2026]
		},
		{
			caso: 'the last holiday of the year past',
			instante: '2026-12-26T15:00:00Z',
			texto: 'Próximo feriado: Año Nuevo, 1 de enero (en 6 días)',
			pedidos: [2026, 2027]
		},
		{
			// 19:30 on 31 December in Guayaquil is already 1 January in UTC.
			// Still 31 December on the user's calendar, though UTC has reached the new year.
			caso: 'the local day, not the UTC one',
			instante: '2026-01-01T00:30:00Z',
			texto: 'Próximo feriado: Año Nuevo, 1 de enero (en 1 día)',
			pedidos: [2025, 2026]
		}
	];

	for (const { caso, instante, texto, pedidos } of casos) {
		test(`names ${caso}`, async ({ page, context }) => {
			const hechos = await servirFeriadosWeb(context, servicio);
			await abrirInicioEl(page, instante);
			await expect(franja(page)).toHaveText(texto);
			expect(hechos).toEqual(pedidos);
		});
	}

	test('sits above the hero and colours today in the accent, later days dimmed', async ({
		page,
		context
	}) => {
		await servirFeriadosWeb(context, servicio);
		await abrirInicioEl(page, '2026-05-01T15:00:00Z');
		const acento = await page.evaluate(() =>
			getComputedStyle(document.documentElement).getPropertyValue('--vt-accent').trim()
		);
		await expect(franja(page).getByText('(es hoy)')).toHaveCSS('color', rgb(acento));
		await expect(franja(page).getByText('Día del Trabajo')).toHaveCSS('font-weight', '600');
		const [cajaFranja, cajaTitulo] = await Promise.all([
			franja(page).boundingBox(),
			page.getByRole('heading', { level: 1 }).boundingBox()
		]);
		expect(cajaFranja!.y + cajaFranja!.height).toBeLessThan(cajaTitulo!.y);

		await abrirInicioEl(page, '2026-04-30T15:00:00Z');
		await expect(franja(page).getByText('(en 1 día)')).not.toHaveCSS('color', rgb(acento));
	});
});

test('inside the desktop host the strip asks the public holiday service', async ({
	page,
	context
}) => {
	await page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));
	const web = await servirFeriadosWeb(context, servicio);
	// The service left one local name empty: its English name stands in.
	const nager = await servirFeriadosNager(context, servicio, ['2026-05-25']);
	await abrirInicioEl(page, '2026-05-02T15:00:00Z');
	await expect(franja(page)).toHaveText(
		'Próximo feriado: Batalla de Pichincha, 25 de mayo (en 23 días)'
	);
	expect(nager).toEqual([2026]);
	expect(web).toEqual([]);
});

test.describe('no strip when the holiday request fails', () => {
	const casos = [
		{ caso: 'no network, web', escritorio: false, anio2026: 'falla' as const },
		{ caso: 'an error status, web', escritorio: false, anio2026: 'error 500' as const },
		{ caso: 'no network, desktop', escritorio: true, anio2026: 'falla' as const },
		{
			caso: 'next year failing after the last holiday',
			escritorio: false,
			anio2027: 'falla' as const
		}
	];

	for (const caso of casos) {
		test(caso.caso, async ({ page, context }) => {
			if (caso.escritorio) {
				await page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));
			}
			const respuestas = {
				2026: caso.anio2026 ?? anio2026,
				2027: caso.anio2027 ?? anio2027
			};
			const pedidos = caso.escritorio
				? await servirFeriadosNager(context, respuestas)
				: await servirFeriadosWeb(context, respuestas);
			const errores: string[] = [];
			page.on('pageerror', (error) => errores.push(error.message));
			const deFeriados = (peticion: Request) => /feriados|PublicHolidays/.test(peticion.url());
			const respondido =
				caso.anio2026 === 'error 500'
					? page.waitForEvent('requestfinished', deFeriados)
					: page.waitForEvent('requestfailed', deFeriados);
			await abrirInicioEl(page, caso.anio2027 ? '2026-12-28T15:00:00Z' : '2026-04-21T15:00:00Z');
			await respondido;
			// Let the failed request's promise settle before looking.
			await page.evaluate(
				() => new Promise((listo) => requestAnimationFrame(() => requestAnimationFrame(listo)))
			);
			await expect(franja(page)).toHaveCount(0);
			await expect(page.getByRole('heading', { level: 1 })).toBeVisible();
			expect(pedidos).toEqual(caso.anio2027 ? [2026, 2027] : [2026]);
			expect(errores).toEqual([]);
		});
	}
});

/** "#b45309" as getComputedStyle reports colours. */
function rgb(hex: string): string {
	const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
	return `rgb(${r}, ${g}, ${b})`;
}
