// A save into a full list never drops the oldest record silently: the screen
// says which one would go and offers the backup first.
import { expect, test, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import {
	abrirLiquidacion,
	avisos,
	claveLista,
	ejemplo,
	guardadas,
	llenar
} from './pantallaDocumento';

/** `n` stored liquidations, newest first; the oldest one is easy to recognise. */
function lista(n: number) {
	return Array.from({ length: n }, (_, i) => {
		const viejo = i === n - 1;
		return {
			sueldo: viejo ? 321.5 : 1000 + i,
			fechaIngreso: viejo ? '2001-02-03' : '2020-01-01',
			fechaSalida: viejo ? '2004-05-06' : '2021-01-01',
			motivo: 'renuncia',
			id: `r${n - 1 - i}`
		};
	});
}
const masViejo = 'Sueldo $321,50, 2001-02-03 a 2004-05-06';

async function abrirConLista(page: Page, n: number) {
	await abrirLiquidacion(page);
	await page.evaluate(([clave, texto]) => localStorage.setItem(clave, texto), [
		claveLista,
		JSON.stringify(lista(n))
	] as const);
	await llenar(page, ejemplo);
}

const almacenado = (page: Page) => page.evaluate((c) => localStorage.getItem(c), claveLista);
const dialogo = (page: Page) => page.getByRole('dialog', { name: 'La lista está llena' });

test('"Guardar" into a full list asks first; the backup and "Cancelar" keep everything', async ({
	page
}) => {
	await abrirConLista(page, 100);
	const antes = await almacenado(page);

	const cancelar = [
		(p: Page) => p.getByRole('button', { name: 'Cancelar' }).click(),
		(p: Page) => p.keyboard.press('Escape')
	];
	for (const [vuelta, cerrar] of cancelar.entries()) {
		await page.getByRole('button', { name: 'Guardar' }).click();
		await expect(dialogo(page)).toContainText('Ya tienes 100 registros guardados aquí.');
		await expect(dialogo(page)).toContainText('se eliminará el más antiguo:');
		await expect(dialogo(page).getByRole('listitem')).toHaveText([masViejo]);

		if (vuelta === 0) {
			const descarga = page.waitForEvent('download');
			await dialogo(page).getByRole('button', { name: 'Descargar respaldo' }).click();
			const respaldo = await descarga;
			expect(respaldo.suggestedFilename()).toMatch(/^ventola-respaldo-\d{4}-\d{2}-\d{2}\.json$/);
			const archivo = JSON.parse(await readFile(await respaldo.path(), 'utf8'));
			expect(archivo.data[claveLista]).toEqual(lista(100));
			await expect(
				dialogo(page).getByRole('button', { name: 'Respaldo descargado' })
			).toBeVisible();
		}

		await cerrar(page);
		await expect(dialogo(page)).toBeHidden();
		expect(await almacenado(page)).toBe(antes);
		await expect(avisos(page)).toHaveCount(0);
	}

	await page.getByRole('button', { name: 'Guardar' }).click();
	await dialogo(page).getByRole('button', { name: 'Guardar de todos modos' }).click();
	await expect(avisos(page)).toContainText('Liquidación guardada');
	const despues = await guardadas(page);
	expect(despues).toHaveLength(100);
	expect(despues[0]).toMatchObject(ejemplo);
	expect(despues.at(-1).id).toBe('r1');

	// Saving the same record again replaces it: nothing else would go.
	await page.getByLabel('Sueldo mensual (USD)').fill('650');
	await page.getByRole('button', { name: 'Guardar' }).click();
	await expect.poll(async () => (await guardadas(page))[0].sueldo).toBe(650);
	await expect(dialogo(page)).toHaveCount(0);
	expect((await guardadas(page)).at(-1).id).toBe('r1');
});

test('"Descargar PDF" into a full list delivers at once; the save waits for the answer', async ({
	page
}) => {
	await abrirConLista(page, 100);
	const antes = await almacenado(page);

	for (const respuesta of ['Cancelar', 'Guardar de todos modos']) {
		const descarga = page.waitForEvent('download');
		await page.getByRole('button', { name: 'Descargar PDF' }).click();
		expect((await descarga).suggestedFilename()).toBe('liquidacion-ventola.pdf');
		await expect(dialogo(page).getByRole('listitem')).toHaveText([masViejo]);
		expect(await almacenado(page)).toBe(antes);
		await dialogo(page).getByRole('button', { name: respuesta }).click();
		await expect(dialogo(page)).toBeHidden();
	}
	const despues = await guardadas(page);
	expect(despues[0]).toMatchObject(ejemplo);
	expect(despues.map((r: { id: string }) => r.id)).not.toContain('r0');
	// Still a silent save.
	await expect(avisos(page)).toHaveCount(0);
});

test('a list with room saves without asking; one over the cap names what goes', async ({
	page
}) => {
	await abrirConLista(page, 99);
	await page.getByRole('button', { name: 'Guardar' }).click();
	await expect(avisos(page)).toContainText('Liquidación guardada');
	expect(await guardadas(page)).toHaveLength(100);
	await expect(dialogo(page)).toHaveCount(0);

	// A restored backup is not cut to the cap, so a save can drop several records.
	await abrirConLista(page, 104);
	await page.getByRole('button', { name: 'Guardar' }).click();
	await expect(dialogo(page)).toContainText('se eliminarán los 5 más antiguos:');
	await expect(dialogo(page).getByRole('listitem')).toHaveText([
		masViejo,
		'Sueldo $1.102,00, 2020-01-01 a 2021-01-01',
		'Sueldo $1.101,00, 2020-01-01 a 2021-01-01',
		'y 2 más'
	]);
});
