import { expect, test, type Page } from '@playwright/test';
import { writeFile } from 'node:fs/promises';
import { abrir, abrirPaletaConAtajo, dialogoPaleta as dialogo } from './app';

const campo = (page: Page) => dialogo(page).getByPlaceholder('Buscar herramienta...');
const opciones = (page: Page) => dialogo(page).getByRole('option');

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
		// Accents and capitals do not matter on either side.
		{ consulta: 'nomina', herramientas: ['Nómina'] },
		{ consulta: 'LIQUIDACION', herramientas: ['Liquidación', 'Acta de finiquito'] },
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
		await dialogo(page).getByRole('option', { name: 'Contratos' }).click();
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

	test('Up and Down move a selection that assistive technology and the eye can follow', async ({
		page
	}) => {
		await page.setViewportSize({ width: 1280, height: 700 });
		await abrir(page, '/');
		await abrirConAtajo(page);
		const elegida = dialogo(page).getByRole('option', { selected: true });
		const anunciada = async () => {
			const id = await campo(page).getAttribute('aria-activedescendant');
			return (await dialogo(page).locator(`[id="${id}"]`).textContent())?.trim();
		};
		await expect(elegida).toHaveText('Proforma');
		expect(await anunciada()).toBe('Proforma');
		// Down through the list, past the height of its box: the choice stays in view.
		for (let i = 0; i < 14; i++) await campo(page).press('ArrowDown');
		await expect(elegida).toHaveText('Caja: ingresos y gastos');
		expect(await anunciada()).toBe('Caja: ingresos y gastos');
		await expect(elegida).toBeInViewport({ ratio: 1 });
		await expect(opciones(page).first()).not.toBeInViewport();
		await campo(page).press('ArrowUp');
		await expect(elegida).toHaveText('Validador cédula y RUC');
		// Up from the first wraps to the last.
		await campo(page).fill('iva');
		await campo(page).press('ArrowUp');
		await expect(elegida).toHaveText('Calculadoras');
		await campo(page).press('ArrowDown');
		await expect(elegida).toHaveText('Proforma');
		await campo(page).press('Enter');
		await expect(page).toHaveURL(/\/proforma\/?$/);
	});

	test('a modal dialog keeps the palette shut, so a restore is never dropped', async ({
		page
	}, info) => {
		await abrir(page, '/historial');
		const ruta = info.outputPath('respaldo.json');
		await writeFile(
			ruta,
			JSON.stringify({
				app: 'ventola',
				data: { 'ventola:recibos': [{ id: 'r1', recibiDe: 'Ana' }] }
			})
		);
		const selector = page.waitForEvent('filechooser');
		await page.getByRole('button', { name: 'Restaurar respaldo' }).click();
		await (await selector).setFiles(ruta);
		const restaurar = page.getByRole('dialog', { name: '¿Restaurar este respaldo?' });
		await expect(restaurar).toBeVisible();
		await page.keyboard.press('Control+k');
		await expect(dialogo(page)).toHaveCount(0);
		// Under an open palette this click would land on its overlay.
		await restaurar.getByRole('button', { name: 'Restaurar' }).click();
		await expect(page).toHaveURL(/\/historial\/?$/);
		await expect(
			page.locator('[data-sonner-toast]').filter({ hasText: 'Datos restaurados' })
		).toBeVisible();
		// With the dialog gone the shortcut works again.
		await abrirConAtajo(page);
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
