import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Locator, type Page } from '@playwright/test';
import { abrir } from './app';

const tarjeta = (page: Page, titulo: string) => page.getByRole('region', { name: titulo });

/** The figures of a card's result, as [label, figure] rows. */
function filas(region: Locator) {
	return region
		.locator('dl > div')
		.evaluateAll((divs) =>
			divs.map((d) => [d.querySelector('dt')?.textContent, d.querySelector('dd')?.textContent])
		);
}

test.describe('calculators screen', () => {
	test.beforeEach(async ({ page }) => {
		await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
		await page.setViewportSize({ width: 1280, height: 900 });
		await abrir(page, '/calculadoras');
	});

	test('décimos: defaults, the SBU button, months capped at 12, a typed comma', async ({
		page
	}) => {
		await expect(
			page.getByText('Cálculos rápidos y referenciales. Se actualizan en vivo.')
		).toBeVisible();
		await expect(page.getByRole('tab', { name: 'Décimos' })).toHaveAttribute(
			'aria-selected',
			'true'
		);
		const decimos = tarjeta(page, 'Décimos (13° y 14°)');
		expect(await filas(decimos)).toEqual([
			['Décimo tercero', '$0,00'],
			['Décimo cuarto (SBU 482)', '$482,00']
		]);

		const casos: [string, string, string, string][] = [
			['600', '7', '$350,00', '$281,17'],
			['600', '15', '$600,00', '$482,00'],
			['600,50', '12', '$600,50', '$482,00'],
			['', '', '$0,00', '$0,00']
		];
		for (const [sueldo, meses, tercero, cuarto] of casos) {
			await page.getByLabel('Sueldo mensual (USD)').fill(sueldo);
			await page.getByLabel('Meses trabajados').fill(meses);
			expect(await filas(decimos)).toEqual([
				['Décimo tercero', tercero],
				['Décimo cuarto (SBU 482)', cuarto]
			]);
		}

		// More than 12 months is flagged on the field, and the result counts 12.
		const meses = page.getByLabel('Meses trabajados');
		await meses.fill('15');
		await expect(meses).toHaveAttribute('aria-invalid', 'true');
		await expect(decimos.getByText('Son 12 como máximo: se cuentan 12 meses.')).toBeVisible();
		await expect(decimos.locator('dd').last()).toHaveText('$482,00');
		await meses.fill('12');
		await expect(meses).not.toHaveAttribute('aria-invalid');
		await expect(decimos.getByText('De 0 a 12; más de 12 cuentan como 12.')).toBeVisible();
		await page.getByRole('button', { name: 'SBU $482' }).click();
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('482');
		await expect(decimos.locator('dd').first()).toHaveText('$482,00');

		// A figure it cannot read is flagged and counts as empty, never as the last good one.
		await page.getByLabel('Sueldo mensual (USD)').fill('abc');
		await expect(decimos.getByText('Escribe un número, por ejemplo 600,50')).toBeVisible();
		await expect(decimos.locator('dd').first()).toHaveText('$0,00');
	});

	test('VAT added and taken out, live as the switch moves', async ({ page }) => {
		await page.getByRole('tab', { name: 'IVA' }).click();
		const iva = tarjeta(page, 'IVA (15%)');
		expect(await filas(iva)).toEqual([
			['Base', '$0,00'],
			['IVA', '$0,00'],
			['Total', '$0,00']
		]);
		await page.getByLabel('Monto (USD)').fill('100');
		expect(await filas(iva)).toEqual([
			['Base', '$100,00'],
			['IVA', '$15,00'],
			['Total', '$115,00']
		]);
		const interruptor = page.getByRole('switch', { name: 'El monto ya incluye IVA' });
		await expect(interruptor).not.toBeChecked();
		await page.getByText('El monto ya incluye IVA').click();
		await expect(interruptor).toBeChecked();
		await page.getByLabel('Monto (USD)').fill('115');
		expect(await filas(iva)).toEqual([
			['Base', '$100,00'],
			['IVA', '$15,00'],
			['Total', '$115,00']
		]);
		await page.getByLabel('Monto (USD)').fill('10');
		expect(await filas(iva)).toEqual([
			['Base', '$8,70'],
			['IVA', '$1,30'],
			['Total', '$10,00']
		]);
	});

	test('profit share, each figure from the profit', async ({ page }) => {
		await page.getByRole('tab', { name: 'Utilidades' }).click();
		const utilidades = tarjeta(page, 'Utilidades (15%)');
		await expect(
			utilidades.getByText(
				'El reparto exacto depende de los días trabajados y las cargas de cada empleado.'
			)
		).toBeVisible();
		for (const [utilidad, esperado] of [
			['10000', ['$1.000,00', '$500,00', '$1.500,00']],
			// The total is the sum of the two shares shown above it, not 0.105 → 0.11.
			['0,70', ['$0,07', '$0,03', '$0,10']]
		] as const) {
			await page.getByLabel('Utilidad de la empresa (USD)').fill(utilidad);
			expect(await filas(utilidades)).toEqual([
				['10% trabajadores', esperado[0]],
				['5% cargas familiares', esperado[1]],
				['Total a repartir', esperado[2]]
			]);
		}
	});

	test('loan instalment at 16 % and 0 %, months below 1 and fractional', async ({ page }) => {
		await page.getByRole('tab', { name: 'Préstamo' }).click();
		const prestamo = tarjeta(page, 'Cuota de préstamo');
		await expect(page.getByLabel('Tasa anual %')).toHaveValue('16');
		await expect(page.getByLabel('Meses', { exact: true })).toHaveValue('12');
		const casos: [string, string, string, string[]][] = [
			['1000', '16', '12', ['$90,73', '$1.088,77', '$88,77']],
			['1000', '0', '12', ['$83,33', '$1.000,00', '$0,00']],
			['1000', '16', '', ['$1.013,33', '$1.013,33', '$13,33']],
			['1000', '16', '0', ['$1.013,33', '$1.013,33', '$13,33']],
			['1000', '16', '2,7', ['$510,02', '$1.020,04', '$20,04']]
		];
		for (const [monto, tasa, meses, [cuota, total, interes]] of casos) {
			await page.getByLabel('Monto', { exact: true }).fill(monto);
			await page.getByLabel('Tasa anual %').fill(tasa);
			await page.getByLabel('Meses', { exact: true }).fill(meses);
			expect(await filas(prestamo), `${monto} ${tasa} ${meses}`).toEqual([
				['Cuota mensual', cuota],
				['Total a pagar', total],
				['Interés total', interes]
			]);
		}
		// Below 1 is flagged under the field while the result counts it as 1.
		await page.getByLabel('Meses', { exact: true }).fill('0');
		await expect(prestamo.getByText('Debe ser al menos 1')).toBeVisible();
		await expect(prestamo.locator('dd').first()).toHaveText('$1.013,33');
	});

	test('switching tabs keeps what was typed; a new visit starts over', async ({ page }) => {
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await page.getByRole('tab', { name: 'Préstamo' }).click();
		await page.getByLabel('Monto', { exact: true }).fill('1000');
		await expect(page.getByLabel('Sueldo mensual (USD)')).toBeHidden();
		await page.getByRole('tab', { name: 'Décimos' }).click();
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('600');
		await page.getByRole('tab', { name: 'Préstamo' }).click();
		await expect(page.getByLabel('Monto', { exact: true })).toHaveValue('1000');

		await page.goto('/');
		await abrir(page, '/calculadoras');
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('');
		await expect(tarjeta(page, 'Décimos (13° y 14°)').locator('dd').first()).toHaveText('$0,00');
	});

	test('the guide walks its three steps over the tabs and the card', async ({ page }) => {
		const popover = page.locator('.driver-popover.guia-vt');
		await page.getByRole('button', { name: 'Guía' }).click();
		const pasos = [
			['Guía rápida', 'Aquí tienes cuatro calculadoras en una. Puedes salir cuando quieras.'],
			['Elige la calculadora', 'Cambia entre Décimos, IVA, Utilidades y Cuota de préstamo.'],
			['Resultado en vivo', 'Llena los campos y el resultado se actualiza solo, sin botón.']
		];
		for (const [i, [titulo, texto]] of pasos.entries()) {
			if (i > 0) await popover.getByRole('button', { name: 'Siguiente' }).click();
			await expect(popover.locator('.driver-popover-title')).toHaveText(titulo);
			await expect(popover.locator('.driver-popover-description')).toHaveText(texto);
			await expect(popover.locator('.driver-popover-progress-text')).toHaveText(`${i + 1} de 3`);
		}
		await expect(page.locator('[data-guia="panel"]')).toHaveClass(/driver-active-element/);
		await popover.getByRole('button', { name: 'Entendido' }).click();
		await expect(popover).toHaveCount(0);
	});

	for (const tema of ['light', 'dark']) {
		test(`every tab passes axe in the ${tema} theme`, async ({ page }) => {
			await page.emulateMedia({ reducedMotion: 'reduce' });
			await page.evaluate((t) => localStorage.setItem('ventola:tema', t), tema);
			await abrir(page, '/calculadoras');
			await expect(page.locator('html')).toHaveClass(tema);
			for (const pestana of ['Décimos', 'IVA', 'Utilidades', 'Préstamo']) {
				await page.getByRole('tab', { name: pestana }).click();
				const { violations } = await new AxeBuilder({ page })
					.withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'])
					.analyze();
				expect(violations.map((v) => `${pestana}: ${v.id}`)).toEqual([]);
			}
		});
	}
});
