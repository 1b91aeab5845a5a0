// A field the screen marks wrong holds back the document and the save on every
// document screen: its value was read as empty, so the PDF would print
// something the user did not type.
import { expect, test, type Page } from '@playwright/test';
import { campoFecha, escribirFecha } from './campos';
import { abrirDocumento, avisos, leerAlmacen, llenar } from './documentos';

const casos: {
	ruta: string;
	clave: string;
	/** Fills what makes the document ready. */
	listo: Record<string, string>;
	campo: string;
	bueno: string;
}[] = [
	{
		ruta: '/contrato',
		clave: 'ventola:contratos',
		listo: { 'Empleador (nombre)': 'Rosa Vera', 'Trabajador (nombre)': 'Pablo Ruiz' },
		campo: 'Sueldo mensual (USD)',
		bueno: '500'
	},
	{
		ruta: '/proforma',
		clave: 'ventola:proformas',
		listo: {
			'Nombre o razón social': 'Taller Díaz',
			'Descripción del ítem 1': 'Arreglo',
			'Precio del ítem 1': '10'
		},
		campo: 'Cantidad del ítem 1',
		bueno: '2'
	}
];

const acciones = (page: Page) => [
	page.getByRole('button', { name: 'Descargar PDF' }).first(),
	page.getByRole('button', { name: 'Compartir' }),
	page.getByRole('button', { name: 'Imprimir' }),
	page.getByRole('button', { name: 'Guardar' })
];

for (const c of casos) {
	test(`${c.ruta}: no document nor save while "${c.campo}" is marked wrong`, async ({ page }) => {
		await abrirDocumento(page, c.ruta);
		await llenar(page, c.listo);
		for (const malo of ['NaN', '-5', '1e308']) {
			await page.getByLabel(c.campo, { exact: true }).fill(malo);
			await expect(page.getByLabel(c.campo, { exact: true })).toHaveAttribute(
				'aria-invalid',
				'true'
			);
			await expect(
				page.getByText('Corrige los campos marcados para descargar o guardar.')
			).toBeVisible();
			for (const boton of acciones(page)) await expect(boton).toBeDisabled();
		}
		expect(await leerAlmacen(page, c.clave)).toBeNull();
		await expect(avisos(page)).toHaveCount(0);

		await page.getByLabel(c.campo, { exact: true }).fill(c.bueno);
		for (const boton of acciones(page)) await expect(boton).toBeEnabled();
		await page.getByRole('button', { name: 'Guardar' }).click();
		expect(await leerAlmacen(page, c.clave)).toHaveLength(1);
	});
}

test('/contrato: no document nor save while a date that does not exist is typed', async ({
	page
}) => {
	await abrirDocumento(page, '/contrato');
	await llenar(page, casos[0].listo);
	await escribirFecha(page, 'Fecha de inicio', '00/00/0000');
	await expect(campoFecha(page, 'Fecha de inicio')).toHaveAttribute('aria-invalid', 'true');
	await expect(
		page.getByText('Esa fecha no existe: revisa el día, el mes y el año', { exact: true })
	).toBeVisible();
	await expect(
		page.getByText('Corrige los campos marcados para descargar o guardar.')
	).toBeVisible();
	for (const boton of acciones(page)) await expect(boton).toBeDisabled();

	await escribirFecha(page, 'Fecha de inicio', '02/03/2026');
	for (const boton of acciones(page)) await expect(boton).toBeEnabled();
	await page.getByRole('button', { name: 'Guardar' }).click();
	expect(await leerAlmacen(page, 'ventola:contratos')).toHaveLength(1);
});
