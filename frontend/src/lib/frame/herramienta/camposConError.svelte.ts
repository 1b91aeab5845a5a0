/**
 * The fields of the open screen that show an error. A document is never made
 * nor saved from a field marked wrong: its value was read as empty (or kept
 * out of range), so the PDF would print something the user did not type.
 *   marcarSiError(() => error);   in a field component, while it shows `error`
 *   camposConError.hay            true while any field on screen is marked
 */
import { SvelteSet } from 'svelte/reactivity';
import type { DatosAviso } from '../avisos';

class CamposConError {
	readonly #marcados = new SvelteSet<symbol>();

	get hay(): boolean {
		return this.#marcados.size > 0;
	}

	/** Counts one field as wrong until the returned function is called. */
	marcar(): () => void {
		const marca = Symbol();
		this.#marcados.add(marca);
		return () => this.#marcados.delete(marca);
	}
}

export const camposConError = new CamposConError();

/** The notice when an action is tried while a field is marked wrong. */
export const avisoCamposConError: DatosAviso = {
	titulo: 'Corrige los campos marcados',
	descripcion: 'El documento no se hace ni se guarda mientras un campo tenga un error.',
	color: 'error'
};

/** For a field component: it counts as wrong while `error()` gives a text. */
export function marcarSiError(error: () => string | undefined): void {
	$effect(() => {
		if (error()) return camposConError.marcar();
	});
}
