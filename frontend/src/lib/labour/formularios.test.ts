// Each labour form's members are declared once, in the core; the typings and
// the screens' initial forms must name exactly those.
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import { beforeAll, describe, expect, it } from 'vitest';
import { camposActa, camposHorasExtra, camposLiquidacion, camposRol, iniciarCore } from '$lib/core';
import { formularioActa } from './acta.svelte';
import { formularioHorasExtra } from './horasExtra.svelte';
import { formularioInicial } from './liquidacion.svelte';
import { formularioRol } from './rol.svelte';

/** The members of an interface of the typings, as the compiler reads them. */
function miembrosDeclarados(archivoTipos: string, interfaz: string): string[] {
	const archivo = fileURLToPath(
		new URL(`../core/generated/labour/${archivoTipos}`, import.meta.url)
	);
	const programa = ts.createProgram([archivo], { noEmit: true, types: [] });
	const verificador = programa.getTypeChecker();
	const declaracion = programa
		.getSourceFile(archivo)
		?.statements.find(
			(s): s is ts.InterfaceDeclaration => ts.isInterfaceDeclaration(s) && s.name.text === interfaz
		);
	if (!declaracion) throw new Error(`${interfaz} is not declared`);
	return verificador
		.getPropertiesOfType(verificador.getTypeAtLocation(declaracion.name))
		.map((p) => p.name);
}

const ordenados = (nombres: readonly string[]) => [...nombres].sort();

beforeAll(() => iniciarCore());

describe.each([
	['liquidacion.d.mts', 'EntradaLiquidacion', camposLiquidacion, formularioInicial],
	['rol.d.mts', 'EntradaRol', camposRol, () => formularioRol()],
	['horas_extra.d.mts', 'EntradaHorasExtra', camposHorasExtra, formularioHorasExtra],
	['acta.d.mts', 'EntradaActa', camposActa, () => formularioActa()]
])('%s: %s has one member list', (archivo, interfaz, campos, inicial) => {
	it('the TypeScript form type names the core members', { timeout: 60_000 }, () => {
		expect(ordenados(miembrosDeclarados(archivo, interfaz))).toEqual(ordenados(campos()));
	});

	it("the screen's initial form fills every core member and nothing else", () => {
		expect(ordenados(Object.keys(inicial()))).toEqual(ordenados(campos()));
	});
});

describe('the liquidation form', () => {
	it('the core declares each member once', () => {
		const campos = camposLiquidacion();
		expect(campos).toContain('diasVacacionesGozados');
		expect(new Set(campos).size).toBe(campos.length);
	});
});
