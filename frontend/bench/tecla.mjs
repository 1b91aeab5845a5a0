// Keystroke to paint in Debian's chromium against the built site, shared by the
// screen benchmarks. The time runs from the key event to the first frame
// presented after the watched text changed (a task queued from
// requestAnimationFrame runs once that frame has been painted); the baseline
// is a bare page whose input only copies its value into a text, measured the
// same way in the same browser.
//
//   const banco = await abrirBanco();          // the site served, chromium up
//   const page = await banco.pagina('/calculadoras');
//   const r = await banco.medir(page, '#calc-sueldo', '[role=tabpanel] dl', ['1', 'Backspace']);
//   banco.informe([['décimos', r]]);           // with the baseline, ratios and the frame
//   await banco.cerrar();

import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';

/** One frame at 60 Hz, the target. */
export const FRAME_MS = 1000 / 60;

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
		actualizado.push(performance.mark('texto-actualizado').startTime - pendiente);
		requestAnimationFrame(() => canal.port2.postMessage(0));
	}).observe(document.body, { subtree: true, childList: true, characterData: true });
	window.__medidas = medidas;
	window.__actualizado = actualizado;
}

function resumen(medidas) {
	const orden = [...medidas].sort((a, b) => a - b);
	const p = (q) => orden[Math.min(orden.length - 1, Math.floor(q * orden.length))];
	return { mediana: p(0.5), p95: p(0.95), max: orden.at(-1) };
}

export async function abrirBanco({ teclas = 200 } = {}) {
	const puerto = Number(process.env.PUERTO_BENCH ?? 4199);
	const servidor = spawn(
		process.execPath,
		[fileURLToPath(new URL('../tests/e2e/servidor.js', import.meta.url)), String(puerto)],
		{ stdio: ['ignore', 'pipe', 'inherit'] }
	);
	await new Promise((listo) => servidor.stdout.once('data', listo));
	const navegador = await chromium.launch({
		executablePath: '/usr/bin/chromium',
		// Without the 60 Hz frame clock a frame is produced as soon as there is
		// something to paint, so the figures measure work rather than the wait for vsync.
		args: ['--no-sandbox', '--disable-gpu', '--disable-gpu-vsync', '--disable-frame-rate-limit']
	});
	const contexto = await navegador.newContext({
		viewport: { width: 1280, height: 900 },
		locale: 'es-EC'
	});
	await contexto.addInitScript(() => localStorage.setItem('ventola:tour-visto', '1'));

	return {
		/** A screen of the site, loaded. */
		async pagina(ruta) {
			const page = await contexto.newPage();
			await page.goto(`http://127.0.0.1:${puerto}${ruta}`);
			return page;
		},
		/**
		 * Presses `secuencia` in turn, `teclas` times in all, in the field
		 * `campo` (a selector or a locator), each key changing the text of
		 * `vigilado`; returns the times
		 * (ms) to the page's update and to the painted frame.
		 */
		async medir(page, campo, vigilado, secuencia) {
			await page.locator(vigilado).first().waitFor();
			await page.evaluate(instalarMedicion, vigilado);
			await (typeof campo === 'string' ? page.locator(campo) : campo).focus();
			for (let i = 0; i < teclas; i++) {
				await page.keyboard.press(secuencia[i % secuencia.length]);
				await page.waitForFunction((n) => window.__medidas.length >= n, i + 1);
			}
			return page.evaluate(() => ({ pintado: window.__medidas, dom: window.__actualizado }));
		},
		/** Prints each [name, times] next to the bare-input baseline, and against one frame. */
		async informe(filas) {
			const base = await contexto.newPage();
			await base.setContent(
				'<input id="c" value="600"><p id="eco">600</p>' +
					'<script>c.oninput = () => { eco.textContent = c.value; };</script>'
			);
			const eco = await this.medir(base, '#c', '#eco', ['1', 'Backspace']);
			const todas = [...filas, ['baseline: bare input echoed into a text', eco]];
			const ancho = Math.max(...todas.map(([n]) => n.length)) + 2;
			const fila = (nombre, medidas) => {
				const r = resumen(medidas);
				return `  ${nombre.padEnd(ancho)} ${r.mediana.toFixed(2).padStart(6)} ms  p95 ${r.p95.toFixed(2).padStart(6)} ms  max ${r.max.toFixed(2).padStart(6)} ms`;
			};
			console.log(`chromium ${navegador.version()}, ${teclas} keystrokes each, median`);
			console.log('key event to the text updated in the page (script work):');
			for (const [nombre, r] of todas) console.log(fila(nombre, r.dom));
			console.log('key event to the next frame painted:');
			for (const [nombre, r] of todas) console.log(fila(nombre, r.pintado));
			for (const [nombre, r] of filas) {
				const pintado = resumen(r.pintado);
				const ratio = (pintado.mediana / resumen(eco.pintado).mediana).toFixed(2);
				const marco = (x) => (x < FRAME_MS ? 'within' : 'over');
				console.log(
					`${nombre}: ${ratio}× baseline painted; median ${marco(pintado.mediana)} one frame ` +
						`(${FRAME_MS.toFixed(1)} ms), p95 ${marco(pintado.p95)}`
				);
			}
		},
		async cerrar() {
			await navegador.close();
			servidor.kill();
		}
	};
}
