// Symbols the PDF fonts cannot show (emoji) are left out of the document, one
// sequence at a time, never printed as a row of "?", and the document
// screens say so beside their actions.
import { expect, test } from '@playwright/test';
import { abrirDocumento, descargar, llenar, textoPdf } from './documentos';

const aviso = 'Algunos símbolos no se imprimen';
// A face, a thumbs up with a skin tone, a family joined by U+200D, a flag.
const emoji = '😀 👍🏽 👨‍👩‍👧 🇪🇨';

const casos: { ruta: string; archivo: string; datos: Record<string, string>; campo: string }[] = [
	{
		ruta: '/recibo',
		archivo: 'recibo-ventola.pdf',
		datos: { 'Emisor (tú)': 'Luz', 'Recibí de': 'Ana', 'Monto (USD)': '20' },
		campo: 'Por concepto de'
	},
	{
		ruta: '/cv',
		archivo: 'hoja-de-vida-ventola.pdf',
		datos: {},
		campo: 'Nombre completo'
	}
];

for (const c of casos) {
	test(`${c.ruta}: the screen tells, and the PDF leaves the emoji out`, async ({ page }) => {
		await abrirDocumento(page, c.ruta);
		await llenar(page, { ...c.datos, [c.campo]: 'Gracias' });
		await expect(page.getByText(aviso)).toHaveCount(0);

		await llenar(page, { [c.campo]: `Gracias ${emoji} amigos` });
		await expect(page.getByText(aviso)).toBeVisible();
		const texto = await textoPdf(await descargar(page, c.archivo));
		expect(texto).toContain('Gracias amigos');
		expect(texto).not.toContain('?');

		await llenar(page, { [c.campo]: 'Gracias, ñandú — 5 €' });
		await expect(page.getByText(aviso)).toHaveCount(0);
	});
}
