import { expect, test } from '@playwright/test';
import { abrir } from './app';
import { cargarPlataforma } from './plataforma';

// The screen money format comes from the browser's own es-EC locale data.
const casos: [number, string][] = [
	[482, '$482,00'],
	[0, '$0,00'],
	[0.125, '$0,13'],
	[1234.5, '$1.234,50'],
	[5351.96, '$5.351,96'],
	[1234567.891, '$1.234.567,89'],
	[999999999.99, '$999.999.999,99'],
	[Number.NaN, '$0,00']
];

test('dineroPantalla writes dollars the es-EC way', async ({ page }) => {
	await abrir(page, '/');
	await cargarPlataforma(page);
	const textos = await page.evaluate(
		(valores) => valores.map((v) => window.plataforma.dineroPantalla(v)),
		casos.map(([valor]) => valor)
	);
	expect(textos).toEqual(casos.map(([, texto]) => texto));
});
