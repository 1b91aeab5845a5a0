// The cash book: movements added by keyboard and by mouse, months, deletes,
// the month's PDF and CSV read back, and a full book that never drops a
// movement without asking.
import { expect, test, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import { abrir } from './app';
import { campoFecha, escribirFecha } from './campos';
import { abrirDocumento, avisos, hoy, leerAlmacen, textoPdf } from './documentos';

const clave = 'ventola:movimientos';

type Movimiento = { tipo: string; fecha: string; concepto: string; monto: number; id: string };

const concepto = (page: Page) => page.getByLabel('Concepto', { exact: true });
const monto = (page: Page) => page.getByLabel('Monto (USD)', { exact: true });
const mes = (page: Page) => page.getByLabel('Mes', { exact: true });
const agregar = (page: Page) => page.getByRole('button', { name: 'Agregar', exact: true });
const filas = (page: Page) => page.locator('[data-movimiento]');
const total = (page: Page, nombre: string) => page.locator(`[data-total="${nombre}"]`);

/** Opens the screen with `movimientos` stored first (newest first), once. */
async function abrirCaja(page: Page, movimientos: Movimiento[] = []) {
	await abrirDocumento(page, '/caja', undefined);
	if (movimientos.length > 0) {
		await page.evaluate(
			([c, t]) => localStorage.setItem(c, t),
			[clave, JSON.stringify(movimientos)]
		);
		// Opened again as at first, so the form is live before it is filled: the
		// heading is there before the page's code, and a full book makes that gap long.
		await abrir(page, '/caja');
	}
}

/** A spreadsheet's reading of a CSV: quoted cells, doubled quotes, line breaks inside quotes. */
function leerCsv(texto: string): string[][] {
	const filasLeidas: string[][] = [];
	let fila: string[] = [];
	let celda = '';
	let dentro = false;
	for (let i = 0; i < texto.length; i++) {
		const c = texto[i];
		if (dentro) {
			if (c === '"' && texto[i + 1] === '"') {
				celda += '"';
				i++;
			} else if (c === '"') dentro = false;
			else celda += c;
		} else if (c === '"') dentro = true;
		else if (c === ',') {
			fila.push(celda);
			celda = '';
		} else if (c === '\n') {
			fila.push(celda);
			filasLeidas.push(fila);
			fila = [];
			celda = '';
		} else celda += c;
	}
	fila.push(celda);
	filasLeidas.push(fila);
	return filasLeidas;
}

test('movements added by keyboard and mouse, listed by month, deleted and restored', async ({
	page
}) => {
	await abrirCaja(page);
	const esteMes = hoy().slice(0, 7);
	await expect(mes(page)).toHaveValue(esteMes);
	await expect(
		page.getByText(/^No hay movimientos en .+\. Agrega el primero arriba\.$/)
	).toBeVisible();
	await expect(page.getByRole('button', { name: 'PDF', exact: true })).toBeDisabled();
	await expect(page.getByRole('button', { name: 'CSV', exact: true })).toBeDisabled();

	// Keyboard: an incomplete form does not add, a complete one adds on Enter.
	await expect(agregar(page)).toBeDisabled();
	await concepto(page).fill('Venta del día');
	await concepto(page).press('Enter');
	expect(await leerAlmacen(page, clave)).toBeNull();
	await monto(page).pressSequentially('100.10');
	await monto(page).press('Enter');
	await expect(filas(page)).toHaveCount(1);
	await expect(concepto(page)).toHaveValue('');
	await expect(monto(page)).toHaveValue('');

	// Mouse: a gasto, then another by Enter in the concept; the type stays "Gasto".
	await page.getByRole('button', { name: 'Gasto', exact: true }).click();
	await concepto(page).fill('Compra de insumos');
	await monto(page).fill('30.05');
	await agregar(page).click();
	await monto(page).fill('20.02');
	await concepto(page).fill('Pasajes');
	await concepto(page).press('Enter');
	await expect(filas(page)).toHaveCount(3);
	await expect(page.getByRole('button', { name: 'Gasto', exact: true })).toHaveAttribute(
		'aria-pressed',
		'true'
	);

	await expect(total(page, 'Ingresos')).toHaveText('$100,10');
	await expect(total(page, 'Gastos')).toHaveText('$50,07');
	await expect(total(page, 'Balance')).toHaveText('$50,03');
	// Same date: the one added last comes first.
	await expect(filas(page).locator('p.truncate')).toHaveText([
		'Pasajes',
		'Compra de insumos',
		'Venta del día'
	]);
	await expect(filas(page).first()).toContainText('-$20,02');
	await expect(filas(page).last()).toContainText('+$100,10');

	// Another month: saved, not listed until that month is chosen.
	await escribirFecha(page, 'Fecha', '15/03/2020');
	await expect(campoFecha(page, 'Fecha')).toContainText('2020');
	await concepto(page).fill('Arriendo marzo');
	await monto(page).fill('250');
	await agregar(page).click();
	await expect.poll(async () => (await leerAlmacen(page, clave)).length).toBe(4);
	await expect(filas(page)).toHaveCount(3);
	// It does not just vanish: the notice says where it went and shows that month.
	const otroMes = avisos(page).filter({ hasText: 'Guardado en Marzo 2020' });
	await expect(otroMes).toBeVisible();
	await otroMes.getByRole('button', { name: 'Ver ese mes' }).click();
	await expect(mes(page)).toHaveValue('2020-03');
	await expect(filas(page)).toHaveCount(1);
	await mes(page).fill(esteMes);
	await expect(filas(page)).toHaveCount(3);
	await mes(page).fill('2020-03');
	await expect(filas(page)).toHaveCount(1);
	await expect(total(page, 'Balance')).toHaveText('$-250,00');
	await mes(page).fill('2020-04');
	await expect(
		page.getByText('No hay movimientos en Abril 2020. Agrega el primero arriba.')
	).toBeVisible();
	await mes(page).fill('');
	await expect(filas(page)).toHaveCount(4);
	await expect(filas(page).last()).toContainText('Arriendo marzo');

	// Delete at once; "Deshacer" puts it back.
	await mes(page).fill(esteMes);
	await filas(page)
		.filter({ hasText: 'Compra de insumos' })
		.getByRole('button', { name: 'Eliminar' })
		.click();
	await expect(filas(page)).toHaveCount(2);
	await expect(total(page, 'Gastos')).toHaveText('$20,02');
	const guardados: Movimiento[] = await leerAlmacen(page, clave);
	expect(guardados.map((m) => m.concepto)).not.toContain('Compra de insumos');
	await avisos(page).getByRole('button', { name: 'Deshacer' }).click();
	await expect(filas(page)).toHaveCount(3);
	await expect(total(page, 'Gastos')).toHaveText('$50,07');

	// Everything survives a reload.
	await page.reload();
	await expect(filas(page)).toHaveCount(3);
	const final: Movimiento[] = await leerAlmacen(page, clave);
	expect(final.find((m) => m.concepto === 'Venta del día')).toMatchObject({
		tipo: 'ingreso',
		fecha: hoy(),
		monto: 100.1
	});
});

test('the month exported as PDF and CSV reads back whole', async ({ page }) => {
	const movimientos: Movimiento[] = [
		{ tipo: 'gasto', fecha: '2026-03-05', concepto: 'Harina, "la buena"', monto: 30.05, id: 'a' },
		{ tipo: 'ingreso', fecha: '2026-03-20', concepto: 'Venta\nmayorista', monto: 100.1, id: 'b' },
		{ tipo: 'gasto', fecha: '2026-04-01', concepto: 'Abril', monto: 5, id: 'c' },
		{ tipo: 'gasto', fecha: '2026-03-05', concepto: 'l'.repeat(80), monto: 12.5, id: 'd' }
	];
	await abrirCaja(page, movimientos);
	await mes(page).fill('2026-03');
	await expect(filas(page)).toHaveCount(3);

	const pdf = page.waitForEvent('download');
	await page.getByRole('button', { name: 'PDF', exact: true }).click();
	const archivoPdf = await pdf;
	expect(archivoPdf.suggestedFilename()).toBe('caja-ventola.pdf');
	const texto = await textoPdf(await archivoPdf.path());
	expect(texto).toContain('Caja: ingresos y gastos');
	expect(texto).toContain('Periodo: Marzo 2026');
	expect(texto).toContain('Harina, "la buena"');
	expect(texto).toContain('l'.repeat(60));
	expect(texto).not.toContain('l'.repeat(61));
	expect(texto).not.toContain('Abril');
	expect(texto).toMatch(/BALANCE \$ 57\.55/);

	const csv = page.waitForEvent('download');
	await page.getByRole('button', { name: 'CSV', exact: true }).click();
	const archivoCsv = await csv;
	expect(archivoCsv.suggestedFilename()).toBe('caja-2026-03.csv');
	await expect(avisos(page).filter({ hasText: 'CSV descargado' })).toBeVisible();
	const bytes = await readFile(await archivoCsv.path());
	expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
	expect(bytes.at(-1)).not.toBe(0x0a);
	expect(leerCsv(bytes.subarray(3).toString('utf8'))).toEqual([
		['Fecha', 'Tipo', 'Concepto', 'Monto'],
		['2026-03-20', 'ingreso', 'Venta\nmayorista', '100.1'],
		['2026-03-05', 'gasto', 'Harina, "la buena"', '30.05'],
		['2026-03-05', 'gasto', 'l'.repeat(80), '12.5']
	]);

	// An empty month exports nothing.
	await mes(page).fill('2026-05');
	await expect(page.getByRole('button', { name: 'PDF', exact: true })).toBeDisabled();
	await expect(page.getByRole('button', { name: 'CSV', exact: true })).toBeDisabled();
});

test('the 1001st movement asks first; its CSV is offered and "Cancelar" keeps all 1000', async ({
	page
}) => {
	const mil: Movimiento[] = Array.from({ length: 1000 }, (_, i) => ({
		tipo: i % 2 ? 'gasto' : 'ingreso',
		fecha: `2025-${String(12 - Math.floor(i / 100)).padStart(2, '0')}-10`,
		concepto: i === 999 ? 'El más antiguo' : `Movimiento ${1000 - i}`,
		monto: 1 + i,
		id: `m${1000 - i}`
	}));
	await abrirCaja(page, mil);
	const antes = await page.evaluate((c) => localStorage.getItem(c), clave);
	const dialogo = page.getByRole('dialog', { name: 'La lista está llena' });

	await concepto(page).fill('Venta 1001');
	await monto(page).fill('9');
	await monto(page).press('Enter');
	await expect(dialogo).toContainText('Ya tienes 1000 registros guardados aquí.');
	await expect(dialogo.getByRole('listitem')).toHaveText(['2025-03-10 · Gasto · El más antiguo']);

	const descarga = page.waitForEvent('download');
	await dialogo.getByRole('button', { name: 'Descargar CSV de toda la caja' }).click();
	const archivo = await descarga;
	expect(archivo.suggestedFilename()).toBe('caja-.csv');
	const filasCsv = leerCsv((await readFile(await archivo.path())).subarray(3).toString('utf8'));
	expect(filasCsv).toHaveLength(1001);
	expect(filasCsv.at(-1)).toEqual(['2025-03-10', 'gasto', 'El más antiguo', '1000']);
	await expect(dialogo.getByRole('button', { name: 'CSV descargado' })).toBeVisible();

	await dialogo.getByRole('button', { name: 'Cancelar' }).click();
	await expect(dialogo).toBeHidden();
	expect(await page.evaluate((c) => localStorage.getItem(c), clave)).toBe(antes);
	await expect(concepto(page)).toHaveValue('Venta 1001');

	// Saving anyway drops only the oldest one.
	await agregar(page).click();
	await dialogo.getByRole('button', { name: 'Guardar de todos modos' }).click();
	await expect(concepto(page)).toHaveValue('');
	const despues: Movimiento[] = await leerAlmacen(page, clave);
	expect(despues).toHaveLength(1000);
	expect(despues[0].concepto).toBe('Venta 1001');
	expect(despues.map((m) => m.concepto)).not.toContain('El más antiguo');
	await expect(filas(page)).toHaveCount(1);
});

test('a month of 1000 movements draws the rows near the screen, and every row can be reached', async ({
	page
}) => {
	const mil: Movimiento[] = Array.from({ length: 1000 }, (_, i) => ({
		tipo: i % 2 ? 'gasto' : 'ingreso',
		fecha: '2025-03-10',
		concepto: `Movimiento ${1000 - i}`,
		monto: 1,
		id: `m${1000 - i}`
	}));
	const errores: string[] = [];
	page.on('pageerror', (error) => errores.push(error.message));
	await abrirCaja(page, mil);
	await mes(page).fill('2025-03');
	const primera = filas(page).first();
	await expect(primera).toContainText('Movimiento 1000');
	await expect(primera).toHaveAttribute('aria-setsize', '1000');
	expect(await filas(page).count()).toBeLessThan(60);

	// The page is as long as the whole list: its end holds the oldest movement.
	await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
	const ultima = filas(page).last();
	await expect(ultima).toContainText('Movimiento 1');
	await expect(ultima).toHaveAttribute('aria-posinset', '1000');
	await expect(ultima).toBeInViewport();
	await ultima.getByRole('button', { name: 'Eliminar' }).click();
	await expect(filas(page).last()).toContainText('Movimiento 2');
	await expect(filas(page).last()).toHaveAttribute('aria-setsize', '999');
	expect(await leerAlmacen(page, clave)).toHaveLength(999);

	// Tabbing on from the first row goes past what was first drawn.
	await page.evaluate(() => window.scrollTo(0, 0));
	// The window follows the scroll a frame later: focus a row of the new one,
	// not one about to be taken off the page.
	await expect(filas(page).first()).toContainText('Movimiento 1000');
	await filas(page).first().getByRole('button', { name: 'Eliminar' }).focus();
	for (let i = 0; i < 40; i++) await page.keyboard.press('Tab');
	const enfocada = page.locator('[data-movimiento]:focus-within');
	await expect(enfocada).toHaveAttribute('aria-posinset', '41');
	await expect(enfocada).toContainText('Movimiento 960');
	await expect(enfocada).toBeInViewport();
	expect(errores).toEqual([]);
});

test('"1.150" typed as amounts are written here is one thousand one hundred and fifty', async ({
	page
}) => {
	await abrirCaja(page);
	await concepto(page).fill('Arriendo del local');
	await monto(page).pressSequentially('1.150');
	await expect(page.getByText('Se leyó 1.150,00', { exact: true })).toBeVisible();
	await expect(monto(page)).toHaveAccessibleDescription(/Se leyó 1\.150,00/);
	await agregar(page).click();
	await expect(filas(page)).toHaveCount(1);
	await expect(filas(page).first()).toContainText('+$1.150,00');
	await expect(total(page, 'Ingresos')).toHaveText('$1.150,00');
	expect((await leerAlmacen(page, clave))[0].monto).toBe(1150);

	// A decimal point as in "600.50" is read as typed, with nothing to say.
	await concepto(page).fill('Venta');
	await monto(page).fill('600.50');
	await expect(page.getByText(/^Se leyó/)).toHaveCount(0);
	await agregar(page).click();
	await expect(total(page, 'Ingresos')).toHaveText('$1.750,50');
});

for (const ancho of [320, 390]) {
	test(`at ${ancho} px a long concept is cut and every row stays on screen`, async ({ page }) => {
		const largo =
			'Compra de materiales de construcción para la remodelación completa del local comercial';
		const movimientos: Movimiento[] = Array.from({ length: 8 }, (_, i) => ({
			tipo: i % 2 ? 'gasto' : 'ingreso',
			fecha: hoy(),
			concepto: i === 0 ? largo : `${largo} ${i}`,
			monto: 123456.78,
			id: `m${i}`
		}));
		await abrirCaja(page, movimientos);
		await page.setViewportSize({ width: ancho, height: 700 });
		await expect(filas(page)).toHaveCount(8);
		// The floating assistant is there on the web, over the bottom right corner.
		await expect(page.getByRole('button', { name: 'Abrir asistente' })).toBeVisible();

		const desborde = await page.evaluate(
			() => document.documentElement.scrollWidth - document.documentElement.clientWidth
		);
		expect(desborde).toBeLessThanOrEqual(0);
		for (const fila of await filas(page).all()) {
			const caja = (await fila.boundingBox())!;
			expect(caja.x).toBeGreaterThanOrEqual(0);
			expect(caja.x + caja.width).toBeLessThanOrEqual(ancho);
			await expect(fila).toContainText('$123.456,78');
			// Brought into view from below, as scrolling or Tab does, the delete
			// button is the one thing under its centre: not the assistant's.
			const eliminar = fila.getByRole('button', { name: 'Eliminar' });
			await eliminar.evaluate((b) => b.scrollIntoView({ block: 'end' }));
			const encima = await eliminar.evaluate((b) => {
				const r = b.getBoundingClientRect();
				const arriba = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
				return arriba !== null && b.contains(arriba);
			});
			expect(encima).toBe(true);
		}
		await filas(page).last().getByRole('button', { name: 'Eliminar' }).click();
		await expect(filas(page)).toHaveCount(7);
	});
}
