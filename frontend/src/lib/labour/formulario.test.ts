// The liquidation form's members are declared once, in the core; the typings
// and the screen's initial form must name exactly those.
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import { beforeAll, describe, expect, it } from 'vitest';
import { camposLiquidacion, iniciarCore } from '$lib/core';
import { formularioInicial } from './liquidacion.svelte';

/** The members of an interface of the typings, as the compiler reads them. */
function miembrosDeclarados(interfaz: string): string[] {
	const archivo = fileURLToPath(
		new URL('../core/generated/labour/liquidacion.d.mts', import.meta.url)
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

describe('the liquidation form has one member list', () => {
	it('the core declares each member once', () => {
		const campos = camposLiquidacion();
		expect(campos).toContain('diasVacacionesGozados');
		expect(new Set(campos).size).toBe(campos.length);
	});

	it('the TypeScript form type names the core members', { timeout: 60_000 }, () => {
		expect(ordenados(miembrosDeclarados('EntradaLiquidacion'))).toEqual(
			ordenados(camposLiquidacion())
		);
	});

	it("the screen's initial form fills every core member and nothing else", () => {
		expect(ordenados(Object.keys(formularioInicial()))).toEqual(ordenados(camposLiquidacion()));
	});
});
