// The CV screen used as a person would: filled through its labels, entries
// added, moved and removed, every template's PDF read back, the LaTeX source,
// saving, "Limpiar" and a hand-off.
import { expect, test, type Download, type Locator, type Page } from '@playwright/test';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { promisify } from 'node:util';
import { abrir } from './app';

const ejecutar = promisify(execFile);
const claveLista = 'ventola:cv';

async function abrirCv(page: Page, { escritorio = false } = {}) {
	await page.addInitScript((escritorio) => {
		// The first-run tour would cover the form.
		localStorage.setItem('ventola:tour-visto', '1');
		Object.assign(window, { __VENTOLA_PRUEBAS__: true });
		if (escritorio) Object.assign(window, { __VENTOLA_ESCRITORIO__: true });
	}, escritorio);
	await page.setViewportSize({ width: 1280, height: 900 });
	await abrir(page, '/cv');
}

const guardados = (page: Page) =>
	page.evaluate((clave) => JSON.parse(localStorage.getItem(clave) ?? '[]'), claveLista);
const avisos = (page: Page) => page.locator('[data-sonner-toast]');
const aviso = (page: Page, titulo: string) => avisos(page).filter({ hasText: titulo });
const vista = (page: Page) => page.locator('article[data-plantilla]');
const seccion = (page: Page, titulo: string) =>
	page.getByRole('region', { name: titulo, exact: true });
const entrada = (page: Page, titulo: string) =>
	page.getByRole('group', { name: titulo, exact: true });

/** Types into the fields of one entry box, by the names its fields are read by. */
async function llenarEntrada(caja: Locator, campos: Record<string, string>) {
	for (const [nombre, valor] of Object.entries(campos)) {
		await caja.getByLabel(nombre, { exact: true }).fill(valor);
	}
}

const empleos = [
	{ Cargo: 'Contadora general', Empresa: 'Ferretería El Tornillo', Periodo: '2021 - 2025' },
	{ Cargo: 'Asistente contable', Empresa: 'Distribuidora Austral', Periodo: '2019 - 2021' },
	{ Cargo: 'Auxiliar de facturación', Empresa: 'Comercial Los Andes', Periodo: '2018 - 2019' }
];
const estudios = [
	{
		Título: 'Ingeniería en Contabilidad',
		Institución: 'Universidad de Cuenca',
		Periodo: '2013 - 2018'
	},
	{ Título: 'Diplomado en Tributación', Institución: 'Universidad del Azuay', Periodo: '2020' }
];
const perfil = 'Margen 20% & costos_fijos ~ revisados en C:\\libros {2025}';

/**
 * A realistic CV through the labels. The third job goes in first and is moved
 * to the end, and an entry added by mistake is removed.
 */
async function llenarCv(page: Page) {
	await page.getByLabel('Nombre completo').fill('María Cevallos');
	await page.getByLabel('Profesión o título').fill('Contadora pública');
	await page.getByLabel('Teléfono').fill('0991234567');
	await page.getByLabel('Email').fill('mafer@correo.ec');
	await page.getByLabel('Ciudad').fill('Cuenca');
	await page.getByLabel('Web o LinkedIn').fill('linkedin.com/in/mafer');
	await page.getByLabel('Perfil / resumen').fill(perfil);

	const experiencia = seccion(page, 'Experiencia');
	const orden = [empleos[2], empleos[0], empleos[1]];
	for (const [i, empleo] of orden.entries()) {
		if (i > 0) await experiencia.getByRole('button', { name: 'Agregar experiencia' }).click();
		await llenarEntrada(entrada(page, `Experiencia ${i + 1}`), empleo);
	}
	await entrada(page, 'Experiencia 1')
		.getByLabel('Qué hiciste / logros')
		.fill('Facturación electrónica diaria');
	// A new entry takes the focus, so typing goes straight into it.
	await experiencia.getByRole('button', { name: 'Agregar experiencia' }).click();
	await expect(entrada(page, 'Experiencia 4').getByLabel('Cargo')).toBeFocused();
	await page.keyboard.type('Pasante por error');
	// The first job moves to the end one step at a time; the focus goes with it.
	await entrada(page, 'Experiencia 1').getByRole('button', { name: 'Bajar' }).click();
	await page.keyboard.press('Enter');
	await expect(entrada(page, 'Experiencia 3').getByLabel('Cargo')).toHaveValue(empleos[2].Cargo);
	await entrada(page, 'Experiencia 4').getByRole('button', { name: 'Quitar' }).click();
	await expect(entrada(page, 'Experiencia 4')).toHaveCount(0);

	const educacion = seccion(page, 'Educación');
	await llenarEntrada(entrada(page, 'Educación 1'), estudios[0]);
	await educacion.getByRole('button', { name: 'Agregar educación' }).click();
	await llenarEntrada(entrada(page, 'Educación 2'), estudios[1]);

	await llenarEntrada(entrada(page, 'Proyecto 1'), {
		'Nombre del proyecto': 'Manual de cierre',
		'Enlace (opcional)': 'https://ejemplo.ec/cierre?a=1&b=2#fin',
		'Qué es / tecnologías': 'Plantillas para cerrar el mes'
	});
	await llenarEntrada(entrada(page, 'Grupo 1'), {
		'Categoría (opcional)': 'Contabilidad',
		'Habilidades, separadas por comas': 'NIIF, , Tributación,'
	});
	await seccion(page, 'Habilidades').getByRole('button', { name: 'Agregar categoría' }).click();
	await llenarEntrada(entrada(page, 'Grupo 2'), {
		'Habilidades, separadas por comas': 'Excel avanzado, Contifico'
	});
	await llenarEntrada(entrada(page, 'Certificación 1'), {
		Nombre: 'CPA',
		Año: '2019',
		Entidad: 'Colegio de Contadores'
	});
	await page
		.getByLabel('Publicaciones (una por línea)')
		.fill('Retenciones para pymes, 2022.\n\n  Guía de facturación, 2023.  \n');
	await page.getByLabel('Idiomas (separados por comas)').fill('Español nativo, , Inglés B2,');
}

async function texto(descarga: Download): Promise<string> {
	const { stdout } = await ejecutar('pdftotext', ['-raw', await descarga.path(), '-']);
	return stdout;
}

/** Each text appears once, and in this order. */
function enOrden(contenido: string, textos: readonly string[]) {
	let desde = 0;
	for (const t of textos) {
		const primera = contenido.indexOf(t);
		expect(primera, `"${t}" present`).toBeGreaterThanOrEqual(0);
		expect(contenido.indexOf(t, primera + 1), `"${t}" once`).toBe(-1);
		expect(primera, `"${t}" in order`).toBeGreaterThanOrEqual(desde);
		desde = primera + t.length;
	}
}

const botonesSalida = [
	'Descargar PDF',
	'Compartir',
	'Imprimir',
	'Exportar a LaTeX (Overleaf)',
	'Guardar'
];

test.describe('CV screen', () => {
	test('the outputs wait for a name; the hint says so', async ({ page }) => {
		await abrirCv(page);
		const pista = page.getByText('Pon al menos tu nombre para descargar.');
		for (const nombre of botonesSalida) {
			await expect(page.getByRole('button', { name: nombre, exact: true })).toBeDisabled();
		}
		await expect(pista).toBeVisible();
		await expect(page.getByRole('button', { name: 'Limpiar' })).toBeEnabled();

		await page.getByLabel('Nombre completo').fill('Ana');
		for (const nombre of botonesSalida) {
			await expect(page.getByRole('button', { name: nombre, exact: true })).toBeEnabled();
		}
		await expect(pista).toHaveCount(0);
	});

	test('a full CV: the preview, every template as PDF, the LaTeX source, one record', async ({
		page
	}) => {
		await abrirCv(page);
		await expect(page.getByRole('button', { name: 'Clásica' })).toHaveAttribute(
			'aria-pressed',
			'true'
		);
		await llenarCv(page);

		// The preview follows the form: jobs in their new order, empty pieces dropped.
		const cargos = vista(page).getByText(
			/^(Contadora general|Asistente contable|Auxiliar de facturación)$/
		);
		await expect(cargos).toHaveText(empleos.map((e) => e.Cargo));
		await expect(vista(page)).toContainText('Contabilidad: NIIF, Tributación');
		await expect(vista(page)).toContainText('Español nativo, Inglés B2');
		await expect(vista(page).getByRole('listitem')).toHaveText([
			'Retenciones para pymes, 2022.',
			'Guía de facturación, 2023.'
		]);
		await expect(vista(page).getByRole('link', { name: 'Manual de cierre' })).toHaveAttribute(
			'href',
			'https://ejemplo.ec/cierre?a=1&b=2#fin'
		);

		const cuerpo = [
			'María Cevallos',
			...empleos.flatMap((e) => [e.Cargo, e.Periodo, e.Empresa]),
			...estudios.flatMap((e) => [e.Título, e.Institución]),
			'Manual de cierre',
			'Retenciones para pymes, 2022.',
			'Guía de facturación, 2023.'
		];
		for (const plantilla of ['Clásica', 'Moderna', 'Minimal', 'Técnica']) {
			await page.getByRole('button', { name: plantilla }).click();
			await expect(page.getByRole('button', { name: plantilla })).toHaveAttribute(
				'aria-pressed',
				'true'
			);
			const descarga = page.waitForEvent('download');
			await page.getByRole('button', { name: 'Descargar PDF' }).click();
			expect((await descarga).suggestedFilename()).toBe('hoja-de-vida-ventola.pdf');
			const contenido = await texto(await descarga);
			enOrden(contenido, cuerpo);
			expect(contenido, plantilla).toContain('Contabilidad: NIIF, Tributación');
			expect(contenido, plantilla).toContain('Excel avanzado, Contifico');
			expect(contenido, plantilla).not.toContain('https://ejemplo.ec');
			expect(contenido, plantilla).toContain('Generado con Ventola');
		}

		const descarga = page.waitForEvent('download');
		await page.getByRole('button', { name: 'Exportar a LaTeX (Overleaf)' }).click();
		expect((await descarga).suggestedFilename()).toBe('hoja-de-vida.tex');
		const latex = await readFile(await (await descarga).path(), 'utf8');
		await expect(aviso(page, 'LaTeX descargado')).toContainText(
			'Sube el .tex a Overleaf y compílalo.'
		);

		expect(latex).toMatch(/^\\documentclass\[a4paper,11pt\]\{article\}\n/);
		expect(latex).toContain(
			'Margen 20\\% \\& costos\\_fijos \\textasciitilde{} revisados en C:\\textbackslash{}libros \\{2025\\}'
		);
		expect(latex).toContain('{\\LARGE\\bfseries\\color{heading} María Cevallos}');
		expect(latex).toContain('\\textbf{Contabilidad:} NIIF $|$ Tributación\\\\');
		expect(latex).toContain('Español nativo $|$ Inglés B2');
		enOrden(
			latex,
			empleos.map((e) => `\\textbf{${e.Cargo}}`)
		);
		// Every brace the file opens is closed, escaped ones aside.
		const llaves = latex.replace(/\\[{}]/g, '');
		expect(llaves.split('{').length).toBe(llaves.split('}').length);
		expect(latex.trimEnd().endsWith('\\end{document}')).toBe(true);

		// Five outputs, one record: the CV as the documents read it, in its last template.
		const registros = await guardados(page);
		expect(registros).toHaveLength(1);
		expect(registros[0]).toEqual({
			plantilla: 'tecnica',
			nombre: 'María Cevallos',
			profesion: 'Contadora pública',
			telefono: '0991234567',
			email: 'mafer@correo.ec',
			ciudad: 'Cuenca',
			web: 'linkedin.com/in/mafer',
			perfil,
			experiencia: empleos.map((e, i) => ({
				cargo: e.Cargo,
				empresa: e.Empresa,
				periodo: e.Periodo,
				descripcion: i === 2 ? 'Facturación electrónica diaria' : ''
			})),
			educacion: estudios.map((e) => ({
				titulo: e.Título,
				institucion: e.Institución,
				periodo: e.Periodo
			})),
			habilidades: [
				{ categoria: 'Contabilidad', items: 'NIIF, , Tributación,' },
				{ categoria: '', items: 'Excel avanzado, Contifico' }
			],
			idiomas: ['Español nativo', 'Inglés B2'],
			proyectos: [
				{
					nombre: 'Manual de cierre',
					enlace: 'https://ejemplo.ec/cierre?a=1&b=2#fin',
					descripcion: 'Plantillas para cerrar el mes'
				}
			],
			certificaciones: [{ nombre: 'CPA', entidad: 'Colegio de Contadores', anio: '2019' }],
			publicaciones: ['Retenciones para pymes, 2022.', 'Guía de facturación, 2023.'],
			id: expect.stringMatching(/^[0-9a-f-]{36}$/)
		});
		expect(Object.keys(registros[0])).toEqual([
			'plantilla',
			'nombre',
			'profesion',
			'telefono',
			'email',
			'ciudad',
			'web',
			'perfil',
			'experiencia',
			'educacion',
			'habilidades',
			'idiomas',
			'proyectos',
			'certificaciones',
			'publicaciones',
			'id'
		]);
	});

	test('saves replace one record until "Limpiar", which keeps the template', async ({ page }) => {
		await abrirCv(page);
		await page.getByRole('button', { name: 'Moderna' }).click();
		await page.getByLabel('Nombre completo').fill('Ana Pérez');
		await llenarEntrada(entrada(page, 'Experiencia 1'), empleos[0]);
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(aviso(page, 'Hoja de vida guardada')).toContainText(
			'Se guardó en este dispositivo.'
		);
		await page.getByLabel('Profesión o título').fill('Contadora');
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect.poll(async () => (await guardados(page))[0]?.profesion).toBe('Contadora');
		const [ana] = await guardados(page);
		expect(await guardados(page)).toHaveLength(1);
		expect(ana).toMatchObject({
			plantilla: 'moderna',
			nombre: 'Ana Pérez',
			experiencia: [{ cargo: empleos[0].Cargo, empresa: empleos[0].Empresa }]
		});

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByLabel('Nombre completo')).toHaveValue('');
		await expect(entrada(page, 'Experiencia 1').getByLabel('Cargo')).toHaveValue('');
		await expect(page.getByRole('button', { name: 'Moderna' })).toHaveAttribute(
			'aria-pressed',
			'true'
		);
		await expect(vista(page)).toHaveAttribute('data-plantilla', 'moderna');
		await expect(vista(page)).toContainText('Tu nombre');

		await page.getByLabel('Nombre completo').fill('Luis Mora');
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect
			.poll(async () => (await guardados(page)).map((r: { nombre: string }) => r.nombre))
			.toEqual(['Luis Mora', 'Ana Pérez']);
		const [luis] = await guardados(page);
		expect(luis.plantilla).toBe('moderna');
		expect(luis.id).not.toBe(ana.id);

		// Saved records outlive the window; the form opens empty again.
		await abrir(page, '/cv');
		expect((await guardados(page)).map((r: { id: string }) => r.id)).toEqual([luis.id, ana.id]);
		await expect(page.getByLabel('Nombre completo')).toHaveValue('');
	});

	test('unsaved typing comes back after a reload, entries and template included', async ({
		page
	}) => {
		await abrirCv(page);
		await page.getByRole('button', { name: 'Técnica' }).click();
		await page.getByLabel('Nombre completo').fill('Ana Pérez');
		await seccion(page, 'Educación').getByRole('button', { name: 'Agregar educación' }).click();
		await llenarEntrada(entrada(page, 'Educación 2'), estudios[1]);

		await abrir(page, '/cv');
		await expect(aviso(page, 'Borrador recuperado')).toBeVisible();
		await expect(page.getByLabel('Nombre completo')).toHaveValue('Ana Pérez');
		await expect(entrada(page, 'Educación 2').getByLabel('Título')).toHaveValue(estudios[1].Título);
		await expect(page.getByRole('button', { name: 'Técnica' })).toHaveAttribute(
			'aria-pressed',
			'true'
		);
		expect(await guardados(page)).toEqual([]);
	});

	test('a draft of another shape opens as an editable form', async ({ page }) => {
		await page.addInitScript(() =>
			localStorage.setItem(
				'ventola:borrador:cv',
				JSON.stringify({
					id: '',
					form: {
						plantilla: 'inventada',
						nombre: 42,
						experiencia: 'no es una lista',
						educacion: [],
						habilidades: [null, { categoria: ['x'], items: 7 }],
						idiomas: ['Español', 'Kichwa'],
						publicaciones: null
					}
				})
			)
		);
		await abrirCv(page);
		await expect(aviso(page, 'Borrador recuperado')).toBeVisible();
		await expect(page.getByLabel('Nombre completo')).toHaveValue('42');
		await expect(page.getByRole('button', { name: 'Clásica' })).toHaveAttribute(
			'aria-pressed',
			'true'
		);
		for (const [titulo, cajas] of [
			['Experiencia', 1],
			['Educación', 1],
			['Habilidades', 1]
		] as const) {
			await expect(seccion(page, titulo).getByRole('group')).toHaveCount(cajas);
		}
		await expect(
			entrada(page, 'Grupo 1').getByLabel('Habilidades, separadas por comas')
		).toHaveValue('7');
		await expect(page.getByLabel('Idiomas (separados por comas)')).toHaveValue('Español, Kichwa');
		await entrada(page, 'Experiencia 1').getByLabel('Cargo').fill('Guía turística');
		await expect(vista(page)).toContainText('Guía turística');
	});

	test('removing the only entry leaves one empty entry', async ({ page }) => {
		await abrirCv(page);
		for (const [titulo, caja, campo] of [
			['Experiencia', 'Experiencia 1', 'Cargo'],
			['Proyectos', 'Proyecto 1', 'Nombre del proyecto'],
			['Certificaciones', 'Certificación 1', 'Nombre']
		]) {
			await entrada(page, caja).getByLabel(campo, { exact: true }).fill('Algo');
			await entrada(page, caja).getByRole('button', { name: 'Quitar' }).click();
			await expect(seccion(page, titulo).getByRole('group')).toHaveCount(1);
			await expect(entrada(page, caja).getByLabel(campo, { exact: true })).toHaveValue('');
		}
	});

	test('a hand-off fills the form, skills as plain words, and leaves the template alone', async ({
		page
	}) => {
		await abrirCv(page);
		await page.getByRole('button', { name: 'Minimal' }).click();
		await page.evaluate(() =>
			window.__ventolaPrefill?.dejar('cv', {
				nombre: 'Pedro Loor',
				profesion: 'Vendedor',
				experiencia: [{ cargo: 'Vendedor', empresa: 'Almacén Loor', periodo: 2024 }],
				habilidades: ['Excel', 'ventas', 'atención al cliente'],
				idiomas: ['Español', 'Inglés básico'],
				certificaciones: [{ nombre: 'Ventas consultivas', anio: 2023 }]
			})
		);
		await expect.poll(() => page.evaluate(() => window.__ventolaPrefill?.pendiente())).toBeNull();

		await expect(page.getByLabel('Nombre completo')).toHaveValue('Pedro Loor');
		await expect(seccion(page, 'Habilidades').getByRole('group')).toHaveCount(1);
		await expect(entrada(page, 'Grupo 1').getByLabel('Categoría (opcional)')).toHaveValue('');
		await expect(
			entrada(page, 'Grupo 1').getByLabel('Habilidades, separadas por comas')
		).toHaveValue('Excel, ventas, atención al cliente');
		await expect(entrada(page, 'Experiencia 1').getByLabel('Periodo')).toHaveValue('2024');
		await expect(entrada(page, 'Certificación 1').getByLabel('Año')).toHaveValue('2023');
		await expect(page.getByLabel('Idiomas (separados por comas)')).toHaveValue(
			'Español, Inglés básico'
		);
		await expect(page.getByRole('button', { name: 'Minimal' })).toHaveAttribute(
			'aria-pressed',
			'true'
		);
		await expect(vista(page)).toContainText('Excel, ventas, atención al cliente');
	});

	test('hostile texts neither break the page nor run as links', async ({ page }) => {
		const errores: string[] = [];
		page.on('pageerror', (e) => errores.push(e.message));
		await abrirCv(page);
		const largo = 'Supercalifragilístico'.repeat(400);
		await page.getByLabel('Nombre completo').fill(largo);
		await page.getByLabel('Perfil / resumen').fill(`${largo}\n`.repeat(5));
		await llenarEntrada(entrada(page, 'Proyecto 1'), {
			'Nombre del proyecto': 'Truco',
			'Enlace (opcional)': 'javascript:document.title="roto"'
		});
		await llenarEntrada(entrada(page, 'Experiencia 1'), { Cargo: largo, Periodo: largo });

		await expect(vista(page).getByText('Truco')).toBeVisible();
		await expect(vista(page).getByRole('link')).toHaveCount(0);
		const desborde = await page.evaluate(() => {
			const pagina = document.documentElement;
			const hoja = document.querySelector('article[data-plantilla]') as HTMLElement;
			return [pagina.scrollWidth - pagina.clientWidth, hoja.scrollWidth - hoja.clientWidth];
		});
		expect(desborde.map((px) => Math.max(px, 0))).toEqual([0, 0]);

		for (const plantilla of ['Clásica', 'Moderna', 'Minimal', 'Técnica']) {
			await page.getByRole('button', { name: plantilla }).click();
			const descarga = page.waitForEvent('download');
			await page.getByRole('button', { name: 'Descargar PDF' }).click();
			const pdf = await readFile(await (await descarga).path());
			expect(pdf.subarray(0, 5).toString(), plantilla).toBe('%PDF-');
		}
		await expect(aviso(page, 'No se pudo')).toHaveCount(0);
		expect(errores).toEqual([]);
	});

	for (const { entorno, escritorio, pasos } of [
		{ entorno: 'web', escritorio: false, pasos: 7 },
		{ entorno: 'desktop', escritorio: true, pasos: 6 }
	]) {
		test(`${entorno}: the assistant hint ${escritorio ? 'and tour step are left out' : 'and tour step are there'}`, async ({
			page
		}) => {
			await abrirCv(page, { escritorio });
			const pista = page.getByText(
				'¿No quieres llenar a mano? Abre el asistente, abajo a la derecha'
			);
			await expect(pista).toHaveCount(escritorio ? 0 : 1);
			await page.getByRole('button', { name: 'Guía' }).click();
			await expect(page.locator('.driver-popover')).toContainText('Guía rápida');
			await expect(page.locator('.driver-popover')).toContainText(`1 de ${pasos}`);
		});
	}
});
