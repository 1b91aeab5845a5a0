// Adding a movement to a full cash book until its list and totals are
// painted, against the bare-input baseline (see tecla.mjs). The book holds 999
// movements of the month shown; Enter in the amount adds the thousandth, whose
// row and totals must be on screen in the next frame. Between adds the new
// movement is deleted again (not timed), so every add meets the same list.
//
//   npm run build && node bench/agregar-caja.mjs [adds]

import { abrirBanco } from './tecla.mjs';

const veces = Number(process.argv[2] ?? 40);
const banco = await abrirBanco({ teclas: 200 });
try {
	const hoy = new Date().toISOString().slice(0, 10);
	const libro = Array.from({ length: 999 }, (_, i) => ({
		tipo: i % 3 === 0 ? 'gasto' : 'ingreso',
		fecha: hoy,
		concepto: `Venta del día ${999 - i}, cliente de mostrador`,
		monto: 5 + (i % 400),
		id: `m${999 - i}`
	}));
	const page = await banco.pagina('/');
	await page.evaluate((t) => localStorage.setItem('ventola:movimientos', t), JSON.stringify(libro));
	await page.goto(page.url().replace(/\/$/, '/caja'));
	// Only the rows near the screen are drawn: the list's length is what its rows
	// announce (a build that drew every row is counted).
	const largo = () => {
		const fila = document.querySelector('[data-movimiento]');
		return Number(
			fila?.getAttribute('aria-setsize') ?? document.querySelectorAll('[data-movimiento]').length
		);
	};
	const listados = () => page.evaluate(largo);
	const esperarListados = (n) => page.waitForFunction(`(${largo})() === ${n}`);
	await esperarListados(999);

	// Enter to the first frame painted after the income tile changed.
	await page.evaluate(() => {
		const medidas = [];
		const actualizado = [];
		let tecla = null;
		document.addEventListener('keydown', (e) => e.key === 'Enter' && (tecla = e.timeStamp), true);
		const canal = new MessageChannel();
		let pendiente = null;
		canal.port1.onmessage = () => {
			medidas.push(performance.now() - pendiente);
			pendiente = null;
		};
		const tile = () => document.querySelector('[data-total="Ingresos"]')?.textContent;
		let anterior = tile();
		new MutationObserver(() => {
			const ahora = tile();
			if (ahora === anterior) return;
			// Deleting between adds changes the tile too: it is followed, not timed,
			// so the next add is seen against the total it starts from.
			anterior = ahora;
			if (tecla === null) return;
			pendiente = tecla;
			tecla = null;
			actualizado.push(performance.now() - pendiente);
			requestAnimationFrame(() => canal.port2.postMessage(0));
		}).observe(document.body, { subtree: true, childList: true, characterData: true });
		window.__medidas = medidas;
		window.__actualizado = actualizado;
	});

	const filas = page.locator('[data-movimiento]');
	for (let i = 0; i < veces; i++) {
		await page.getByLabel('Concepto', { exact: true }).fill(`Venta ${i}`);
		await page.getByLabel('Monto (USD)', { exact: true }).fill('1');
		await page.getByLabel('Monto (USD)', { exact: true }).press('Enter');
		await page.waitForFunction((n) => window.__medidas.length >= n, i + 1);
		if (
			(await listados()) !== 1000 ||
			!(await filas.first().textContent()).includes(`Venta ${i}`)
		) {
			throw new Error('the movement was not listed first');
		}
		await filas.first().getByRole('button', { name: 'Eliminar' }).click();
		await esperarListados(999);
	}
	const r = await page.evaluate(() => ({ pintado: window.__medidas, dom: window.__actualizado }));
	const mediana = [...r.pintado].sort((a, b) => a - b)[Math.floor(r.pintado.length / 2)];
	await banco.informe([['add a movement to 999, list + totals', r]]);
	console.log(
		`target < 50 ms painted: ${mediana < 50 ? 'met' : 'missed'} (median ${mediana.toFixed(1)} ms)`
	);
} finally {
	await banco.cerrar();
}
