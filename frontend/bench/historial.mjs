// Opening the history screen with 100 records in each of its twelve lists, from
// the click on a link on the home screen to the first frame painted with its
// first entries, and to the one with the last entry on screen (a task queued from requestAnimationFrame runs once
// that frame has been painted). The baseline is the same click to the history
// of an empty store, in the same browser and run. Target: 200 ms painted.
//
//   npm run build && node bench/historial.mjs [runs]

import { abrirBanco } from './tecla.mjs';

const veces = Number(process.argv[2] ?? 15);
const porLista = 100;
const objetivo_ms = 200;

/** Records of every kind, with what each kind's lines and amounts read. */
function almacenLleno() {
	const fecha = (i) =>
		`2026-${String((i % 12) + 1).padStart(2, '0')}-${String((i % 28) + 1).padStart(2, '0')}`;
	const items = (n) =>
		Array.from({ length: n }, (_, j) => ({
			descripcion: `Producto ${j + 1}`,
			cantidad: j + 1,
			precio: 3.5 + j
		}));
	const firma = '';
	const hacer = {
		'ventola:proformas': (i) => ({
			numero: `P-${String(i + 1).padStart(4, '0')}`,
			fecha: fecha(i),
			emisor: {
				nombre: 'Ferretería Díaz',
				ruc: '1790012345001',
				telefono: '099 123 4567',
				direccion: 'Quito'
			},
			cliente: { nombre: `Cliente ${i}`, identificacion: '1712345678' },
			items: items(5),
			conIva: i % 2 === 0,
			notas: 'Validez 15 días',
			firma
		}),
		'ventola:recibos': (i) => ({
			emisor: 'Taller Díaz',
			recibiDe: `Cliente ${i}`,
			monto: 100 + i,
			fecha: fecha(i),
			concepto: `Arreglo ${i}`,
			firma
		}),
		'ventola:nominas': (i) => ({
			empresa: 'Comercial Andrade',
			periodo: 'Marzo 2026',
			empleado: `Empleado ${i}`,
			cargo: 'Cajera',
			sueldo: 482 + i,
			horasExtra: 2,
			bonos: 10,
			anticipos: 5,
			prestamos: 0,
			otrosDescuentos: 0,
			fondosReserva: i % 2 === 0
		}),
		'ventola:liquidaciones': (i) => ({
			sueldo: 500 + i,
			motivo: 'despido_intempestivo',
			fechaIngreso: '2021-03-15',
			fechaSalida: fecha(i).replace('2026', '2025'),
			region: 'sierra_oriente',
			diasVacacionesGozados: 0
		}),
		'ventola:horas': (i) => ({
			sueldo: 482 + i,
			suplementariasDiurnas: 10,
			suplementariasNocturnas: 4,
			extraordinarias: 8
		}),
		'ventola:cartas': (i) => ({
			tipo: i % 2 ? 'renuncia' : 'desahucio',
			trabajador: `Trabajador ${i}`,
			cedula: '1712345678',
			cargo: 'Cajera',
			empresa: 'Comercial Andes',
			representante: 'Juan Vela',
			ciudad: 'Quito',
			fecha: fecha(i),
			firma
		}),
		'ventola:cv': (i) => ({
			plantilla: 'moderna',
			nombre: `Persona ${i}`,
			profesion: 'Contadora',
			email: 'a@b.ec'
		}),
		'ventola:contratos': (i) => ({
			tipo: 'trabajo',
			parteA: { nombre: `Empleador ${i}`, identificacion: '1790012345001' },
			parteB: { nombre: `Trabajador ${i}`, identificacion: '1712345678' },
			ciudad: 'Quito',
			fecha: fecha(i)
		}),
		'ventola:finiquitos': (i) => ({
			empleador: 'Comercial Andrade',
			trabajador: `Trabajador ${i}`,
			cargo: 'Bodeguero',
			sueldo: 600,
			motivo: 'renuncia',
			fechaIngreso: '2022-03-15',
			fechaSalida: '2025-06-30',
			region: 'sierra',
			firma
		}),
		'ventola:cobros': (i) => ({
			acreedor: 'Ferretería Luz',
			deudor: `Cliente ${i}`,
			monto: 150 + i,
			concepto: `Factura ${i}`,
			ciudad: 'Loja',
			fecha: fecha(i),
			tono: 'cordial',
			firma
		}),
		'ventola:pagares': (i) => ({
			numero: `PG-${String(i + 1).padStart(4, '0')}`,
			deudor: `Deudor ${i}`,
			acreedor: 'Ferretería Luz',
			monto: 1500 + i,
			fechaEmision: fecha(i),
			fechaVencimiento: i % 5 ? '2026-12-31' : '',
			ciudad: 'Cuenca',
			firma
		}),
		'ventola:catalogos': (i) => ({
			titulo: `Catálogo ${i}`,
			emisor: { nombre: 'Panadería Luz', telefono: '099 123 4567' },
			items: items(8).map((p) => ({ nombre: p.descripcion, precio: p.precio }))
		})
	};
	return Object.fromEntries(
		Object.entries(hacer).map(([clave, registro]) => [
			clave,
			JSON.stringify(
				Array.from({ length: porLista }, (_, i) => ({ ...registro(i), id: `${clave}-${i}` }))
			)
		])
	);
}

// Runs in the page: a link to the history, clicked, timed to the frames
// painted once its first entry and once all `entradas` entries are in the
// document (for the empty store, once the heading is).
function medirApertura(entradas) {
	return new Promise((listo) => {
		const enlace = document.createElement('a');
		enlace.href = '/historial/';
		enlace.textContent = 'historial';
		document.body.append(enlace);
		let inicio = 0;
		const filas = () => document.querySelectorAll('section[data-seccion] li').length;
		const hay = (n) =>
			n === 0
				? document.querySelector('main h1')?.textContent?.includes('Historial')
				: filas() >= n;
		const r = {};
		const pintado = (clave) =>
			requestAnimationFrame(() => {
				const canal = new MessageChannel();
				canal.port1.onmessage = () => {
					r[clave] = performance.now() - inicio;
					if (r.primero !== undefined && r.todo !== undefined) listo(r);
				};
				canal.port2.postMessage(0);
			});
		const observador = new MutationObserver(() => {
			if (r.primeroDom === undefined && hay(Math.min(entradas, 1))) {
				r.primeroDom = performance.now() - inicio;
				pintado('primero');
			}
			if (hay(entradas)) {
				observador.disconnect();
				r.todoDom = performance.now() - inicio;
				pintado('todo');
			}
		});
		observador.observe(document.body, { subtree: true, childList: true, characterData: true });
		inicio = performance.now();
		enlace.click();
	});
}

const mediana = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const banco = await abrirBanco();
try {
	const lleno = almacenLleno();
	const casos = [
		{ nombre: 'baseline: history of an empty store', almacen: {}, entradas: 0 },
		{
			nombre: `history, ${porLista} records in each of 12 lists`,
			almacen: lleno,
			entradas: porLista * 12
		}
	];
	const medidas = new Map(casos.map((c) => [c.nombre, { primero: [], todo: [] }]));
	// Alternated run by run, so both meet the same load on the machine.
	for (let i = 0; i < veces; i++) {
		for (const caso of casos) {
			const page = await banco.pagina('/');
			await page.evaluate((almacen) => {
				localStorage.clear();
				localStorage.setItem('ventola:tour-visto', '1');
				for (const [clave, texto] of Object.entries(almacen)) localStorage.setItem(clave, texto);
			}, caso.almacen);
			await page.reload();
			// The app has taken over once its header menus answer.
			await page.waitForFunction(() => document.querySelector('main h1') !== null);
			await page.waitForFunction(
				() => document.querySelector('header a[href="/historial"]') !== null
			);
			await page.waitForTimeout(500);
			const r = await page.evaluate(medirApertura, caso.entradas);
			if (caso.entradas && !(await page.locator('section[data-seccion]').count())) {
				throw new Error('the history showed no sections');
			}
			medidas.get(caso.nombre).primero.push(r.primero);
			medidas.get(caso.nombre).todo.push(r.todo);
			await page.close();
		}
	}
	const base = mediana(medidas.get(casos[0].nombre).primero);
	console.log(
		`chromium, ${veces} runs each, median (ms) from the click: first entry painted / every entry painted`
	);
	for (const caso of casos) {
		const m = medidas.get(caso.nombre);
		console.log(
			`  ${caso.nombre.padEnd(44)} ${mediana(m.primero).toFixed(1).padStart(7)}  ${mediana(m.todo).toFixed(1).padStart(7)}`
		);
	}
	const medidaLlena = medidas.get(casos[1].nombre);
	const primero = mediana(medidaLlena.primero);
	console.log(
		`full history opened and painted: ${primero.toFixed(1)} ms, ${(primero / base).toFixed(2)}× the empty one; ` +
			`target ${objetivo_ms} ms ${primero <= objetivo_ms ? 'met' : 'missed'}; ` +
			`every entry painted after ${mediana(medidaLlena.todo).toFixed(1)} ms`
	);
} finally {
	await banco.cerrar();
}
