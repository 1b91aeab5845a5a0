import { fileURLToPath } from 'node:url';
import { expect, test } from '@playwright/test';

for (const ruta of ['/no/existe', '/cajas', '/proforma/extra']) {
	test(`${ruta} shows the not-found screen without the frame`, async ({ page }) => {
		await page.goto(ruta);
		await expect(page.getByText('404', { exact: true })).toBeVisible();
		await expect(page.getByRole('heading', { level: 1 })).toHaveText('Página no encontrada');
		await expect(page.getByRole('link', { name: 'Volver al inicio' })).toHaveAttribute('href', '/');
		await expect(page.getByRole('banner')).toHaveCount(0);
		await expect(page.getByRole('contentinfo')).toHaveCount(0);
		await expect(page.getByRole('button', { name: 'Tema' })).toHaveCount(0);
	});
}

test('the link back opens the home screen inside the frame', async ({ page }) => {
	await page.goto('/no/existe');
	await page.getByRole('link', { name: 'Volver al inicio' }).click();
	await expect(page).toHaveURL(/\/$/);
	await expect(page.getByRole('banner')).toBeVisible();
});

test('a path answered with the home document, as the desktop host does, is still not found', async ({
	page
}) => {
	const inicio = fileURLToPath(new URL('../../build/index.html', import.meta.url));
	await page.route('**/no/existe/en/el/host', (ruta) =>
		ruta.fulfill({ path: inicio, contentType: 'text/html' })
	);
	await page.goto('/no/existe/en/el/host');
	await expect(page.getByRole('heading', { level: 1 })).toHaveText('Página no encontrada');
	await expect(page.getByRole('banner')).toHaveCount(0);
});
