// Drawing on a signature pad as a person does, and reading the image it wrote.
import type { Locator, Page } from '@playwright/test';

type Punto = readonly [number, number];

/** Each stroke pressed, moved through its points and released, in pad pixels as displayed. */
export async function dibujar(page: Page, pad: Locator, trazos: readonly (readonly Punto[])[]) {
	const caja = await pad.boundingBox();
	if (!caja) throw new Error('The pad is not on screen');
	for (const [inicio, ...resto] of trazos) {
		await page.mouse.move(caja.x + inicio[0], caja.y + inicio[1]);
		await page.mouse.down();
		for (const [x, y] of resto) await page.mouse.move(caja.x + x, caja.y + y, { steps: 6 });
		await page.mouse.up();
	}
}

/** Size of a PNG data URL and, for each point, whether ink lies within 3 px of it. */
export function leerImagen(page: Page, dataUrl: string, puntos: readonly Punto[] = []) {
	return page.evaluate(
		async ({ dataUrl, puntos }) => {
			const imagen = new Image();
			imagen.src = dataUrl;
			await imagen.decode();
			const lienzo = document.createElement('canvas');
			lienzo.width = imagen.naturalWidth;
			lienzo.height = imagen.naturalHeight;
			const ctx = lienzo.getContext('2d')!;
			ctx.drawImage(imagen, 0, 0);
			const entintado = ([x, y]: readonly [number, number]) => {
				const { data } = ctx.getImageData(x - 3, y - 3, 7, 7);
				return data.some((v, i) => i % 4 === 3 && v > 0);
			};
			const { data } = ctx.getImageData(0, 0, lienzo.width, lienzo.height);
			let tinta = 0;
			for (let i = 3; i < data.length; i += 4) if (data[i] > 0) tinta++;
			return {
				ancho: imagen.naturalWidth,
				alto: imagen.naturalHeight,
				tinta,
				puntos: puntos.map(entintado)
			};
		},
		{ dataUrl, puntos }
	);
}
