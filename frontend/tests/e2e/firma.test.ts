// The signature pad on the receipt screen, as mouse, finger and program use it.
import { expect, test, type Page } from '@playwright/test';
import { abrirDocumento } from './documentos';
import { dibujar, leerImagen } from './firmaPad';

const pad = (page: Page) => page.getByRole('img', { name: /^Firma \(opcional/ });
const pista = (page: Page) => page.getByText('Firme aquí con el mouse o el dedo');
const firmaEnVista = (page: Page) =>
	page
		.getByRole('article', { name: 'Vista previa del recibo' })
		.getByRole('img', { name: 'Firma' });

async function imagenEscrita(page: Page, puntos: readonly (readonly [number, number])[] = []) {
	const src = await firmaEnVista(page).getAttribute('src');
	expect(src).toMatch(/^data:image\/png;base64,/);
	return leerImagen(page, src!, puntos);
}

test.describe('signature pad', () => {
	test.beforeEach(async ({ page }) => {
		await abrirDocumento(page, '/recibo');
	});

	test('opens empty; a single tap writes a 320 × 120 image and hides the hint', async ({
		page
	}) => {
		await expect(pista(page)).toBeVisible();
		await expect(firmaEnVista(page)).toHaveCount(0);
		await dibujar(page, pad(page), [[[60, 50]]]);
		await expect(pista(page)).toBeHidden();
		const escrita = await imagenEscrita(page);
		expect([escrita.ancho, escrita.alto]).toEqual([320, 120]);
	});

	test('two strokes make one image with both; "Borrar firma" empties the field', async ({
		page
	}) => {
		await dibujar(page, pad(page), [
			[
				[20, 30],
				[100, 30]
			],
			[
				[200, 90],
				[290, 90]
			]
		]);
		const { puntos } = await imagenEscrita(page, [
			[60, 30],
			[245, 90],
			[160, 60]
		]);
		expect(puntos).toEqual([true, true, false]);

		await page.getByRole('button', { name: 'Borrar firma' }).click();
		await expect(pista(page)).toBeVisible();
		await expect(firmaEnVista(page)).toHaveCount(0);
	});

	test('a pad shown at 160 × 60 draws at twice the scale into the same image', async ({ page }) => {
		await pad(page).evaluate((pad) => (pad.style.width = '160px'));
		await expect.poll(async () => (await pad(page).boundingBox())?.width).toBe(160);
		await dibujar(page, pad(page), [[[80, 30]]]);
		const escrita = await imagenEscrita(page, [
			[160, 60],
			[80, 30]
		]);
		expect([escrita.ancho, escrita.alto]).toEqual([320, 120]);
		expect(escrita.puntos).toEqual([true, false]);
	});

	test('resizing the window keeps the drawing and the scale follows', async ({ page }) => {
		await dibujar(page, pad(page), [
			[
				[40, 40],
				[200, 80]
			]
		]);
		await page.setViewportSize({ width: 360, height: 900 });
		await expect.poll(async () => (await pad(page).boundingBox())!.width).toBeLessThan(300);
		const caja = (await pad(page).boundingBox())!;
		// One tap in the middle of the narrower pad lands in the middle of the image,
		// and the export still holds the first stroke.
		await dibujar(page, pad(page), [[[caja.width / 2, caja.height / 2]]]);
		const { puntos } = await imagenEscrita(page, [
			[160, 60],
			[120, 60],
			[300, 20]
		]);
		expect(puntos).toEqual([true, true, false]);
	});

	test('"Limpiar" blanks the pad and the next document has no signature', async ({ page }) => {
		await dibujar(page, pad(page), [
			[
				[40, 40],
				[200, 80]
			]
		]);
		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(pista(page)).toBeVisible();
		await expect(firmaEnVista(page)).toHaveCount(0);
		// "Deshacer" brings the form back, signature included, and the pad shows it.
		await page.getByRole('button', { name: 'Deshacer' }).click();
		await expect(firmaEnVista(page)).toHaveCount(1);
		await expect(pista(page)).toBeHidden();
	});
});

test.describe('signature pad by touch', () => {
	test.use({ hasTouch: true });

	test('a finger draws without scrolling the page', async ({ page }) => {
		await abrirDocumento(page, '/recibo');
		await expect(pad(page).locator('canvas')).toHaveCSS('touch-action', 'none');
		const caja = (await pad(page).boundingBox())!;
		await page.touchscreen.tap(caja.x + 100, caja.y + 50);
		await expect(pista(page)).toBeHidden();
		const escrita = await imagenEscrita(page, [[100, 50]]);
		expect(escrita.puntos).toEqual([true]);
	});
});
