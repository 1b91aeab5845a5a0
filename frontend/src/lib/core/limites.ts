// The size limits the core's boundary holds to; screens check them first so
// the user is told why, instead of the core quietly answering its failure value.
import type { LimitesEntrada } from './generated/ventola.mjs';
import { core } from './modulo';

export type { LimitesEntrada };

let limites: Readonly<LimitesEntrada> | undefined;

/** Characters of a text, a comma list and a backup file; the largest amount in dollars. */
export function limitesEntrada(): Readonly<LimitesEntrada> {
	limites ??= Object.freeze(core().limitesEntrada());
	return limites;
}
