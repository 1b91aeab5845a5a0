import { expect, test, type Page } from '@playwright/test';
import { abrir, abrirPaletaConAtajo, dialogoPaleta as dialogo } from './app';

const campo = (page: Page) => dialogo(page).getByPlaceholder('Buscar herramienta...');
const opciones = (page: Page) => dialogo(page).getByRole('listitem');

const abrirConAtajo = abrirPaletaConAtajo;

// A screen's first-run tour would cover the controls under test.
test.beforeEach(({ page }) =>
	page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'))
);

test.describe('opening the palette', () => {
	const maneras = [
		{
			manera: 'the wide search button',
			ancho: 1280,
			abrirPaleta: (page: Page) =>
				page.getByRole('button', { name: 'Buscar herramienta... Ctrl K' }).click()
		},
		{
			manera: 'the search icon button',
			ancho: 900,
			abrirPaleta: (page: Page) => page.getByRole('button', { name: 'Buscar', exact: true }).click()
		},
		{ manera: 'Ctrl+K', ancho: 1280, abrirPaleta: abrirConAtajo }
	];

	for (const { manera, ancho, abrirPaleta } of maneras) {
		test(`opens with ${manera} and focuses the field`, async ({ page }) => {
			await page.setViewportSize({ width: ancho, height: 800 });
			await abrir(page, '/caja');
			await abrirPaleta(page);
			await expect(dialogo(page)).toBeVisible();
			await expect(campo(page)).toBeFocused();
			await expect(opciones(page)).toHaveCount(19);
		});
	}

	const campos = [
		{ campo: 'text field', html: '<input type="text" aria-label="prueba">' },
		{ campo: 'number field', html: '<input type="number" aria-label="prueba">' },
		{ campo: 'text area', html: '<textarea aria-label="prueba"></textarea>' },
		{ campo: 'editable element', html: '<div contenteditable="true" aria-label="prueba">x</div>' }
	];

	for (const { campo: nombre, html } of campos) {
		test(`Ctrl+K inside a ${nombre} does not open it`, async ({ page }) => {
			await abrir(page, '/recibo');
			await page.locator('main').evaluate((main, html) => {
				main.insertAdjacentHTML('beforeend', html);
			}, html);
			const destino = page.getByLabel('prueba');
			await destino.focus();
			await destino.press('Control+k');
			await expect(dialogo(page)).toBeHidden();
			// The same keys elsewhere still open it.
			await abrirConAtajo(page);
		});
	}
});

test.describe('matching', () => {
	const casos = [
		{ consulta: 'arriendo', herramientas: ['Contratos'] },
		{ consulta: 'nda', herramientas: ['Contratos', 'Calendario'] },
		{ consulta: 'iva', herramientas: ['Proforma', 'Calculadoras'] },
		{ consulta: 'cedula', herramientas: ['Validador cédula y RUC'] },
		{ consulta: 'cédula', herramientas: ['Validador cédula y RUC'] },
		{ consulta: '  NÓMINA ', herramientas: ['Nómina'] },
		{ consulta: 'xyz', herramientas: [] }
	];

	for (const { consulta, herramientas } of casos) {
		test(`"${consulta}" lists ${herramientas.join(', ') || 'nothing'}`, async ({ page }) => {
			await abrir(page, '/');
			await abrirConAtajo(page);
			await campo(page).fill(consulta);
			await expect(opciones(page)).toHaveText(herramientas);
			const nada = dialogo(page).getByText('Nada encontrado.');
			if (herramientas.length === 0) await expect(nada).toBeVisible();
			else await expect(nada).toBeHidden();
		});
	}
});

test.describe('choosing and closing', () => {
	test('choosing a tool opens it and closes the palette', async ({ page }) => {
		await abrir(page, '/');
		await abrirConAtajo(page);
		await campo(page).fill('arriendo');
		await dialogo(page).getByRole('button', { name: 'Contratos' }).click();
		await expect(page).toHaveURL(/\/contrato\/?$/);
		await expect(dialogo(page)).toBeHidden();
		await expect(page.getByRole('heading', { level: 1, name: 'Contratos' })).toBeVisible();
	});

	test('Enter opens the highlighted tool; arrows move the highlight', async ({ page }) => {
		await abrir(page, '/');
		await abrirConAtajo(page);
		await campo(page).fill('iva');
		await campo(page).press('ArrowDown');
		await campo(page).press('Enter');
		await expect(page).toHaveURL(/\/calculadoras\/?$/);
		await expect(dialogo(page)).toBeHidden();
	});

	const cierres = [
		{ cierre: 'choosing a tool', cerrar: (page: Page) => opciones(page).first().click() },
		{ cierre: 'Escape', cerrar: (page: Page) => page.keyboard.press('Escape') },
		{ cierre: 'a press outside', cerrar: (page: Page) => page.mouse.click(10, 700) }
	];

	for (const { cierre, cerrar } of cierres) {
		test(`after closing by ${cierre} it reopens empty with all 19 tools`, async ({ page }) => {
			await abrir(page, '/');
			await abrirConAtajo(page);
			await campo(page).fill('recibo');
			await expect(opciones(page)).toHaveCount(1);
			await cerrar(page);
			await expect(dialogo(page)).toBeHidden();
			await abrirConAtajo(page);
			await expect(campo(page)).toHaveValue('');
			await expect(opciones(page)).toHaveCount(19);
		});
	}
});
