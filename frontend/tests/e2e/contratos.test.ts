import { expect, test, type Page } from '@playwright/test';
import { escribirFecha } from './campos';
import {
	abrirConHandoff,
	abrirDocumento,
	avisos,
	descargar,
	imagenesPdf,
	leerAlmacen,
	llenar,
	textoPdf
} from './documentos';
import { dibujar } from './firmaPad';

const vista = (page: Page) => page.getByRole('article', { name: 'Vista previa del contrato' });
const pendiente = 'Pon el nombre de ambas partes.';

async function elegir(page: Page, label: string) {
	await page.getByRole('button', { name: label, exact: true }).click();
	await expect(page.getByRole('button', { name: label, exact: true })).toHaveAttribute(
		'aria-pressed',
		'true'
	);
}

async function firmarAmbas(page: Page, rolA: string, rolB: string) {
	for (const rol of [rolA, rolB]) {
		const pad = page.getByRole('img', { name: `Firma de ${rol}` });
		// The helper draws where the pad is on the page: it must be in view.
		await pad.scrollIntoViewIfNeeded();
		await dibujar(page, pad, [
			[
				[40, 60],
				[140, 40],
				[220, 75]
			]
		]);
	}
}

interface Caso {
	label: string;
	roles: [string, string];
	datos: Record<string, string>;
	/** A date field of the kind and what to type in it. */
	fecha?: [string, string];
	/** In the preview and in the PDF. */
	textos: string[];
}

const casos: Caso[] = [
	{
		label: 'Trabajo',
		roles: ['Empleador', 'Trabajador'],
		datos: {
			Cargo: 'vendedor',
			'Sueldo mensual (USD)': '500,50',
			'Jornada (ej. 40 horas semanales)': '40 horas semanales',
			'Plazo (ej. indefinido, eventual)': 'indefinido'
		},
		fecha: ['Fecha de inicio', '01/03/2026'],
		textos: [
			'CONTRATO INDIVIDUAL DE TRABAJO',
			'en el cargo de vendedor,',
			'una remuneración mensual de USD 500.5,',
			'La jornada de trabajo será de 40 horas semanales,',
			'El presente contrato es a indefinido y rige a partir del 1 de marzo de 2026.',
			'El trabajo se prestará en la ciudad de Quito.',
			'SEXTA. LEGISLACIÓN'
		]
	},
	{
		label: 'Arriendo',
		roles: ['Arrendador', 'Arrendatario'],
		datos: {
			'Inmueble (dirección)': 'Av. Amazonas N34-120',
			'Destino (vivienda, local, etc.)': 'vivienda',
			'Canon mensual (USD)': '350',
			'Plazo (meses)': '12',
			'Garantía (USD)': '700'
		},
		textos: [
			'CONTRATO DE ARRENDAMIENTO',
			'el inmueble ubicado en Av. Amazonas N34-120, que será destinado a vivienda.',
			'El canon de arrendamiento es de USD 350 mensuales,',
			'El plazo del arrendamiento es de 12 meses, contados a partir del 8 de julio de 2026.',
			'entrega la suma de USD 700 en calidad de garantía,'
		]
	},
	{
		label: 'Servicios',
		roles: ['Contratante', 'Prestador'],
		datos: {
			'Servicio a prestar': 'diseño de la página web',
			'Honorarios (USD)': '1200',
			'Plazo o entrega': '30 días'
		},
		textos: [
			'CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES',
			'los siguientes servicios: diseño de la página web.',
			'la suma de USD 1200, contra entrega',
			'en el siguiente plazo: 30 días.',
			'CUARTA. INDEPENDENCIA'
		]
	},
	{
		label: 'Confidencialidad',
		roles: ['Parte divulgante', 'Parte receptora'],
		datos: {
			'Sobre qué es la información confidencial': 'recetas de la casa',
			'Duración de la confidencialidad (ej. 2 años)': '2 años'
		},
		textos: [
			'ACUERDO DE CONFIDENCIALIDAD',
			'denominará "EL PARTE DIVULGANTE"',
			'denominará "EL PARTE RECEPTORA"',
			'acuerdan celebrar el presente acuerdo de confidencialidad, contenido en las siguientes cláusulas:',
			'relacionada con: recetas de la casa.',
			'se mantendrá durante 2 años,'
		]
	}
];

test.describe('contract screen', () => {
	for (const caso of casos) {
		test(`a ${caso.label} contract filled through its labels, signed by both, read back`, async ({
			page
		}) => {
			await abrirDocumento(page, '/contrato');
			await elegir(page, caso.label);
			const [rolA, rolB] = caso.roles;
			await expect(page.getByText(pendiente)).toBeVisible();
			for (const nombre of ['Descargar PDF', 'Compartir', 'Imprimir', 'Guardar']) {
				await expect(page.getByRole('button', { name: nombre })).toBeDisabled();
			}
			await llenar(page, {
				[`${rolA} (nombre)`]: 'Ana Pérez',
				[`${rolA} (C.I./RUC)`]: '1710034065',
				[`${rolB} (nombre)`]: 'Luis Mora',
				...caso.datos,
				Ciudad: 'Quito'
			});
			if (caso.fecha) await escribirFecha(page, caso.fecha[0], caso.fecha[1]);
			await escribirFecha(page, 'Fecha', '08/07/2026');
			await firmarAmbas(page, rolA, rolB);
			await expect(page.getByText(pendiente)).toHaveCount(0);

			await expect(vista(page)).toContainText(
				'Comparecen, por una parte, Ana Pérez, con C.I./RUC 1710034065, a quien en adelante'
			);
			// No id for the second party: no ", con C.I./RUC" part.
			await expect(vista(page)).toContainText('por otra parte, Luis Mora, a quien en adelante');
			for (const t of caso.textos) await expect(vista(page)).toContainText(t);
			await expect(vista(page).getByRole('img')).toHaveCount(2);

			const pdf = await descargar(page, 'contrato-ventola.pdf');
			const texto = await textoPdf(pdf);
			for (const t of caso.textos) expect(texto).toContain(t);
			expect(texto).toContain('suscriben el presente documento en Quito, el 8 de julio de 2026.');
			expect(texto).toContain(`EL ${rolA.toUpperCase()}`);
			expect(texto).toContain(`EL ${rolB.toUpperCase()}`);
			expect(texto).toContain(
				'Documento referencial generado con Ventola. No sustituye asesoría legal.'
			);
			expect(await imagenesPdf(pdf)).toEqual([
				{ ancho: 320, alto: 120 },
				{ ancho: 320, alto: 120 }
			]);

			await expect(avisos(page)).toHaveCount(0);
			const [registro] = await leerAlmacen(page, 'ventola:contratos');
			expect(Object.keys(registro)).toEqual([
				'tipo',
				'parteA',
				'parteB',
				'ciudad',
				'fecha',
				'extra',
				'firmaA',
				'firmaB',
				'id'
			]);
			expect(registro.parteB).toEqual({ nombre: 'Luis Mora', id: '' });
			expect(registro.firmaA).toMatch(/^data:image\/png;base64,/);
		});
	}

	test('switching kinds follows the labels and keeps shared values', async ({ page }) => {
		await abrirDocumento(page, '/contrato');
		// Nothing typed: the preview shows "—" for every value.
		await expect(vista(page)).toContainText(
			'Comparecen, por una parte, —, a quien en adelante se le denominará "EL EMPLEADOR"'
		);
		await expect(vista(page)).toContainText('una remuneración mensual de —,');
		await expect(vista(page)).toContainText('rige a partir del —.');
		await llenar(page, {
			'Sueldo mensual (USD)': '500',
			'Plazo (ej. indefinido, eventual)': 'fijo'
		});
		await expect(vista(page)).toContainText('una remuneración mensual de USD 500,');

		await elegir(page, 'Servicios');
		await expect(page.getByLabel('Contratante (nombre)')).toBeVisible();
		await expect(page.getByLabel('Empleador (nombre)')).toHaveCount(0);
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveCount(0);
		// `plazo` is shared by employment and services.
		await expect(page.getByLabel('Plazo o entrega')).toHaveValue('fijo');
		await llenar(page, { 'Servicio a prestar': 'contabilidad mensual' });

		await elegir(page, 'Confidencialidad');
		await expect(page.getByLabel('Sobre qué es la información confidencial')).toHaveValue(
			'contabilidad mensual'
		);
		await expect(page.getByText('Firma de Parte divulgante')).toBeVisible();
		await expect(vista(page)).toContainText('relacionada con: contabilidad mensual.');

		// Back to employment: the pay typed first is still there.
		await elegir(page, 'Trabajo');
		await expect(page.getByLabel('Sueldo mensual (USD)')).toHaveValue('500');
		await expect(vista(page)).toContainText('una remuneración mensual de USD 500,');
	});

	test('"Guardar" says so; "Limpiar" keeps the kind and empties every kind\'s data', async ({
		page
	}) => {
		await abrirDocumento(page, '/contrato');
		await llenar(page, { 'Plazo (ej. indefinido, eventual)': 'indefinido' });
		await elegir(page, 'Arriendo');
		await llenar(page, {
			'Arrendador (nombre)': 'Rosa Vera',
			'Arrendatario (nombre)': 'Pablo Ruiz',
			'Canon mensual (USD)': '400',
			Ciudad: 'Cuenca'
		});
		await firmarAmbas(page, 'Arrendador', 'Arrendatario');
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(avisos(page)).toContainText('Contrato guardado');
		await expect(avisos(page)).toContainText('Se guardó en este dispositivo.');
		const [guardado] = await leerAlmacen(page, 'ventola:contratos');
		// Values of another kind stay in the record without being printed.
		expect(guardado.extra).toEqual({ plazo: 'indefinido', canon: 400 });

		await page.getByRole('button', { name: 'Limpiar' }).click();
		await expect(page.getByRole('button', { name: 'Arriendo', exact: true })).toHaveAttribute(
			'aria-pressed',
			'true'
		);
		for (const etiqueta of ['Arrendador (nombre)', 'Arrendatario (nombre)', 'Ciudad']) {
			await expect(page.getByLabel(etiqueta, { exact: true })).toHaveValue('');
		}
		await expect(page.getByLabel('Canon mensual (USD)')).toHaveValue('');
		await expect(page.getByText('Firme aquí con el mouse o el dedo')).toHaveCount(2);
		await expect(page.getByText(pendiente)).toBeVisible();
		await elegir(page, 'Servicios');
		await expect(page.getByLabel('Plazo o entrega')).toHaveValue('');
		await expect(vista(page).getByRole('img')).toHaveCount(0);
	});

	test('a hand-off opens the screen with its kind, parties and data', async ({ page }) => {
		await abrirConHandoff(page, '/contrato', 'Contratos', {
			tipo: 'nda',
			parteA: { nombre: 'Panadería Sol', id: '1790011122001' },
			parteB: { nombre: 'Marta Díaz' },
			ciudad: 'Loja',
			extra: { objeto: 'recetas', duracion: '3 años' }
		});
		await expect(
			page.getByRole('button', { name: 'Confidencialidad', exact: true })
		).toHaveAttribute('aria-pressed', 'true');
		await expect(page.getByLabel('Parte divulgante (nombre)')).toHaveValue('Panadería Sol');
		await expect(page.getByLabel('Parte receptora (nombre)')).toHaveValue('Marta Díaz');
		await expect(page.getByLabel('Duración de la confidencialidad (ej. 2 años)')).toHaveValue(
			'3 años'
		);
		await expect(vista(page)).toContainText('se mantendrá durante 3 años,');
		const texto = await textoPdf(await descargar(page, 'contrato-ventola.pdf'));
		expect(texto).toContain('Panadería Sol, con C.I./RUC 1790011122001');
		expect(texto).toContain('suscriben el presente documento en Loja,');
	});
});
