// Very long texts in the forms: the previews wrap them inside the paper, and a
// text past the module's size limit is flagged under its field.
import { expect, test, type Locator, type Page } from '@playwright/test';
import { abrirDocumento } from './documentos';

/** Words of about `largo` characters, or one word without spaces. */
const palabras = (raiz: string, largo = 300) =>
	Array.from(
		{ length: Math.ceil(largo / (raiz.length + 4)) },
		(_, i) => `${raiz}${String(i + 1).padStart(3, '0')}`
	).join(' ');
const sinEspacios = (largo = 300) => 'W'.repeat(largo);

/** Every line of text in the preview that reaches past the paper's sides or out of its own box. */
function fueraDelPapel(vista: Locator) {
	return vista.evaluate((papel) => {
		const caja = papel.getBoundingClientRect();
		return [...papel.querySelectorAll('p, td, th, dt, dd')]
			.filter((e) => {
				const r = e.getBoundingClientRect();
				return (
					r.left < caja.left - 0.5 ||
					r.right > caja.right + 0.5 ||
					e.scrollWidth > e.clientWidth + 1
				);
			})
			.map((e) => (e.textContent ?? '').trim().slice(0, 30));
	});
}

async function llenar(page: Page, datos: Record<string, string>) {
	for (const [etiqueta, valor] of Object.entries(datos)) {
		await page.getByLabel(etiqueta, { exact: true }).fill(valor);
	}
}

test.describe('long texts', () => {
	test('the proforma preview wraps long names and numbers inside the paper', async ({ page }) => {
		await abrirDocumento(page, '/proforma');
		const vista = page.getByRole('article', { name: 'Vista previa de la proforma' });
		const casos: { 'Nombre o razón social': string; Nombre: string; [etiqueta: string]: string }[] =
			[
				{ 'Nombre o razón social': palabras('Negocio'), Nombre: palabras('Cliente') },
				{
					'Nombre o razón social': sinEspacios(),
					Nombre: sinEspacios(),
					'N° de proforma': sinEspacios(),
					Dirección: sinEspacios()
				}
			];
		for (const datos of casos) {
			await llenar(page, datos);
			await expect(vista).toContainText(datos.Nombre.slice(0, 20));
			expect(await fueraDelPapel(vista)).toEqual([]);
			// Neither party is squeezed into a sliver by the other.
			const anchoPapel = (await vista.boundingBox())!.width;
			for (const nombre of [datos['Nombre o razón social'], datos.Nombre]) {
				const caja = await vista.getByText(nombre, { exact: true }).first().boundingBox();
				expect(caja!.width).toBeGreaterThan(anchoPapel / 3);
			}
		}
	});

	test('the receipt preview wraps long texts inside the paper', async ({ page }) => {
		await abrirDocumento(page, '/recibo');
		const vista = page.getByRole('article', { name: 'Vista previa del recibo' });
		await llenar(page, {
			'Emisor (tú)': sinEspacios(),
			'Recibí de': sinEspacios(),
			'Por concepto de': palabras('Concepto')
		});
		await expect(vista).toContainText('Concepto001');
		expect(await fueraDelPapel(vista)).toEqual([]);
	});

	test('a pasted comma list past the limit gets a notice under its field', async ({ page }) => {
		await abrirDocumento(page, '/cv');
		const campo = page.getByLabel('Idiomas (separados por comas)');
		await campo.fill('Español, '.repeat(12_000));
		const aviso =
			'Esta lista es demasiado larga: tiene 108.000 caracteres y el máximo es 100.000. Acórtala para poder usarla.';
		await expect(page.getByText(aviso)).toBeVisible();
		await expect(campo).toHaveAttribute('aria-invalid', 'true');
		await expect(campo).toHaveAccessibleDescription(aviso);
		// Cut back under the limit, the notice goes.
		await campo.fill('Español, Inglés B1');
		await expect(page.getByText(aviso)).toBeHidden();
		await expect(campo).not.toHaveAttribute('aria-invalid');
	});

	test('a number field with a pasted text past the limit says so', async ({ page }) => {
		// Ten million characters take a while to paste on a loaded machine.
		test.setTimeout(120_000);
		await abrirDocumento(page, '/nomina');
		const sueldo = page.getByLabel('Sueldo (USD)');
		await sueldo.fill('1'.repeat(10 * 1024 * 1024 + 1));
		await expect(
			page.getByText(
				'Este texto es demasiado largo: tiene 10.485.761 caracteres y el máximo es 10.485.760. Acórtalo para poder usarlo.'
			)
		).toBeVisible({ timeout: 30_000 });
		await expect(sueldo).toHaveAttribute('aria-invalid', 'true');
		// Nothing was taken as the pay: the field holds the document back.
		await page.locator('#rol-empleado-nombre').fill('Luis');
		await expect(
			page.getByText('Corrige los campos marcados para descargar o guardar.')
		).toBeVisible({ timeout: 30_000 });
		await expect(page.getByRole('button', { name: 'Descargar PDF' }).first()).toBeDisabled();
		await expect(page.getByRole('article', { name: 'Vista previa del rol' })).not.toContainText(
			'111'
		);
	});
});
