/**
 * The prefill hand-off: {tool, campos} left under the shared key `vt-prefill`
 * for one tool screen, which applies it to its form once. Held in memory
 * only, so a reload forgets it.
 *
 *   dejarPrefill(tool, campos)               leave one (the assistant), then open the tool
 *   dejarApertura(tool, registro, id)        leave a saved record to edit (the history)
 *   usarPrefill(tool, leerForm, ponerForm, abrir?)
 *                                            a screen applies hand-offs for `tool` when it
 *                                            opens and whenever one arrives while it is open
 *
 * How `campos` reach the form (merged, or field by field with checks) is the
 * core's rule for each tool; a hand-off for another tool stays pending. An
 * opening (./apertura) goes to `abrir` whole, never through those rules, and
 * only a screen that takes one applies it.
 */
import { browser } from '$app/environment';
import { untrack } from 'svelte';
import { aplicarPrefill } from '$lib/core';
import { leerApertura, type Apertura } from './apertura';

export interface Prefill {
	tool: string;
	campos: Record<string, unknown>;
}

export const clavePrefill = 'vt-prefill';

// One value per shared key, alive as long as the page.
const compartido = $state<Record<typeof clavePrefill, unknown>>({ [clavePrefill]: null });

/** The pending hand-off, or null. */
export function prefillPendiente(): unknown {
	return $state.snapshot(compartido[clavePrefill]);
}

export function dejarPrefill(tool: string, campos: Record<string, unknown>): void {
	compartido[clavePrefill] = { tool, campos } satisfies Prefill;
}

/** Like a hand-off, it replaces whatever was pending: the latest request wins. */
export function dejarApertura(tool: string, registro: Record<string, unknown>, id: string): void {
	compartido[clavePrefill] = { tool, campos: registro, id } satisfies Apertura;
}

/** Call while a screen component initialises. */
export function usarPrefill<T extends object>(
	tool: string,
	leerForm: () => T,
	ponerForm: (form: T) => void,
	abrir?: (apertura: Apertura) => void
): void {
	$effect(() => {
		const valor = compartido[clavePrefill];
		if (valor === null) return;
		untrack(() => {
			const apertura = leerApertura($state.snapshot(valor));
			if (apertura !== null) {
				if (apertura.tool !== tool || !abrir) return;
				compartido[clavePrefill] = null;
				abrir(apertura);
				return;
			}
			const form = aplicarPrefill(tool, $state.snapshot(leerForm()) as T, $state.snapshot(valor));
			if (form === null) return;
			compartido[clavePrefill] = null;
			ponerForm(form);
		});
	});
}

// The assistant, the only producer, exists only in the web deployment; the
// browser tests stand in for it through this hook, present only when the page
// was opened with their marker set.
declare global {
	interface Window {
		__VENTOLA_PRUEBAS__?: boolean;
		__ventolaPrefill?: {
			dejar: typeof dejarPrefill;
			abrir: typeof dejarApertura;
			pendiente: typeof prefillPendiente;
		};
	}
}
if (browser && window.__VENTOLA_PRUEBAS__ === true) {
	window.__ventolaPrefill = {
		dejar: dejarPrefill,
		abrir: dejarApertura,
		pendiente: prefillPendiente
	};
}
