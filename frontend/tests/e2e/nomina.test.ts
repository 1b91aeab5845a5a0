// Payroll, overtime and the settlement record, used through their labels the
// way a person would, down to the PDF each one hands over.
import { expect, test, type Download, type Page } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { abrir, dejarHandoff, handoffTomado } from './app';
import { escribirFecha } from './campos';
import { dibujar } from './firmaPad';

const perfil = { nombre: 'Comercial Andrade', ruc: '', direccion: '', telefono: '', email: '' };

async function preparar(page: Page, conPerfil: object | null = null) {
	await page.addInitScript((p) => {
		localStorage.setItem('ventola:tour-visto', '1');
		Object.assign(window, { __VENTOLA_PRUEBAS__: true });
		if (p) localStorage.setItem('ventola:emisor', JSON.stringify(p));
	}, conPerfil);
	await page.setViewportSize({ width: 1280, height: 900 });
}

/** The downloaded PDF as pdftotext lays it out, blanks between columns as one space. */
async function textoPdf(descarga: Download): Promise<string> {
	const ruta = await descarga.path();
	const texto = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', ruta, '-'], {
		encoding: 'utf8'
	});
	return texto.replace(/ {2,}/g, ' ');
}

async function descargarArchivo(page: Page, nombre: string): Promise<Download> {
	const descarga = page.waitForEvent('download');
	await page.getByRole('button', { name: 'Descargar PDF' }).click();
	const archivo = await descarga;
	expect(archivo.suggestedFilename()).toBe(nombre);
	return archivo;
}

async function descargar(page: Page, nombre: string): Promise<string> {
	return textoPdf(await descargarArchivo(page, nombre));
}

/** Width × height of each image the PDF places (soft masks not counted), as `pdfimages -list` reads it. */
async function imagenesPdf(descarga: Download): Promise<string[]> {
	const lista = execFileSync('pdfimages', ['-list', await descarga.path()], { encoding: 'utf8' });
	return lista
		.split('\n')
		.slice(2)
		.map((linea) => linea.trim().split(/\s+/))
		.filter((c) => c.length > 4 && c[2] === 'image')
		.map((c) => `${c[3]}×${c[4]}`);
}

/** The "Base legal" rows as read, without their "Leer" links. */
const baseLegal = (page: Page) =>
	page
		.getByRole('region', { name: 'Base legal' })
		.getByRole('listitem')
		.evaluateAll((filas) =>
			filas.map((f) =>
				f.textContent
					?.replace(/\s+/g, ' ')
					.trim()
					.replace(/ Leer$/, '')
			)
		);

const guardadas = (page: Page, clave: string) =>
	page.evaluate((c) => JSON.parse(localStorage.getItem(c) ?? '[]'), clave);

/** Leaves a hand-off as the assistant does and waits until the screen took it. */
async function handoff(page: Page, tool: string, campos: Record<string, unknown>) {
	await dejarHandoff(page, tool, campos);
	await handoffTomado(page);
}

/**
 * Opens a tool with a hand-off already waiting, as the assistant leaves it: from
 * the home screen through the "Laboral" menu, so the page is not reloaded.
 */
async function abrirConHandoff(
	page: Page,
	ruta: string,
	etiqueta: string,
	campos: Record<string, unknown>
) {
	// The hook arrives with the tool screens' code.
	await abrir(page, ruta);
	await page.getByRole('link', { name: 'Ventola' }).first().click();
	await expect(page).toHaveURL(/\/$/);
	await dejarHandoff(page, ruta.slice(1) === 'nomina' ? 'nomina' : 'finiquito', campos);
	const cabecera = page.getByRole('banner');
	await cabecera.getByRole('button', { name: 'Laboral' }).click();
	await cabecera.getByRole('link', { name: etiqueta, exact: true }).click();
	await expect(page).toHaveURL(new RegExp(`${ruta}/?$`));
}

test.describe('payroll', () => {
	const preview = (page: Page) => page.getByRole('article', { name: 'Vista previa del rol' });

	test('a statement with overtime and advances, to its PDF', async ({ page }) => {
		await preparar(page, perfil);
		await abrir(page, '/nomina');
		await expect(page.getByLabel('Empresa')).toHaveValue('Comercial Andrade');
		await expect(page.getByLabel('Periodo')).toHaveValue(/^[A-Z][a-z]+ \d{4}$/);

		// The default form already shows the statement being built.
		await expect(preview(page)).toContainText(/Décimo cuarto\s*\$ 40\.17/);
		await expect(preview(page).locator('[data-neto]')).toHaveText('$ 0.00');
		await expect(page.getByRole('button', { name: 'Descargar PDF' })).toBeDisabled();
		await expect(page.getByRole('button', { name: 'Guardar' })).toBeDisabled();
		await expect(page.getByRole('button', { name: 'Limpiar' })).toBeEnabled();
		await expect(
			page.getByText('Pon el nombre del empleado y un sueldo mayor a cero.')
		).toBeVisible();

		await page.getByLabel('Periodo').fill('Julio 2026');
		await page.getByRole('textbox', { name: 'Empleado' }).fill('Luis Toapanta');
		await page.getByLabel('Cargo').fill('Bodeguero');
		await page.getByRole('button', { name: 'SBU $482' }).click();
		await page.getByLabel('Horas extra (USD)').fill('50');
		await page.getByLabel('Anticipos (USD)').fill('100');
		await page.getByRole('switch', { name: 'Recibe fondos de reserva (más de 1 año)' }).click();

		await expect(preview(page).locator('[data-neto]')).toHaveText('$ 381.73');
		await expect(preview(page)).toContainText(/Aporte IESS \(9\.45%\)\s*\$ 50\.27/);
		await expect(preview(page)).toContainText(/Fondos de reserva \(8\.33%\)\s*\$ 44\.32/);
		await expect(
			page.getByText('Pon el nombre del empleado y un sueldo mayor a cero.')
		).toHaveCount(0);

		const pdf = await descargar(page, 'rol-de-pagos-ventola.pdf');
		for (const linea of [
			'Comercial Andrade Periodo: Julio 2026',
			'Empleado: Luis Toapanta (Bodeguero)',
			'Horas extra $ 50.00',
			'Aporte IESS (9.45%) $ 50.27',
			'Anticipos $ 100.00',
			'NETO A RECIBIR $ 381.73',
			'Fondos de reserva (8.33%) $ 44.32'
		]) {
			expect(pdf).toContain(linea);
		}
		await expect.poll(async () => (await guardadas(page, 'ventola:nominas')).length).toBe(1);
		expect(await baseLegal(page)).toEqual([
			'Art. 111: Décimo tercer sueldo',
			'Art. 113: Décimo cuarto sueldo',
			'Art. 196: Fondos de reserva (8.33%)',
			'IESS: Aporte personal 9.45% y patronal 11.15%'
		]);
	});

	test('"Guardar" tells the user; "Limpiar" keeps the company and the period', async ({ page }) => {
		await preparar(page, perfil);
		await abrir(page, '/nomina');
		await page.getByLabel('Periodo').fill('Marzo 2026');
		await page.getByRole('textbox', { name: 'Empleado' }).fill('Ana');
		await page.getByLabel('Sueldo (USD)').fill('100');
		await page.getByLabel('Anticipos (USD)').fill('200');
		await expect(preview(page).locator('[data-neto]')).toHaveText('$ -109.45');

		await page.getByRole('button', { name: 'Guardar' }).click();
		const avisos = page.locator('[data-sonner-toast]');
		await expect(avisos).toContainText('Rol guardado');
		await expect(avisos).toContainText('Se guardó en este dispositivo.');
		const [guardado] = await guardadas(page, 'ventola:nominas');
		expect(guardado).toMatchObject({ empresa: 'Comercial Andrade', empleado: 'Ana', sueldo: 100 });

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByLabel('Empresa')).toHaveValue('Comercial Andrade');
		await expect(page.getByLabel('Periodo')).toHaveValue('Marzo 2026');
		await expect(page.getByRole('textbox', { name: 'Empleado' })).toHaveValue('');
		await expect(page.getByLabel('Sueldo (USD)')).toHaveValue('0');
		await expect(page.getByLabel('Anticipos (USD)')).toHaveValue('0');
		await expect(preview(page).locator('[data-neto]')).toHaveText('$ 0.00');
	});

	test('a hand-off fills the form, its company over the profile', async ({ page }) => {
		await preparar(page, perfil);
		await abrirConHandoff(page, '/nomina', 'Nómina', {
			empresa: 'Tienda Lucía',
			empleado: 'Pedro',
			sueldo: '1000',
			desconocido: 'x'
		});
		await expect(page.getByLabel('Empresa')).toHaveValue('Tienda Lucía');
		await expect(page.getByRole('textbox', { name: 'Empleado' })).toHaveValue('Pedro');
		await expect(preview(page).locator('[data-neto]')).toHaveText('$ 905.50');

		await handoff(page, 'nomina', { anticipos: 5.5 });
		await expect(page.getByLabel('Anticipos (USD)')).toHaveValue('5.5');
		await expect(preview(page).locator('[data-neto]')).toHaveText('$ 900.00');
	});
});

test.describe('overtime', () => {
	const resultado = (page: Page) =>
		page.getByRole('region', { name: 'Resultado de las horas extra' });

	test('no hours: the hour value, the hint and no actions', async ({ page }) => {
		await preparar(page);
		await abrir(page, '/horas-extra');
		await page.getByRole('button', { name: 'SBU $482' }).click();
		await expect(resultado(page).locator('[data-valor-hora]')).toHaveText('$2,01');
		await expect(resultado(page).getByText('Ingresa las horas para ver el cálculo.')).toBeVisible();
		await expect(resultado(page).locator('[data-total]')).toHaveText('$0,00');
		await expect(page.getByRole('button', { name: 'Descargar PDF' })).toHaveCount(0);
		await expect(page.getByRole('button', { name: 'Limpiar' })).toHaveCount(0);
		expect(await baseLegal(page)).toEqual([
			'Art. 55: Recargo por horas suplementarias (50%) y extraordinarias (100%)'
		]);
	});

	test('the worked example, to its PDF, then "Limpiar"', async ({ page }) => {
		await preparar(page);
		await abrir(page, '/horas-extra');
		await page.getByLabel('Sueldo mensual (USD)').fill('482');
		// Typed out of order: the lines keep the fixed order of the kinds.
		await page.getByLabel('Extraordinarias, fin de semana o feriado, +100% (horas)').fill('8');
		await page.getByLabel('Suplementarias diurnas, +50% (horas)').fill('10');
		await page.getByLabel('Suplementarias nocturnas, +100% (horas)').fill('4');

		const filas = await resultado(page)
			.locator('dl > div')
			.evaluateAll((divs) => divs.map((d) => d.textContent?.replace(/\s+/g, ' ').trim()));
		expect(filas).toEqual([
			'Suplementarias diurnas (06:00–24:00) (10h, +50%) $30,13',
			'Suplementarias nocturnas (24:00–06:00) (4h, +100%) $16,07',
			'Extraordinarias (fines de semana/feriados) (8h, +100%) $32,13'
		]);
		await expect(resultado(page).locator('[data-total]')).toHaveText('$78,33');

		const pdf = await descargar(page, 'horas-extra-ventola.pdf');
		for (const linea of [
			'Sueldo: $ 482.00. Valor hora: $ 2.01',
			'Suplementarias diurnas (06:00–24:00) (10h, +50%) $ 30.13',
			'Total a pagar $ 78.33'
		]) {
			expect(pdf).toContain(linea);
		}
		await expect.poll(async () => (await guardadas(page, 'ventola:horas')).length).toBe(1);

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('0');
		await expect(page.getByLabel('Suplementarias diurnas, +50% (horas)')).toHaveValue('0');
		await expect(resultado(page).locator('[data-total]')).toHaveText('$0,00');
		await expect(page.getByRole('button', { name: 'Descargar PDF' })).toHaveCount(0);
	});
});

test.describe('settlement record', () => {
	const preview = (page: Page) => page.getByRole('article', { name: 'Vista previa del acta' });

	/** The rows of a liquidation between two lines of a PDF read back. */
	function filas(pdf: string, desde: RegExp, hasta: string): string[] {
		const lineas = pdf.split('\n').map((l) => l.trim());
		const inicio = lineas.findIndex((l) => desde.test(l));
		const fin = lineas.findIndex((l, i) => i > inicio && l.startsWith(hasta));
		return lineas.slice(inicio + 1, fin).filter((l) => l !== '');
	}

	test('a record to its PDF, with the same lines as the liquidation of the case', async ({
		page
	}) => {
		await preparar(page, perfil);
		await abrir(page, '/finiquito');
		await expect(page.getByLabel('Empleador', { exact: true })).toHaveValue('Comercial Andrade');
		// A profile without RUC leaves the RUC empty.
		await expect(page.getByLabel('RUC del empleador')).toHaveValue('');
		await expect(page.getByRole('button', { name: 'Descargar PDF' })).toBeDisabled();
		await expect(page.getByText('Pon el trabajador, el sueldo y las dos fechas.')).toBeVisible();

		await page.getByLabel('Ciudad').fill('Quito');
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await page.getByLabel('Motivo de salida').selectOption({ label: 'Desahucio' });
		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');

		// Pay and dates valid, no worker yet: the full liquidation, actions still off.
		await expect(preview(page).locator('[data-total]')).toHaveText('$2.951,96');
		await expect(preview(page)).toContainText('Bonificación por desahucio (Art. 185)');
		await expect(preview(page)).toContainText('Motivo: desahucio.');
		await expect(preview(page)).toContainText('mediante desahucio.');
		await expect(page.getByRole('button', { name: 'Descargar PDF' })).toBeDisabled();

		await page.getByRole('textbox', { name: 'Trabajador' }).fill('Rosa Quishpe');
		await page.getByLabel('Cédula').fill('1712345678');
		await expect(page.getByRole('button', { name: 'Descargar PDF' })).toBeEnabled();
		const acta = await descargar(page, 'acta-finiquito-ventola.pdf');
		expect(acta).toContain('Motivo: Desahucio.');
		expect(acta).toContain('Trabajador: Rosa Quishpe C.I.: 1712345678');
		expect(acta).toContain('Comercial Andrade Rosa Quishpe');
		expect(acta).toContain('EMPLEADOR TRABAJADOR');
		await expect.poll(async () => (await guardadas(page, 'ventola:finiquitos')).length).toBe(1);

		// The same case on the liquidation screen.
		await abrir(page, '/liquidacion');
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await page
			.getByLabel('Motivo de salida')
			.selectOption({ label: 'Desahucio (renuncia con aviso)' });
		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		const liquidacion = await descargar(page, 'liquidacion-ventola.pdf');

		const deActa = filas(acta, /^Periodo:/, 'Total a recibir');
		expect(deActa).toHaveLength(5);
		expect(deActa).toEqual(filas(liquidacion, /^Periodo:/, 'Total referencial'));
	});

	test('both parties sign with the mouse; the PDF carries both, "Limpiar" blanks the pads', async ({
		page
	}) => {
		await preparar(page, perfil);
		await abrir(page, '/finiquito');
		const firmas = page.getByRole('region', { name: 'Firmas (opcional)' });
		const pista = firmas.getByText('Firme aquí con el mouse o el dedo');
		const enVista = preview(page).getByRole('img');
		await expect(pista).toHaveCount(2);

		await page.getByRole('textbox', { name: 'Trabajador' }).fill('Rosa Quishpe');
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');

		const trazo = [
			[
				[30, 70],
				[90, 40],
				[150, 80],
				[220, 45]
			]
		] as const;
		for (const nombre of ['Firma del empleador', 'Firma del trabajador']) {
			const pad = firmas.getByRole('img', { name: nombre });
			// The card lies below the fold; the mouse only reaches what is on screen.
			await pad.scrollIntoViewIfNeeded();
			await dibujar(page, pad, trazo);
		}
		await expect(pista).toHaveCount(0);
		await expect(enVista).toHaveCount(2);

		const firmada = await descargarArchivo(page, 'acta-finiquito-ventola.pdf');
		expect(await imagenesPdf(firmada)).toEqual(['320×120', '320×120']);
		const texto = await textoPdf(firmada);
		expect(texto).toContain('Trabajador: Rosa Quishpe');
		expect(texto).toContain('Comercial Andrade Rosa Quishpe');
		expect(texto).toContain('EMPLEADOR TRABAJADOR');
		await expect
			.poll(async () => {
				const [acta] = await guardadas(page, 'ventola:finiquitos');
				return [acta?.firmaEmpleador, acta?.firmaTrabajador].map((f) =>
					/^data:image\/png;base64,/.test(f ?? '')
				);
			})
			.toEqual([true, true]);

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(pista).toHaveCount(2);
		await expect(enVista).toHaveCount(0);

		// The next record carries no signature, though the rules and names stay.
		await page.getByRole('textbox', { name: 'Trabajador' }).fill('Luis Caiza');
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de ingreso', '15/03/2022');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		const sinFirmas = await descargarArchivo(page, 'acta-finiquito-ventola.pdf');
		expect(await imagenesPdf(sinFirmas)).toEqual([]);
		expect(await textoPdf(sinFirmas)).toContain('Comercial Andrade Luis Caiza');
	});

	test('the guide\'s "Firmas" step lights the signatures card', async ({ page }) => {
		await preparar(page);
		await abrir(page, '/finiquito');
		const popover = page.locator('.driver-popover.guia-vt');
		await page.getByRole('button', { name: 'Guía' }).click();
		for (const titulo of ['Guía rápida', 'Empleador y trabajador', 'Datos del cálculo']) {
			await expect(popover.locator('.driver-popover-title')).toHaveText(titulo);
			await popover.getByRole('button', { name: 'Siguiente' }).click();
		}
		await expect(popover.locator('.driver-popover-title')).toHaveText('Firmas');
		await expect(page.getByRole('region', { name: 'Firmas (opcional)' })).toHaveClass(
			/driver-active-element/
		);
	});

	test('an exit not after the entry: the error and an empty liquidation', async ({ page }) => {
		await preparar(page);
		await abrir(page, '/finiquito');
		await page.getByLabel('Sueldo mensual (USD)').fill('600');
		await escribirFecha(page, 'Fecha de ingreso', '30/06/2025');
		await escribirFecha(page, 'Fecha de salida', '30/06/2025');
		await expect(page.getByText('Debe ser posterior al ingreso')).toBeVisible();
		await expect(preview(page).locator('dl > div')).toHaveCount(1);
		await expect(preview(page).locator('[data-total]')).toHaveText('$0,00');
		await expect(preview(page)).toContainText('(0a 0m 0d)');
		await expect(page.getByRole('region', { name: 'Base legal' })).toHaveCount(0);
	});

	test('"Limpiar" keeps the employer, RUC, city, date, cause and region', async ({ page }) => {
		await preparar(page);
		await abrirConHandoff(page, '/finiquito', 'Acta de finiquito', {
			empleador: 'Ferretería Andina',
			rucEmpleador: '1790012345001',
			trabajador: 'Luis',
			ciudad: 'Cuenca',
			fecha: '2026-07-08',
			sueldo: 600,
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30',
			motivo: 'mutuo_acuerdo',
			region: 'costa_galapagos',
			proteccion: 'discapacidad'
		});
		await expect(page.getByRole('textbox', { name: 'Trabajador' })).toHaveValue('Luis');
		await expect(preview(page)).toContainText('Cuenca, 8 de julio de 2026');
		await expect(preview(page)).toContainText('Motivo: mutuo acuerdo.');
		// A protection handed in never adds its indemnity to the record.
		await expect(preview(page)).not.toContainText('Discapacidad');

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByLabel('Empleador', { exact: true })).toHaveValue('Ferretería Andina');
		await expect(page.getByLabel('RUC del empleador')).toHaveValue('1790012345001');
		await expect(page.getByLabel('Ciudad')).toHaveValue('Cuenca');
		await expect(page.getByLabel('Motivo de salida')).toHaveValue('mutuo_acuerdo');
		await expect(page.getByLabel('Región')).toHaveValue('costa_galapagos');
		await expect(preview(page)).toContainText('Cuenca, 8 de julio de 2026');
		await expect(page.getByRole('textbox', { name: 'Trabajador' })).toHaveValue('');
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('0');
		await expect(preview(page).locator('[data-total]')).toHaveText('$0,00');
	});
});
