import type { HerramientaPrefill } from './generated/ventola.mjs';
import { core } from './modulo';

export type { HerramientaPrefill };

let prefillables: HerramientaPrefill[] | undefined;

/** The eleven tools that accept a hand-off, with route, mode and accepted fields. */
export function herramientasPrefill(): HerramientaPrefill[] {
	prefillables ??= core().herramientasPrefill();
	return prefillables;
}

/**
 * The form after applying a hand-off on the screen of `tool`, or null when the
 * hand-off is not for it (it then stays pending).
 */
export function aplicarPrefill<T extends object>(
	tool: string,
	formulario: T,
	prefill: unknown
): T | null {
	return core().aplicarPrefill(tool, formulario, prefill) as T | null;
}
