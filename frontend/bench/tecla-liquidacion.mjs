// Keystroke to painted total on the liquidation screen, against the
// bare-input baseline (see tecla.mjs). Each keystroke in "Sueldo mensual
// (USD)" ("1", then Backspace) changes the total.
//
//   npm run build && node bench/tecla-liquidacion.mjs [keystrokes]

import { abrirBanco } from './tecla.mjs';

const banco = await abrirBanco({ teclas: Number(process.argv[2] ?? 200) });
try {
	const page = await banco.pagina('/liquidacion');
	for (const [etiqueta, fecha] of [
		['Fecha de ingreso', '15032022'],
		['Fecha de salida', '30062025']
	]) {
		await page
			.getByRole('group', { name: etiqueta, exact: true })
			.locator('[data-segment="day"]')
			.click();
		await page.keyboard.type(fecha);
	}
	await page.getByLabel('Sueldo mensual (USD)').fill('600');
	const total = await banco.medir(page, '#liq-sueldo', '[data-total]', ['1', 'Backspace']);
	await banco.informe([['liquidation total (/liquidacion)', total]]);
} finally {
	await banco.cerrar();
}
