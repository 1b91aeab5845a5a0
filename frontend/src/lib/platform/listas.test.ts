// The list table is built from the core's keys; the TypeScript key type is
// written in the typings. These must name the same thirteen lists.
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import { beforeAll, describe, expect, it } from 'vitest';
import { clavesListas, clavesRespaldo, iniciarCore, listasCompiladas } from '$lib/core';
import { listas } from './registros';

/** The string literals of the typings' ClaveLista union, as the compiler reads them. */
function clavesDeclaradas(): string[] {
	const archivo = fileURLToPath(new URL('../core/generated/store/almacen.d.mts', import.meta.url));
	const programa = ts.createProgram([archivo], { noEmit: true, types: [] });
	const verificador = programa.getTypeChecker();
	const alias = programa
		.getSourceFile(archivo)
		?.statements.find(
			(s): s is ts.TypeAliasDeclaration =>
				ts.isTypeAliasDeclaration(s) && s.name.text === 'ClaveLista'
		);
	if (!alias) throw new Error('ClaveLista is not declared');
	const tipo = verificador.getTypeAtLocation(alias.name);
	return (tipo.isUnion() ? tipo.types : [tipo]).map((t) =>
		t.isStringLiteral() ? t.value : verificador.typeToString(t)
	);
}

beforeAll(() => iniciarCore());

describe('record list keys', () => {
	it('the key type and the core name the same lists', { timeout: 60_000 }, () => {
		const core = clavesListas().map((l) => l.clave);
		expect(core).toHaveLength(13);
		expect([...clavesDeclaradas()].sort()).toEqual([...core].sort());
	});

	it('every list is reachable by its noun, in the core order the backup uses', () => {
		// The table is named before the module loads, from what the build wrote.
		expect(listasCompiladas).toEqual(clavesListas());
		expect(Object.values(listas)).toEqual(clavesListas().map((l) => l.clave));
		expect(clavesRespaldo().slice(1)).toEqual(Object.values(listas));
		expect(listas.liquidaciones).toBe('ventola:liquidaciones');
		expect(listas.movimientos).toBe('ventola:movimientos');
		expect(Object.isFrozen(listas)).toBe(true);
	});

	it('caps every list at 100 records, the cash book at 1000', () => {
		expect(Object.fromEntries(clavesListas().map((l) => [l.clave, l.tope]))).toEqual(
			Object.fromEntries(
				Object.values(listas).map((c) => [c, c === listas.movimientos ? 1000 : 100])
			)
		);
	});
});
