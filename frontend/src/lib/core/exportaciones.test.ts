// The typings and the module are written separately; this keeps them in step.
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import { beforeAll, describe, expect, it } from 'vitest';
import type { ModuloVentola } from './generated/ventola.mjs';
import { cargarModulo } from './cargar';

/**
 * Each function of ModuloVentola with its parameter count, as the TypeScript
 * compiler reads the typings. Data members, set by the module's own scripts
 * (caja.js), are not embind's.
 */
function declarados(): Map<string, number> {
	const archivo = fileURLToPath(new URL('./generated/ventola.d.mts', import.meta.url));
	const programa = ts.createProgram([archivo], {
		module: ts.ModuleKind.ESNext,
		moduleResolution: ts.ModuleResolutionKind.Bundler,
		target: ts.ScriptTarget.ES2022,
		noEmit: true,
		strict: true,
		skipDefaultLibCheck: true,
		types: []
	});
	// Only the typings' own files: checking the standard library is slow and not ours.
	const propios = programa.getSourceFiles().filter((f) => !programa.isSourceFileDefaultLibrary(f));
	const errores = propios
		.flatMap((f) => [...programa.getSyntacticDiagnostics(f), ...programa.getSemanticDiagnostics(f)])
		.map((d) => ts.flattenDiagnosticMessageText(d.messageText, '\n'));
	expect(errores).toEqual([]);
	const declaracion = programa
		.getSourceFile(archivo)
		?.statements.find(
			(s): s is ts.TypeAliasDeclaration =>
				ts.isTypeAliasDeclaration(s) && s.name.text === 'ModuloVentola'
		);
	if (!declaracion) throw new Error('ModuloVentola is not declared');
	const verificador = programa.getTypeChecker();
	return new Map(
		verificador
			.getPropertiesOfType(verificador.getTypeAtLocation(declaracion.name))
			.flatMap((p) => {
				const firma = verificador.getTypeOfSymbolAtLocation(p, declaracion).getCallSignatures()[0];
				return firma ? [[p.name, firma.getParameters().length] as const] : [];
			})
	);
}

/** Embind marks each function it registers with its argument count; Emscripten's own members carry none. */
function exportados(modulo: object): Map<string, number> {
	return new Map(
		Object.entries(modulo).flatMap(([nombre, v]) => {
			const argCount = typeof v === 'function' ? (v as { argCount?: unknown }).argCount : undefined;
			return typeof argCount === 'number' ? [[nombre, argCount] as const] : [];
		})
	);
}

let modulo: ModuloVentola;
beforeAll(async () => {
	modulo = await cargarModulo();
});

describe('the typings and the module agree', () => {
	// The TypeScript compiler takes a few seconds to start on a busy machine.
	it(
		'declares every embind export, each with the arguments it takes, and nothing else',
		{ timeout: 60_000 },
		() => {
			const tipos = declarados();
			const reales = exportados(modulo);
			expect(reales.size).toBeGreaterThan(30);
			const sinExportar = [...tipos.keys()].filter((n) => !reales.has(n));
			const sinDeclarar = [...reales.keys()].filter((n) => !tipos.has(n));
			const otraAridad = [...reales].filter(([n, k]) => tipos.has(n) && tipos.get(n) !== k);
			expect({ sinExportar, sinDeclarar, otraAridad }).toEqual({
				sinExportar: [],
				sinDeclarar: [],
				otraAridad: []
			});
		}
	);
});
