// Date and number fields read the Ecuadorian way whatever the system language,
// and the layout keeps the result in reach at the smallest window.
import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';
import { campoFecha, escribirFecha } from './campos';

const total = (page: Page) =>
	page.getByRole('region', { name: /^Liquidación referencial/ }).locator('[data-total]');
const guardadas = (page: Page) =>
	page.evaluate(() => JSON.parse(localStorage.getItem('ventola:liquidaciones') ?? '[]'));

async function abrirLiquidacion(page: Page, ancho = 1280, alto = 900) {
	await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
	await page.setViewportSize({ width: ancho, height: alto });
	await abrir(page, '/liquidacion');
}

for (const locale of ['en-US', 'es-EC']) {
	test.describe(`with the system in ${locale}`, () => {
		test.use({ locale });

		test('dates read day first, typed with or without separators', async ({ page }) => {
			await abrirLiquidacion(page);
			expect(await page.evaluate(() => navigator.language)).toBe(locale);
			await page.getByLabel('Sueldo mensual (USD)').fill('600');
			await escribirFecha(page, 'Fecha de ingreso', '15032022');
			await escribirFecha(page, 'Fecha de salida', '30/06/2025');
			await expect(campoFecha(page, 'Fecha de ingreso')).toHaveText('15/03/2022');
			await expect(campoFecha(page, 'Fecha de salida')).toHaveText('30/06/2025');
			await expect(total(page)).toHaveText('$5.351,96');

			await page.getByRole('button', { name: 'Guardar' }).click();
			const [registro] = await guardadas(page);
			expect([registro.fechaIngreso, registro.fechaSalida]).toEqual(['2022-03-15', '2025-06-30']);
		});

		test('"600,50" and "600.50" are the same pay', async ({ page }) => {
			await abrirLiquidacion(page);
			await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
			await escribirFecha(page, 'Fecha de salida', '30/06/2025');
			const sueldo = page.getByLabel('Sueldo mensual (USD)');
			for (const texto of ['600,50', '600.50']) {
				await sueldo.fill(texto);
				await expect(total(page)).toHaveText('$5.356,05');
				await expect(sueldo).toHaveValue(texto);
				await expect(sueldo).not.toHaveAttribute('aria-invalid');
			}
			await page.getByRole('button', { name: 'Guardar' }).click();
			expect((await guardadas(page))[0].sueldo).toBe(600.5);
		});
	});
}

test.describe('date field', () => {
	const escritas = [
		{ tecleado: '3/6/2025', muestra: '03/06/2025' },
		{ tecleado: '1-12-2024', muestra: '01/12/2024' },
		{ tecleado: '29022024', muestra: '29/02/2024' }
	];

	test('a day the month lacks is flagged, not moved to the end of the month', async ({ page }) => {
		await abrirLiquidacion(page);
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await escribirFecha(page, 'Fecha de ingreso', '31/02/2025');
		await expect(page.getByText('Ese día no existe en ese mes')).toBeVisible();
		await expect(ingreso).toHaveAttribute('aria-invalid', 'true');
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		await expect(page.getByText('Completa sueldo y fechas para ver el cálculo.')).toBeVisible();
	});
	for (const { tecleado, muestra } of escritas) {
		test(`"${tecleado}" is ${muestra}`, async ({ page }) => {
			await abrirLiquidacion(page);
			await escribirFecha(page, 'Fecha de ingreso', tecleado);
			await expect(campoFecha(page, 'Fecha de ingreso')).toHaveText(muestra);
		});
	}

	test('a short year is flagged, not computed as a date centuries ago', async ({ page }) => {
		await abrirLiquidacion(page);
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		await escribirFecha(page, 'Fecha de ingreso', '15/03/22');
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await page.getByLabel('Región').focus();
		await expect(page.getByText('Revisa el año: escríbelo con cuatro cifras')).toBeVisible();
		await expect(ingreso).toHaveAttribute('aria-invalid', 'true');
		await expect(total(page)).toHaveCount(0);
		await expect(page.getByText('Completa sueldo y fechas para ver el cálculo.')).toBeVisible();
	});

	test('digits typed while the calendar is open land in the field', async ({ page }) => {
		await abrirLiquidacion(page);
		const salida = campoFecha(page, 'Fecha de salida');
		await salida.getByRole('button', { name: 'Abrir calendario' }).click();
		const calendario = page.getByRole('dialog');
		await expect(calendario).toBeVisible();
		await page.keyboard.type('30062025');
		await expect(salida).toHaveText('30/06/2025');
		await expect(calendario).toBeVisible();
		await expect(calendario.locator('[data-bits-day][data-selected]')).toHaveText('30');
		await expect(calendario).toContainText('junio de 2025');

		// Choosing a day in the calendar writes it back and closes it.
		await calendario.getByRole('button', { name: /15/ }).first().click();
		await expect(calendario).toBeHidden();
		await expect(salida).toHaveText('15/06/2025');
	});

	test('the calendar follows the dark theme', async ({ page }) => {
		await page.addInitScript(() => localStorage.setItem('ventola:tema', 'dark'));
		await abrirLiquidacion(page);
		await expect(page.locator('html')).toHaveClass(/dark/);
		await campoFecha(page, 'Fecha de ingreso')
			.getByRole('button', { name: 'Abrir calendario' })
			.click();
		// Luminance of the pop-up's background and text, whatever colour syntax they use.
		const [fondo, texto] = await page.getByRole('dialog').evaluate((el) => {
			const lienzo = document.createElement('canvas').getContext('2d', {
				willReadFrequently: true
			})!;
			const luz = (color: string) => {
				lienzo.fillStyle = color;
				lienzo.fillRect(0, 0, 1, 1);
				const [r, g, b] = lienzo.getImageData(0, 0, 1, 1).data;
				return 0.2126 * r + 0.7152 * g + 0.0722 * b;
			};
			const estilo = getComputedStyle(el);
			return [luz(estilo.backgroundColor), luz(estilo.color)];
		});
		// A dark surface under light text, not the light pop-up of the system picker.
		expect(fondo).toBeLessThan(60);
		expect(texto).toBeGreaterThan(180);
	});

	test('"Limpiar" and a hand-off replace what the field shows', async ({ page }) => {
		await page.addInitScript(() => Object.assign(window, { __VENTOLA_PRUEBAS__: true }));
		await abrirLiquidacion(page);
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(campoFecha(page, 'Fecha de ingreso')).toHaveText('dd/mm/aaaa');
		await expect(campoFecha(page, 'Fecha de salida')).toHaveText('dd/mm/aaaa');

		await page.evaluate(() =>
			window.__ventolaPrefill?.dejar('liquidacion', {
				sueldo: 600,
				fechaIngreso: '2022-03-15',
				fechaSalida: '2025-06-30'
			})
		);
		await expect(campoFecha(page, 'Fecha de ingreso')).toHaveText('15/03/2022');
		await expect(campoFecha(page, 'Fecha de salida')).toHaveText('30/06/2025');
		await expect(total(page)).toHaveText('$5.351,96');
	});
});

test.describe('date field clicked where a person clicks', () => {
	// The digits fill the left third of the box; people click its middle or right.
	const sitios = [
		{ sitio: 'centre', x: (ancho: number) => ancho / 2 },
		{ sitio: 'right side', x: (ancho: number) => ancho - 60 }
	];
	const antes = [
		{ caso: 'an empty field', escrito: '', muestra: 'dd/mm/aaaa' },
		{ caso: 'a full field', escrito: '15/02/2024', muestra: '15/02/2024' }
	];
	for (const { sitio, x } of sitios) {
		for (const { caso, escrito, muestra } of antes) {
			test(`a click on the ${sitio} of ${caso}, then "30062025", is 30/06/2025`, async ({
				page
			}) => {
				await abrirLiquidacion(page);
				await page.getByLabel('Sueldo mensual (USD)').fill('600');
				await escribirFecha(page, 'Fecha de salida', '31/12/2025');
				const ingreso = campoFecha(page, 'Fecha de ingreso');
				if (escrito) await escribirFecha(page, 'Fecha de ingreso', escrito);
				await expect(ingreso).toHaveText(muestra);
				const caja = (await ingreso.boundingBox())!;
				expect(caja.width).toBeGreaterThan(250);
				await page.getByLabel('Sueldo mensual (USD)').focus();
				await ingreso.click({ position: { x: x(caja.width), y: caja.height / 2 } });
				await page.keyboard.type('30062025');
				await expect(ingreso).toHaveText('30/06/2025');
				await page.getByRole('button', { name: 'Guardar' }).click();
				expect((await guardadas(page))[0].fechaIngreso).toBe('2025-06-30');
			});
		}
	}

	test('with the day typed, a click on the box goes on at the month', async ({ page }) => {
		await abrirLiquidacion(page);
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await escribirFecha(page, 'Fecha de ingreso', '15');
		await page.getByLabel('Sueldo mensual (USD)').focus();
		const caja = (await ingreso.boundingBox())!;
		await ingreso.click({ position: { x: caja.width / 2, y: caja.height / 2 } });
		await page.keyboard.type('062025');
		await expect(ingreso).toHaveText('15/06/2025');
	});

	test('Ctrl+A selects the whole date: digits replace it, Backspace empties it', async ({
		page
	}) => {
		await abrirLiquidacion(page);
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de salida', '31/12/2025');
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await escribirFecha(page, 'Fecha de ingreso', '15/02/2024');
		await ingreso.locator('[data-segment="year"]').click();
		await page.keyboard.press('Control+a');
		await page.keyboard.type('30062025');
		await expect(ingreso).toHaveText('30/06/2025');
		await page.getByRole('button', { name: 'Guardar' }).click();
		expect((await guardadas(page))[0].fechaIngreso).toBe('2025-06-30');

		await ingreso.locator('[data-segment="month"]').click();
		await page.keyboard.press('Control+a');
		await page.keyboard.press('Backspace');
		await expect(ingreso).toHaveText('dd/mm/aaaa');
	});

	const pegadas = [
		{ pegado: '30/06/2025', muestra: '30/06/2025' },
		{ pegado: '30-06-2025', muestra: '30/06/2025' },
		{ pegado: ' 2025-06-30 ', muestra: '30/06/2025' },
		{ pegado: '3/6/2025', muestra: '03/06/2025' }
	];
	for (const { pegado, muestra } of pegadas) {
		test(`pasting "${pegado}" fills the date`, async ({ page, context }) => {
			await context.grantPermissions(['clipboard-read', 'clipboard-write']);
			await abrirLiquidacion(page);
			const ingreso = campoFecha(page, 'Fecha de ingreso');
			await escribirFecha(page, 'Fecha de ingreso', '15/02/2024');
			await page.evaluate((t) => navigator.clipboard.writeText(t), pegado);
			const caja = (await ingreso.boundingBox())!;
			await ingreso.click({ position: { x: caja.width / 2, y: caja.height / 2 } });
			await page.keyboard.press('Control+v');
			await expect(ingreso).toHaveText(muestra);
			await expect(ingreso).not.toHaveAttribute('aria-invalid');
		});
	}

	test('a pasted day the month lacks is flagged like a typed one', async ({ page, context }) => {
		await context.grantPermissions(['clipboard-read', 'clipboard-write']);
		await abrirLiquidacion(page);
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await page.evaluate(() => navigator.clipboard.writeText('31/02/2026'));
		await ingreso.locator('[data-segment="day"]').click();
		await page.keyboard.press('Control+v');
		await expect(ingreso).toHaveText('31/02/2026');
		await expect(
			page.getByText('Ese día no existe en ese mes: febrero de 2026 tiene 28 días', { exact: true })
		).toBeVisible();
		await expect(ingreso).toHaveAttribute('aria-invalid', 'true');
	});
});

test.describe('a date that does not exist, over today', () => {
	const pantallas = [
		{ ruta: '/recibo', etiqueta: 'Fecha' },
		{ ruta: '/pagare', etiqueta: 'Fecha de emisión' }
	];
	const casos = [
		{ tecleado: '00/00/0000', aviso: 'Esa fecha no existe: revisa el día, el mes y el año' },
		{ tecleado: '00/06/2026', aviso: 'Esa fecha no existe: revisa el día' },
		{ tecleado: '31/02/2026', aviso: 'Ese día no existe en ese mes: febrero de 2026 tiene 28 días' }
	];
	for (const { ruta, etiqueta } of pantallas) {
		for (const { tecleado, aviso } of casos) {
			test(`"${tecleado}" in ${ruta} stays as typed and flagged, never today`, async ({ page }) => {
				await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
				await abrir(page, ruta);
				const fecha = campoFecha(page, etiqueta);
				await expect(fecha).not.toHaveText('dd/mm/aaaa');
				await escribirFecha(page, etiqueta, tecleado);
				await expect(fecha).toHaveText(tecleado);
				await expect(fecha).toHaveAttribute('aria-invalid', 'true');
				await expect(page.getByText(aviso, { exact: true })).toBeVisible();

				// Typed again as a real date, the notice goes.
				await escribirFecha(page, etiqueta, '15/06/2026');
				await expect(fecha).toHaveText('15/06/2026');
				await expect(fecha).not.toHaveAttribute('aria-invalid');
				await expect(page.getByText(aviso, { exact: true })).toHaveCount(0);
			});
		}
	}
});

test.describe('date typed over a complete one', () => {
	// What was there, what is typed over it (from the day on), and either the
	// date it gives or the notice under the field.
	const casos: {
		antes: string;
		tecleado: string;
		muestra: string;
		guardada?: string;
		aviso?: string;
	}[] = [
		{ antes: '15/02/2025', tecleado: '29/02/2024', muestra: '29/02/2024', guardada: '2024-02-29' },
		{
			antes: '15/02/2025',
			tecleado: '29022025',
			muestra: '29/02/2025',
			aviso: 'Ese día no existe en ese mes: febrero de 2025 tiene 28 días'
		},
		{
			antes: '15/02/2025',
			tecleado: '29',
			muestra: '29/02/2025',
			aviso: 'Ese día no existe en ese mes: febrero de 2025 tiene 28 días'
		},
		{ antes: '15/02/2025', tecleado: '30/03/2025', muestra: '30/03/2025', guardada: '2025-03-30' },
		{ antes: '15/02/2025', tecleado: '3/6/2024', muestra: '03/06/2024', guardada: '2024-06-03' },
		{ antes: '15/02/2024', tecleado: '31012025', muestra: '31/01/2025', guardada: '2025-01-31' },
		{ antes: '31/01/2025', tecleado: '28/02/2025', muestra: '28/02/2025', guardada: '2025-02-28' },
		{ antes: '29/02/2024', tecleado: '01/03/2025', muestra: '01/03/2025', guardada: '2025-03-01' },
		{ antes: '15/02/2025', tecleado: '30/04/2025', muestra: '30/04/2025', guardada: '2025-04-30' },
		{
			antes: '10/04/2025',
			tecleado: '31/04/2025',
			muestra: '31/04/2025',
			aviso: 'Ese día no existe en ese mes: abril de 2025 tiene 30 días'
		}
	];
	for (const { antes, tecleado, muestra, guardada, aviso } of casos) {
		test(`"${tecleado}" over ${antes} is ${aviso ? 'flagged' : muestra}`, async ({ page }) => {
			await abrirLiquidacion(page);
			await page.getByLabel('Sueldo mensual (USD)').fill('600');
			await escribirFecha(page, 'Fecha de salida', '30/06/2025');
			const ingreso = campoFecha(page, 'Fecha de ingreso');
			await escribirFecha(page, 'Fecha de ingreso', antes);
			await expect(ingreso).toHaveText(antes);
			await expect(total(page)).toBeVisible();

			await escribirFecha(page, 'Fecha de ingreso', tecleado);
			await expect(ingreso).toHaveText(muestra);
			if (aviso) {
				await expect(page.getByText(aviso, { exact: true })).toBeVisible();
				await expect(ingreso).toHaveAttribute('aria-invalid', 'true');
				// Nothing is computed with a date the user did not write.
				await expect(total(page)).toHaveCount(0);
				await expect(page.getByText('Completa sueldo y fechas para ver el cálculo.')).toBeVisible();
			} else {
				await expect(ingreso).not.toHaveAttribute('aria-invalid');
				await page.getByRole('button', { name: 'Guardar' }).click();
				expect((await guardadas(page))[0].fechaIngreso).toBe(guardada);
			}
		});
	}

	test('a wrong day fixed by the month that follows gives the typed day', async ({ page }) => {
		await abrirLiquidacion(page);
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await escribirFecha(page, 'Fecha de ingreso', '15/02/2025');
		await escribirFecha(page, 'Fecha de ingreso', '31');
		await expect(page.getByText(/^Ese día no existe en ese mes/)).toBeVisible();
		await page.keyboard.type('03');
		await expect(ingreso).toHaveText('31/03/2025');
		await expect(page.getByText(/^Ese día no existe en ese mes/)).toHaveCount(0);
		await expect(ingreso).not.toHaveAttribute('aria-invalid');
	});

	test('a month typed over the 31st keeps the day and flags it, never moves it', async ({
		page
	}) => {
		await abrirLiquidacion(page);
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await escribirFecha(page, 'Fecha de ingreso', '31/01/2025');
		await ingreso.locator('[data-segment="month"]').click();
		await page.keyboard.type('02');
		await expect(ingreso).toHaveText('31/02/2025');
		await expect(
			page.getByText('Ese día no existe en ese mes: febrero de 2025 tiene 28 días', { exact: true })
		).toBeVisible();
		await ingreso.locator('[data-segment="month"]').click();
		await page.keyboard.type('03');
		await expect(ingreso).toHaveText('31/03/2025');
		await expect(ingreso).not.toHaveAttribute('aria-invalid');
	});

	test('clearing the field empties it and drops its notice', async ({ page }) => {
		await abrirLiquidacion(page);
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		const ingreso = campoFecha(page, 'Fecha de ingreso');
		await escribirFecha(page, 'Fecha de ingreso', '15/02/2025');
		await escribirFecha(page, 'Fecha de ingreso', '29/02/2025');
		await expect(page.getByText(/^Ese día no existe en ese mes/)).toBeVisible();
		await ingreso.locator('[data-segment="year"]').click();
		for (let i = 0; i < 12; i++) await page.keyboard.press('Backspace');
		await expect(ingreso).toHaveText('dd/mm/aaaa');
		await expect(page.getByText(/^Ese día no existe en ese mes/)).toHaveCount(0);
		await expect(ingreso).not.toHaveAttribute('aria-invalid');
		await expect(page.getByText('Completa sueldo y fechas para ver el cálculo.')).toBeVisible();

		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await expect(total(page)).toHaveText('$5.351,96');
	});
});

test.describe('number field', () => {
	test.use({ locale: 'en-US' });

	const casos = [
		{ campo: 'Sueldo mensual (USD)', texto: 'seiscientos', error: 'Escribe un número' },
		{ campo: 'Sueldo mensual (USD)', texto: '600,50,1', error: 'Escribe un número' },
		{ campo: 'Sueldo mensual (USD)', texto: '-600', error: 'No puede ser negativo' }
	];
	for (const { campo, texto, error } of casos) {
		test(`"${texto}" in the pay is flagged under the field, not dropped`, async ({ page }) => {
			await abrirLiquidacion(page);
			await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
			await escribirFecha(page, 'Fecha de salida', '30/06/2025');
			const sueldo = page.getByLabel(campo);
			await sueldo.fill('600');
			await expect(total(page)).toHaveText('$5.351,96');
			await sueldo.fill(texto);
			await expect(sueldo).toHaveAttribute('aria-invalid', 'true');
			await expect(sueldo).toHaveAccessibleDescription(new RegExp(`^${error}`));
			await expect(page.getByText(error)).toBeVisible();
			// What the user wrote stays there to be corrected.
			await expect(sueldo).toHaveValue(texto);
			await sueldo.fill('600');
			await expect(sueldo).not.toHaveAttribute('aria-invalid');
			await expect(total(page)).toHaveText('$5.351,96');
		});
	}

	test('negative vacation days are flagged and never raise the vacation line', async ({ page }) => {
		await abrirLiquidacion(page);
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		const dias = page.getByLabel('Vacaciones ya tomadas (días)');
		await dias.fill('-30');
		await expect(dias).toHaveAttribute('aria-invalid', 'true');
		await expect(page.getByText('No puede ser negativo')).toBeVisible();
		await expect(
			page.getByRole('region', { name: /^Liquidación referencial/ }).getByText('$300,00')
		).toBeVisible();
		await expect(total(page)).toHaveText('$5.351,96');
	});
});

test.describe('layout', () => {
	test('at 900 × 600 a bar keeps the total and the download in view', async ({ page }) => {
		await abrirLiquidacion(page, 900, 600);
		const barra = page.getByRole('region', { name: 'Resumen del resultado' });
		await expect(barra).toBeInViewport({ ratio: 1 });
		await expect(barra).toContainText('Completa sueldo y fechas para ver el cálculo.');

		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		await expect(barra).toContainText('$5.351,96');
		await expect(barra).toContainText('Se actualiza mientras llenas.');
		await expect(barra).toBeInViewport({ ratio: 1 });
		await expect(total(page)).not.toBeInViewport();

		const descarga = page.waitForEvent('download');
		await barra.getByRole('button', { name: 'Descargar PDF' }).click();
		expect((await descarga).suggestedFilename()).toBe('liquidacion-ventola.pdf');

		// Once the page reaches the result, the bar sits above it instead of over it.
		await total(page).scrollIntoViewIfNeeded();
		await expect(total(page)).toBeInViewport();
		const cajaBarra = (await barra.boundingBox())!;
		const cajaResultado = (await page
			.getByRole('region', { name: /^Liquidación referencial/ })
			.boundingBox())!;
		expect(cajaBarra.y + cajaBarra.height).toBeLessThanOrEqual(cajaResultado.y);
	});

	test('with two columns there is no bar', async ({ page }) => {
		await abrirLiquidacion(page, 1280, 800);
		await expect(page.getByRole('region', { name: 'Resumen del resultado' })).toBeHidden();
	});

	for (const ancho of [1280, 1024, 900]) {
		test(`the header shows the wordmark at ${ancho} px`, async ({ page }) => {
			await abrirLiquidacion(page, ancho, 700);
			const logo = page.getByRole('banner').getByRole('link', { name: 'Ventola' });
			await expect(logo.getByText('Ventola')).toBeVisible();
			// Nothing in the header runs out of its row.
			const desborde = await page
				.getByRole('banner')
				.locator(':scope > div')
				.evaluate((fila) => fila.scrollWidth - fila.clientWidth);
			expect(desborde).toBe(0);
		});
	}

	test('opening a dialog does not move the header', async ({ page }) => {
		await abrirLiquidacion(page, 1280, 600);
		const tema = page.getByRole('button', { name: 'Tema' });
		const antes = (await tema.boundingBox())!.x;
		await page.getByRole('button', { name: 'Buscar herramienta...' }).click();
		await expect(page.getByRole('dialog', { name: 'Buscar herramienta' })).toBeVisible();
		expect((await tema.boundingBox())!.x).toBe(antes);
	});
});
