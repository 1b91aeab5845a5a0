import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';

const titular = (page: Page) => page.locator('[data-precio]');

/** The result's rows as [label, figure]. */
function filas(page: Page) {
	return page
		.getByRole('region', { name: 'Precio de venta' })
		.locator('dl > div')
		.evaluateAll((divs) =>
			divs.map((d) => [d.querySelector('dt')?.textContent, d.querySelector('dd')?.textContent])
		);
}

const modoCosto = (page: Page) =>
	page.getByRole('button', { name: 'El costo (lo que sumo encima)' });
const modoPrecio = (page: Page) =>
	page.getByRole('button', { name: 'El precio (margen sobre venta)' });

test.describe('sale price screen', () => {
	test.beforeEach(async ({ page }) => {
		await page.setViewportSize({ width: 1280, height: 900 });
		await abrir(page, '/precio');
	});

	test('starts with the hint and markup at 30 % with VAT', async ({ page }) => {
		await expect(
			page.getByText(
				'Pon el costo y cuánto quieres ganar, y te damos el precio de venta. Se calcula en vivo.'
			)
		).toBeVisible();
		await expect(page.getByLabel('Costo del producto (USD)')).toHaveAttribute(
			'placeholder',
			'0.00'
		);
		await expect(page.getByLabel('Porcentaje (%)')).toHaveValue('30');
		await expect(page.getByText('El porcentaje es sobre:')).toBeVisible();
		await expect(modoCosto(page)).toHaveAttribute('aria-pressed', 'true');
		await expect(modoPrecio(page)).toHaveAttribute('aria-pressed', 'false');
		await expect(page.getByRole('switch', { name: 'Mostrar precio con IVA (15%)' })).toBeChecked();
		await expect(page.getByText('Escribe el costo para ver el precio.')).toBeVisible();
		await expect(titular(page)).toHaveCount(0);
		// No guide on this screen.
		await expect(page.getByRole('button', { name: 'Guía' })).toHaveCount(0);
	});

	const casos: {
		costo: string;
		porcentaje: string;
		modo: 'costo' | 'precio';
		titular: string;
		filas: string[];
	}[] = [
		{
			costo: '10',
			porcentaje: '30',
			modo: 'costo',
			titular: '$14,95',
			filas: ['$13,00', '$1,95', '$3,00', '23.08%', '30%']
		},
		{
			costo: '10',
			porcentaje: '30',
			modo: 'precio',
			titular: '$16,43',
			filas: ['$14,29', '$2,14', '$4,29', '30%', '42.86%']
		},
		{
			costo: '10',
			porcentaje: '100',
			modo: 'precio',
			titular: '$11.500,00',
			filas: ['$10.000,00', '$1.500,00', '$9.990,00', '99.9%', '99900%']
		},
		{
			costo: '10',
			porcentaje: '150',
			modo: 'precio',
			titular: '$11.500,00',
			filas: ['$10.000,00', '$1.500,00', '$9.990,00', '99.9%', '99900%']
		},
		{
			costo: '10',
			porcentaje: '50',
			modo: 'precio',
			titular: '$23,00',
			filas: ['$20,00', '$3,00', '$10,00', '50%', '100%']
		},
		{
			costo: '3,33',
			porcentaje: '25',
			modo: 'costo',
			titular: '$4,78',
			filas: ['$4,16', '$0,62', '$0,83', '20%', '25%']
		},
		// The headline is the sum of the two lines under it: 1.105 + 0.17 alone would give $1,27.
		{
			costo: '0,85',
			porcentaje: '30',
			modo: 'costo',
			titular: '$1,28',
			filas: ['$1,11', '$0,17', '$0,26', '23.08%', '30%']
		},
		{
			costo: '10',
			porcentaje: '',
			modo: 'costo',
			titular: '$11,50',
			filas: ['$10,00', '$1,50', '$0,00', '0%', '0%']
		}
	];
	for (const c of casos) {
		test(`cost ${c.costo}, ${c.porcentaje || 'empty'} % on the ${c.modo}`, async ({ page }) => {
			await page.getByLabel('Costo del producto (USD)').fill(c.costo);
			await page.getByLabel('Porcentaje (%)').fill(c.porcentaje);
			await (c.modo === 'costo' ? modoCosto(page) : modoPrecio(page)).click();
			await expect(page.getByText('Precio de venta (con IVA)')).toBeVisible();
			await expect(titular(page)).toHaveText(c.titular);
			const etiquetas = [
				'Precio sin IVA',
				'IVA',
				'Ganancia',
				'Margen sobre venta',
				'Recargo sobre costo'
			];
			expect(await filas(page)).toEqual(etiquetas.map((e, i) => [e, c.filas[i]]));
		});
	}

	test('switch off: the price without VAT and no VAT row; cost 0 hides the result', async ({
		page
	}) => {
		await page.getByLabel('Costo del producto (USD)').fill('10');
		await page.getByText('Mostrar precio con IVA (15%)').click();
		await expect(
			page.getByRole('switch', { name: 'Mostrar precio con IVA (15%)' })
		).not.toBeChecked();
		await expect(
			page
				.getByRole('region', { name: 'Precio de venta' })
				.getByText('Precio de venta', { exact: true })
		).toBeVisible();
		await expect(titular(page)).toHaveText('$13,00');
		expect(await filas(page)).toEqual([
			['Precio sin IVA', '$13,00'],
			['Ganancia', '$3,00'],
			['Margen sobre venta', '23.08%'],
			['Recargo sobre costo', '30%']
		]);
		await modoPrecio(page).click();
		await expect(modoPrecio(page)).toHaveAttribute('aria-pressed', 'true');
		await expect(titular(page)).toHaveText('$14,29');

		for (const costo of ['0', '', '-5', 'abc']) {
			await page.getByLabel('Costo del producto (USD)').fill(costo);
			await expect(page.getByText('Escribe el costo para ver el precio.')).toBeVisible();
			await expect(titular(page)).toHaveCount(0);
		}
		await expect(page.getByText('Escribe un número, por ejemplo 600,50')).toBeVisible();
	});

	for (const tema of ['light', 'dark']) {
		test(`the result passes axe in the ${tema} theme`, async ({ page }) => {
			await page.emulateMedia({ reducedMotion: 'reduce' });
			await page.evaluate((t) => localStorage.setItem('ventola:tema', t), tema);
			await abrir(page, '/precio');
			await expect(page.locator('html')).toHaveClass(tema);
			await page.getByLabel('Costo del producto (USD)').fill('10');
			await modoPrecio(page).click();
			await expect(titular(page)).toBeVisible();
			const { violations } = await new AxeBuilder({ page })
				.withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'])
				.analyze();
			expect(violations.map((v) => v.id)).toEqual([]);
		});
	}
});
