import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';

const cabecera = (page: Page) => page.getByRole('banner');
const grupo = (page: Page, titulo: string) =>
	cabecera(page).getByRole('button', { name: titulo, exact: true });
const enlace = (page: Page, label: string) =>
	cabecera(page).getByRole('link', { name: label, exact: true });

test.describe('header at each width', () => {
	const anchos = [
		{ ancho: 1280, grupos: true, busquedaAncha: true, iconoBuscar: false, menuMovil: false },
		{ ancho: 900, grupos: true, busquedaAncha: false, iconoBuscar: true, menuMovil: false },
		{ ancho: 390, grupos: false, busquedaAncha: false, iconoBuscar: true, menuMovil: true }
	];

	for (const { ancho, grupos, busquedaAncha, iconoBuscar, menuMovil } of anchos) {
		test(`${ancho} px shows the right controls`, async ({ page }) => {
			await page.setViewportSize({ width: ancho, height: 800 });
			await abrir(page, '/');
			const visible = async (locator: ReturnType<Page['getByRole']>, si: boolean) =>
				si ? expect(locator).toBeVisible() : expect(locator).toBeHidden();
			for (const titulo of ['Documentos', 'Laboral', 'Cálculos y fechas', 'Negocio', 'Empleo']) {
				await visible(grupo(page, titulo), grupos);
			}
			await visible(enlace(page, 'Historial'), grupos);
			await visible(
				cabecera(page).getByRole('button', { name: /Buscar herramienta/ }),
				busquedaAncha
			);
			await visible(
				cabecera(page).getByRole('button', { name: 'Buscar', exact: true }),
				iconoBuscar
			);
			await visible(cabecera(page).getByRole('button', { name: 'Menú' }), menuMovil);
			await expect(cabecera(page).getByRole('button', { name: 'Tema' })).toBeVisible();
			await expect(cabecera(page).getByRole('link', { name: 'Ventola' })).toHaveAttribute(
				'href',
				'/'
			);
			// Nothing in the header may spill past the window (the kept scrollbar gutter
			// makes the page narrower than the window, never wider).
			const desborde = await page.evaluate(
				() => document.documentElement.scrollWidth - document.documentElement.clientWidth
			);
			expect(desborde).toBeLessThanOrEqual(0);
		});
	}
});

for (const ancho of [1280, 900]) {
	test.describe(`group drop-downs at ${ancho} px`, () => {
		test.beforeEach(async ({ page }) => {
			// The screen's first-run tour would cover the header.
			await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
			await page.setViewportSize({ width: ancho, height: 800 });
			await abrir(page, '/caja');
		});

		test('the same button opens and closes its drop-down', async ({ page }) => {
			await grupo(page, 'Laboral').click();
			await expect(grupo(page, 'Laboral')).toHaveAttribute('aria-expanded', 'true');
			await expect(enlace(page, 'Horas extra')).toBeVisible();
			await grupo(page, 'Laboral').click();
			await expect(grupo(page, 'Laboral')).toHaveAttribute('aria-expanded', 'false');
			await expect(enlace(page, 'Horas extra')).toBeHidden();
		});

		test('another group button switches to that group', async ({ page }) => {
			await grupo(page, 'Laboral').click();
			await grupo(page, 'Empleo').click();
			await expect(enlace(page, 'Hoja de vida')).toBeVisible();
			await expect(enlace(page, 'Horas extra')).toBeHidden();
			await expect(cabecera(page).locator('[aria-expanded="true"]')).toHaveCount(1);
		});

		test('a press outside closes the drop-down', async ({ page }) => {
			await grupo(page, 'Documentos').click();
			await expect(enlace(page, 'Pagaré')).toBeVisible();
			// Bottom right: clear of the panel, which hangs under the header on the left.
			await page.mouse.click(ancho - 24, 760);
			await expect(enlace(page, 'Pagaré')).toBeHidden();
		});

		test('Escape closes it and returns focus to its button', async ({ page }) => {
			await grupo(page, 'Negocio').click();
			await page.keyboard.press('ArrowDown');
			await expect(enlace(page, 'Caja: ingresos y gastos')).toBeFocused();
			await page.keyboard.press('Escape');
			await expect(enlace(page, 'Caja: ingresos y gastos')).toBeHidden();
			await expect(grupo(page, 'Negocio')).toBeFocused();
		});

		test('choosing an item opens the tool and closes the drop-down', async ({ page }) => {
			await grupo(page, 'Laboral').click();
			await enlace(page, 'Horas extra').click();
			await expect(page).toHaveURL(/\/horas-extra\/?$/);
			await expect(page.getByRole('heading', { level: 1 })).toHaveText(
				'Calculadora de horas extra'
			);
			await expect(enlace(page, 'Horas extra')).toBeHidden();
			await expect(grupo(page, 'Laboral')).toHaveAttribute('aria-expanded', 'false');
		});

		test("the current route's group and item are marked", async ({ page }) => {
			const peso = (locator: ReturnType<Page['getByRole']>) =>
				locator.evaluate((el) => Number(getComputedStyle(el).fontWeight));
			expect(await peso(grupo(page, 'Negocio'))).toBeGreaterThanOrEqual(600);
			expect(await peso(grupo(page, 'Laboral'))).toBeLessThan(600);
			await grupo(page, 'Negocio').click();
			await expect(enlace(page, 'Caja: ingresos y gastos')).toHaveAttribute('aria-current', 'page');
			await expect(enlace(page, 'Generador de QR')).not.toHaveAttribute('aria-current', 'page');
		});
	});
}

test.describe('mobile menu below 768 px', () => {
	test.beforeEach(async ({ page }) => {
		await page.setViewportSize({ width: 390, height: 800 });
		await abrir(page, '/');
	});

	const menu = (page: Page) => page.getByRole('navigation', { name: 'Menú de herramientas' });
	const boton = (page: Page) => page.getByRole('button', { name: 'Menú' });

	test('the menu button opens and closes it', async ({ page }) => {
		await expect(menu(page)).toBeHidden();
		await boton(page).click();
		await expect(menu(page)).toBeVisible();
		await expect(boton(page)).toHaveAttribute('aria-expanded', 'true');
		await boton(page).click();
		await expect(menu(page)).toBeHidden();
	});

	test('Escape closes it and returns focus to the menu button', async ({ page }) => {
		await boton(page).click();
		await menu(page).getByRole('link', { name: 'Nómina' }).focus();
		await page.keyboard.press('Escape');
		await expect(menu(page)).toBeHidden();
		await expect(boton(page)).toBeFocused();
	});

	test('it lists every group with its tools, then Historial', async ({ page }) => {
		await boton(page).click();
		await expect(menu(page).getByRole('heading')).toHaveText([
			'Documentos',
			'Laboral',
			'Cálculos y fechas',
			'Negocio',
			'Empleo'
		]);
		await expect(menu(page).getByRole('link')).toHaveCount(19 + 2);
		await expect(menu(page).getByRole('link', { name: 'Historial' })).toHaveAttribute(
			'href',
			'/historial'
		);
	});

	test('a change of route closes it', async ({ page }) => {
		await boton(page).click();
		await menu(page).getByRole('link', { name: 'Recibo' }).click();
		await expect(page).toHaveURL(/\/recibo\/?$/);
		await expect(menu(page)).toBeHidden();
		await expect(boton(page)).toHaveAttribute('aria-expanded', 'false');
	});
});

test('the footer lists the tools and opens the publisher link in a new window', async ({
	page
}) => {
	await abrir(page, '/');
	const pie = page.getByRole('contentinfo');
	await expect(pie.getByRole('link')).toHaveCount(19 + 1);
	const editor = pie.getByRole('link').last();
	await expect(editor).toHaveAttribute('target', '_blank');
	await expect(editor).toHaveAttribute('rel', 'noopener noreferrer');
	await expect(pie).toContainText('Para Ecuador. No es asesoría legal ni tributaria.');
});
