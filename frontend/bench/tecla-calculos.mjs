// Keystroke to painted result on the calculators and the identity validator,
// against the bare-input baseline (see tecla.mjs). Each key changes what the
// screen shows: the décimos, the VAT and the loan instalment as a figure is
// typed and erased; the validator as the tenth digit of a cédula comes and
// goes (the verdict and every explanation line with it).
//
//   npm run build && node bench/tecla-calculos.mjs [keystrokes]

import { abrirBanco } from './tecla.mjs';

const banco = await abrirBanco({ teclas: Number(process.argv[2] ?? 200) });
try {
	const filas = [];
	const calculadoras = await banco.pagina('/calculadoras');
	const panel = '[role=tabpanel][data-state=active] dl';
	// With no months worked the pay changes nothing.
	await calculadoras.locator('#calc-meses').fill('7');
	await calculadoras.locator('#calc-sueldo').fill('600');
	filas.push([
		'décimos (/calculadoras)',
		await banco.medir(calculadoras, '#calc-sueldo', panel, ['1', 'Backspace'])
	]);
	await calculadoras.getByRole('tab', { name: 'IVA' }).click();
	await calculadoras.locator('#calc-iva-monto').fill('115');
	filas.push([
		'IVA (/calculadoras)',
		await banco.medir(calculadoras, '#calc-iva-monto', panel, ['1', 'Backspace'])
	]);
	await calculadoras.getByRole('tab', { name: 'Préstamo' }).click();
	await calculadoras.locator('#calc-prestamo-monto').fill('1000');
	filas.push([
		'loan instalment (/calculadoras)',
		await banco.medir(calculadoras, '#calc-prestamo-monto', panel, ['1', 'Backspace'])
	]);

	const validador = await banco.pagina('/validador');
	await validador.locator('#numero-identificacion').fill('245012345');
	filas.push([
		'cédula, tenth digit (/validador)',
		await banco.medir(validador, '#numero-identificacion', '[data-prueba="numero-documento"]', [
			'6',
			'Backspace'
		])
	]);
	await banco.informe(filas);
} finally {
	await banco.cerrar();
}
