// Keystroke in an item's price to the painted preview on the proforma screen,
// in Debian's chromium against the built site, next to a baseline measured the
// same way in the same browser: a bare page whose input only copies its value
// into a text. The proforma holds ten items, a signature and a logo of about
// 300 KB (a photo-like image that does not compress), as a full one would; each keystroke in the first item's price ("1", then
// Backspace) changes the preview's total; the time runs from the key event to
// the first frame presented after the total's text changed (a task queued from
// requestAnimationFrame runs once that frame has been painted).
//
//   npm run build && node bench/tecla-proforma.mjs [keystrokes]

import { spawn } from 'node:child_process';
import { deflateSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';

const teclas = Number(process.argv[2] ?? 200);
const puerto = Number(process.env.PUERTO_BENCH ?? 4198);
const servidor = spawn(
	process.execPath,
	[fileURLToPath(new URL('../tests/e2e/servidor.js', import.meta.url)), String(puerto)],
	{ stdio: ['ignore', 'pipe', 'inherit'] }
);
await new Promise((listo) => servidor.stdout.once('data', listo));

/** A lado × lado RGB PNG of noise: about 3 × lado² bytes, as a photo logo weighs. */
function pngRuido(lado) {
	const fila = 1 + lado * 3;
	const crudo = Buffer.alloc(fila * lado);
	let semilla = 12345;
	for (let i = 0; i < crudo.length; i++) {
		semilla = (semilla * 1103515245 + 12345) >>> 0;
		crudo[i] = i % fila === 0 ? 0 : semilla >>> 24;
	}
	const crc = (datos) => {
		let c = ~0;
		for (const b of datos) {
			c ^= b;
			for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
		}
		return ~c >>> 0;
	};
	const trozo = (tipo, datos) => {
		const largo = Buffer.alloc(4);
		largo.writeUInt32BE(datos.length);
		const cuerpo = Buffer.concat([Buffer.from(tipo, 'latin1'), datos]);
		const suma = Buffer.alloc(4);
		suma.writeUInt32BE(crc(cuerpo));
		return Buffer.concat([largo, cuerpo, suma]);
	};
	const cabecera = Buffer.alloc(13);
	cabecera.writeUInt32BE(lado, 0);
	cabecera.writeUInt32BE(lado, 4);
	cabecera.set([8, 2, 0, 0, 0], 8);
	return Buffer.concat([
		Buffer.from('89504e470d0a1a0a', 'hex'),
		trozo('IHDR', cabecera),
		trozo('IDAT', deflateSync(crudo)),
		trozo('IEND', Buffer.alloc(0))
	]);
}

// Runs in the page: records key-to-paint for every change of `selector`'s text.
function instalarMedicion(selector) {
	const medidas = [];
	const actualizado = [];
	let tecla = null;
	document.addEventListener('keydown', (e) => (tecla = e.timeStamp), true);
	const canal = new MessageChannel();
	let pendiente = null;
	canal.port1.onmessage = () => {
		medidas.push(performance.now() - pendiente);
		pendiente = null;
	};
	let anterior = document.querySelector(selector)?.textContent;
	new MutationObserver(() => {
		const ahora = document.querySelector(selector)?.textContent;
		if (ahora === anterior || tecla === null) return;
		anterior = ahora;
		pendiente = tecla;
		tecla = null;
		actualizado.push(performance.mark('total-actualizado').startTime - pendiente);
		requestAnimationFrame(() => canal.port2.postMessage(0));
	}).observe(document.body, { subtree: true, childList: true, characterData: true });
	window.__medidas = medidas;
	window.__actualizado = actualizado;
}

async function escribir(page, campo) {
	await campo.focus();
	for (let i = 0; i < teclas; i++) {
		await page.keyboard.press(i % 2 === 0 ? '1' : 'Backspace');
		await page.waitForFunction((n) => window.__medidas.length >= n, i + 1);
	}
	return page.evaluate(() => ({ pintado: window.__medidas, dom: window.__actualizado }));
}

function resumen(medidas) {
	const orden = [...medidas].sort((a, b) => a - b);
	const p = (q) => orden[Math.min(orden.length - 1, Math.floor(q * orden.length))];
	return { mediana: p(0.5), p95: p(0.95), max: orden.at(-1) };
}

const navegador = await chromium.launch({
	executablePath: '/usr/bin/chromium',
	// Without the 60 Hz frame clock a frame is produced as soon as there is
	// something to paint, so the figures measure work rather than the wait for vsync.
	args: ['--no-sandbox', '--disable-gpu', '--disable-gpu-vsync', '--disable-frame-rate-limit']
});
try {
	const contexto = await navegador.newContext({
		viewport: { width: 1280, height: 900 },
		locale: 'es-EC'
	});
	const page = await contexto.newPage();
	await page.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));
	await page.goto(`http://127.0.0.1:${puerto}/proforma`);
	const selector = page.waitForEvent('filechooser');
	await page.getByRole('button', { name: 'Subir logo' }).click();
	await (
		await selector
	).setFiles({ name: 'logo.png', mimeType: 'image/png', buffer: pngRuido(320) });
	await page.getByLabel('Nombre o razón social').fill('Ferretería Díaz');
	for (let i = 1; i <= 10; i++) {
		if (i > 1) await page.getByRole('button', { name: 'Agregar' }).click();
		await page
			.getByLabel(`Descripción del ítem ${i}`, { exact: true })
			.fill(`Artículo número ${i}`);
		await page.getByLabel(`Cantidad del ítem ${i}`, { exact: true }).fill(String(i));
		await page.getByLabel(`Precio del ítem ${i}`, { exact: true }).fill(`${i},25`);
	}
	await page.getByRole('img', { name: 'Logo del negocio' }).waitFor();
	const pad = await page.getByRole('img', { name: /^Firma autorizada/ }).boundingBox();
	await page.mouse.move(pad.x + 30, pad.y + 60);
	await page.mouse.down();
	await page.mouse.move(pad.x + 200, pad.y + 30, { steps: 8 });
	await page.mouse.up();
	const precio = page.getByLabel('Precio del ítem 1', { exact: true });
	await precio.fill('10');
	await page.locator('[data-total]').waitFor();
	await page.evaluate(instalarMedicion, '[data-total]');
	const pantalla = await escribir(page, precio);

	const base = await contexto.newPage();
	await base.setContent(
		'<input id="c" value="600"><p id="eco">600</p>' +
			'<script>c.oninput = () => { eco.textContent = c.value; };</script>'
	);
	await base.evaluate(instalarMedicion, '#eco');
	const eco = await escribir(base, base.locator('#c'));

	const fila = (nombre, medidas) => {
		const r = resumen(medidas);
		return `${nombre.padEnd(48)} ${r.mediana.toFixed(2).padStart(6)} ms  p95 ${r.p95.toFixed(2).padStart(6)} ms  max ${r.max.toFixed(2).padStart(6)} ms`;
	};
	const ratio = (a, b) => (resumen(a).mediana / resumen(b).mediana).toFixed(2);
	console.log(`chromium ${navegador.version()}, ${teclas} keystrokes each, median`);
	console.log('key event to the preview total updated in the page (script work):');
	console.log(fila('  proforma preview total (/proforma)', pantalla.dom));
	console.log(fila('  baseline: bare input echoed into a text', eco.dom));
	console.log('key event to the next frame painted:');
	console.log(fila('  proforma preview total (/proforma)', pantalla.pintado));
	console.log(fila('  baseline: bare input echoed into a text', eco.pintado));
	console.log(
		`ratios (median): script ${ratio(pantalla.dom, eco.dom)}×, painted ${ratio(pantalla.pintado, eco.pintado)}×`
	);
	const pintado = resumen(pantalla.pintado);
	console.log(
		`target < 16 ms key to paint: ${pintado.mediana < 16 ? 'met' : 'missed'} at the median, ` +
			`${pintado.p95 < 16 ? 'met' : 'missed'} at p95`
	);
} finally {
	await navegador.close();
	servidor.kill();
}
