import { expect, test, type Page } from '@playwright/test';
import { abrir } from './app';
import { servirRuc } from './mock-network/ruc';

const campo = (page: Page, modo: 'cédula' | 'RUC') =>
	page.getByLabel(modo === 'RUC' ? 'Número de RUC (13 dígitos)' : 'Número de cédula (10 dígitos)');
const explicacion = (page: Page) => page.getByRole('list', { name: 'Explicación' });
const lineas = (page: Page) => explicacion(page).getByRole('listitem');
const documento = (page: Page) => page.getByRole('region', { name: 'Documento' });
const celda = (page: Page, nombre: 'Provincia' | 'Tipo') =>
	documento(page).locator('dt', { hasText: nombre }).locator('+ dd');
const boton = (page: Page) => page.getByRole('button', { name: 'Traer datos del SRI' });

async function elegirRuc(page: Page) {
	await page.getByRole('tab', { name: 'RUC' }).click();
	await expect(page.getByRole('tab', { name: 'RUC' })).toHaveAttribute('aria-selected', 'true');
}

test.describe('the cédula, typed digit by digit', () => {
	test('explains each part as it arrives and gives the verdict at the tenth digit', async ({
		page
	}) => {
		await abrir(page, '/validador');
		await expect(page.getByRole('tab', { name: 'Cédula' })).toHaveAttribute(
			'aria-selected',
			'true'
		);
		await expect(
			page.getByText('Empieza a escribir y te voy explicando cada parte.')
		).toBeVisible();
		await expect(documento(page)).toContainText('0000000000');
		await expect(documento(page)).toContainText('Escribe el número completo');

		const entrada = campo(page, 'cédula');
		await entrada.pressSequentially('1');
		// A lone digit already names a province, but no line is given for it yet.
		await expect(celda(page, 'Provincia')).toHaveText('Azuay');
		await expect(
			page.getByText('Empieza a escribir y te voy explicando cada parte.')
		).toBeVisible();

		await entrada.fill('');
		const pasos: [string, string[]][] = [
			['2', []],
			['4', ['Dígitos 1-2 (24): provincia de Santa Elena']],
			['5', ['Dígitos 1-2 (24): provincia de Santa Elena', 'Dígito 3 (5): persona natural']],
			[
				'0123456',
				[
					'Dígitos 1-2 (24): provincia de Santa Elena',
					'Dígito 3 (5): persona natural',
					'Dígito verificador: correcto'
				]
			]
		];
		for (const [teclas, esperadas] of pasos) {
			await entrada.pressSequentially(teclas);
			if (esperadas.length) await expect(lineas(page)).toContainText(esperadas);
		}
		await expect(page.getByText('Cédula válida', { exact: true })).toBeVisible();
		await expect(celda(page, 'Tipo')).toHaveText('Persona natural');
		await expect(documento(page)).toContainText('Válido');

		// One more digit is not taken; the last one changed gives the other verdict.
		await entrada.press('9');
		await expect(entrada).toHaveValue('2450123456');
		await entrada.press('Backspace');
		await entrada.press('5');
		await expect(page.getByText('Cédula no válida', { exact: true })).toBeVisible();
		await expect(lineas(page).last()).toHaveText(/Dígito verificador: incorrecto/);
		await expect(documento(page)).toContainText('No válido');
	});

	const casos = [
		{
			numero: '0012345678',
			primera: 'Dígitos 1-2 (00): no corresponde a una provincia (01-24)',
			provincia: '—',
			tipo: 'Persona natural'
		},
		{
			numero: '2512345678',
			primera: 'Dígitos 1-2 (25): no corresponde a una provincia (01-24)',
			provincia: '—',
			tipo: 'Persona natural'
		},
		{
			numero: '3012345678',
			primera: 'Dígitos 1-2 (30): no corresponde a una provincia (01-24)',
			provincia: '—',
			tipo: 'Persona natural'
		},
		{
			numero: '1762345678',
			primera: 'Dígitos 1-2 (17): provincia de Pichincha',
			segunda: 'Dígito 3 (6): no válido para cédula (debe ser 0-5)',
			provincia: 'Pichincha',
			tipo: 'Sociedad pública'
		}
	];
	for (const c of casos) {
		test(`${c.numero} is never valid and says why`, async ({ page }) => {
			await abrir(page, '/validador');
			await campo(page, 'cédula').fill(c.numero);
			await expect(lineas(page).first()).toHaveText(new RegExp(c.primera.replace(/[()]/g, '\\$&')));
			if (c.segunda) await expect(lineas(page).nth(1)).toContainText(c.segunda);
			await expect(page.getByText('Cédula no válida', { exact: true })).toBeVisible();
			await expect(celda(page, 'Provincia')).toHaveText(c.provincia);
			await expect(celda(page, 'Tipo')).toHaveText(c.tipo);
		});
	}

	test('a pasted number keeps only its digits', async ({ page }) => {
		await abrir(page, '/validador');
		const entrada = campo(page, 'cédula');
		await entrada.focus();
		await entrada.evaluate((el: HTMLInputElement) => {
			el.value = '245-012 3456';
			el.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
		});
		await expect(entrada).toHaveValue('2450123456');
		await expect(page.getByText('Cédula válida', { exact: true })).toBeVisible();
		await entrada.pressSequentially('a-b ');
		await expect(entrada).toHaveValue('2450123456');
	});
});

test.describe('the RUC', () => {
	const casos = [
		{
			numero: '2450123456001',
			veredicto: 'RUC válido',
			linea: 'Termina en 001: establecimiento correcto',
			tipo: 'Persona natural'
		},
		{
			numero: '2460001230001',
			veredicto: 'RUC válido',
			linea: 'Termina en 0001: establecimiento correcto',
			tipo: 'Sociedad pública'
		},
		{
			numero: '2490123450001',
			veredicto: 'RUC válido',
			linea: 'Termina en 001: establecimiento correcto',
			tipo: 'Sociedad privada o extranjera'
		},
		{
			numero: '2490123060001',
			veredicto: 'RUC no válido',
			linea: 'Dígito verificador: incorrecto',
			tipo: 'Sociedad privada o extranjera'
		},
		{
			numero: '2460001231001',
			veredicto: 'RUC no válido',
			linea: 'Termina en 1001: establecimiento correcto',
			tipo: 'Sociedad pública'
		},
		{
			numero: '2450123456002',
			veredicto: 'RUC no válido',
			linea: 'Termina en 002: establecimiento inesperado',
			tipo: 'Persona natural'
		},
		{
			numero: '1770123456001',
			veredicto: 'RUC no válido',
			linea: 'Dígito 3 (7): No reconocido',
			tipo: 'No reconocido'
		}
	];
	for (const c of casos) {
		test(`${c.numero}: ${c.veredicto}`, async ({ page }) => {
			await abrir(page, '/validador');
			await elegirRuc(page);
			await campo(page, 'RUC').fill(c.numero);
			await expect(explicacion(page)).toContainText(c.linea);
			await expect(page.getByText(c.veredicto, { exact: true })).toBeVisible();
			await expect(celda(page, 'Tipo')).toHaveText(c.tipo);
		});
	}

	test('switching tabs empties the number and forgets the lookup', async ({ page, context }) => {
		await servirRuc(context, { estado: 200, cuerpo: { razonSocial: 'EMPRESA DE PRUEBA S.A.' } });
		await abrir(page, '/validador');
		await elegirRuc(page);
		await expect(documento(page)).toContainText('0000000000001');
		await campo(page, 'RUC').fill('2490123450001');
		await boton(page).click();
		await expect(page.getByText('EMPRESA DE PRUEBA S.A.')).toBeVisible();
		await page.getByRole('tab', { name: 'Cédula' }).click();
		await expect(campo(page, 'cédula')).toHaveValue('');
		await page.getByRole('tab', { name: 'RUC' }).click();
		await expect(campo(page, 'RUC')).toHaveValue('');
		await expect(page.getByText('EMPRESA DE PRUEBA S.A.')).toBeHidden();
	});
});

test.describe('the RUC lookup in the web deployment', () => {
	test('shows the public data of a valid RUC', async ({ page, context }) => {
		let soltar = () => {};
		const esperar = new Promise<void>((r) => (soltar = r));
		const pedidos = await servirRuc(context, {
			esperar,
			estado: 200,
			cuerpo: {
				razonSocial: 'COMERCIAL <b>ANDINA</b> S.A.',
				nombreComercial: 'La Andina',
				estado: 'ACTIVO',
				tipo: 'Sociedad',
				regimen: 'General',
				actividad: 'Venta al por menor',
				contabilidad: 'SI'
			}
		});
		await abrir(page, '/validador');
		await elegirRuc(page);
		await expect(
			page.getByText('Consulta los datos públicos de la empresa en el SRI. Se envía solo el RUC.')
		).toBeVisible();
		await expect(boton(page)).toBeDisabled();
		await campo(page, 'RUC').fill('2490123450001');
		await expect(boton(page)).toBeEnabled();
		await boton(page).click();
		await expect(boton(page)).toHaveAttribute('aria-busy', 'true');
		soltar();
		const tarjeta = page.getByRole('region', { name: 'Datos del SRI' });
		// Outside text is shown as text, never as markup.
		await expect(tarjeta).toContainText('COMERCIAL <b>ANDINA</b> S.A.');
		await expect(tarjeta).toContainText('La Andina');
		await expect(tarjeta).toContainText('ACTIVO');
		for (const [etiqueta, valor] of [
			['Tipo', 'Sociedad'],
			['Régimen', 'General'],
			['Actividad', 'Venta al por menor'],
			['Lleva contabilidad', 'SI']
		]) {
			await expect(tarjeta.locator('dt', { hasText: etiqueta }).locator('+ dd')).toHaveText(valor);
		}
		await expect(boton(page)).not.toHaveAttribute('aria-busy', 'true');
		expect(pedidos).toEqual(['2490123450001']);

		// Changing the number forgets the card.
		await campo(page, 'RUC').press('End');
		await campo(page, 'RUC').press('Backspace');
		await expect(campo(page, 'RUC')).toHaveValue('249012345000');
		await expect(tarjeta).toBeHidden();
	});

	const fallos = [
		{
			caso: 'an error text in the answer',
			respuesta: { estado: 200, cuerpo: { error: 'RUC no encontrado en el SRI.' } },
			texto: 'RUC no encontrado en el SRI.'
		},
		{
			caso: 'an error status with an error text',
			respuesta: { estado: 502, cuerpo: { error: 'El SRI no responde.' } },
			texto: 'El SRI no responde.'
		},
		{
			caso: 'an error status without a text',
			respuesta: { estado: 500, cuerpo: 'x' },
			texto: 'No se pudo consultar el SRI. Intenta de nuevo.'
		},
		{
			caso: 'a dropped connection',
			respuesta: 'falla' as const,
			texto: 'No se pudo consultar el SRI. Intenta de nuevo.'
		},
		{
			caso: 'an answer with none of the fields',
			respuesta: { estado: 200, cuerpo: [1, 2] },
			texto: 'No se pudo consultar el SRI. Intenta de nuevo.'
		}
	];
	for (const f of fallos) {
		test(`${f.caso} shows the error box and no card`, async ({ page, context }) => {
			await servirRuc(context, f.respuesta);
			await abrir(page, '/validador');
			await elegirRuc(page);
			await campo(page, 'RUC').fill('2460001230001');
			await boton(page).click();
			await expect(page.getByRole('alert').filter({ hasText: f.texto })).toBeVisible();
			await expect(page.getByRole('region', { name: 'Datos del SRI' })).toHaveCount(0);
			await expect(boton(page)).toBeEnabled();
		});
	}

	test('an invalid RUC is never sent', async ({ page, context }) => {
		const pedidos = await servirRuc(context, { estado: 200, cuerpo: { razonSocial: 'X' } });
		await abrir(page, '/validador');
		await elegirRuc(page);
		await campo(page, 'RUC').fill('2490123060001');
		await expect(boton(page)).toBeDisabled();
		await boton(page).click({ force: true });
		await page.waitForTimeout(200);
		expect(pedidos).toEqual([]);
	});
});

test('the desktop host offers only the link to the SRI page', async ({ page, context }) => {
	const pedidos = await servirRuc(context, { estado: 200, cuerpo: { razonSocial: 'X' } });
	await page.addInitScript(() => Object.assign(window, { __VENTOLA_ESCRITORIO__: true }));
	await abrir(page, '/validador');
	await elegirRuc(page);
	await campo(page, 'RUC').fill('2490123450001');
	await expect(page.getByText('RUC válido', { exact: true })).toBeVisible();
	await expect(boton(page)).toHaveCount(0);
	await expect(page.getByText('Consulta los datos públicos de la empresa en el SRI.')).toHaveCount(
		0
	);
	const enlace = page.getByRole('link', { name: 'Abrir la consulta oficial del SRI' });
	await expect(enlace).toHaveAttribute(
		'href',
		'https://srienlinea.sri.gob.ec/sri-en-linea/SriRucWeb/ConsultaRuc/Consultas/consultaRuc'
	);
	await expect(enlace).toHaveAttribute('target', '_blank');
	expect(pedidos).toEqual([]);
});
