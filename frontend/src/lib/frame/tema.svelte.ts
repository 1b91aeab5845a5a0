import { browser } from '$app/environment';
import { claves, escribirTexto, leerTexto } from '$lib/platform/almacen';
import { esOscuro, leerPreferencia, type Preferencia } from './preferencia';

/** The colour theme. app.html has already marked <html> before this module loads. */
class Tema {
	preferencia = $state<Preferencia>('light');
	#sistemaOscuro = $state(false);
	readonly oscuro = $derived(esOscuro(this.preferencia, this.#sistemaOscuro));

	constructor() {
		if (!browser) return;
		this.preferencia = leerPreferencia(leerTexto(claves.tema));
		const medio = window.matchMedia?.('(prefers-color-scheme: dark)');
		this.#sistemaOscuro = medio?.matches ?? false;
		medio?.addEventListener('change', (evento) => (this.#sistemaOscuro = evento.matches));
	}

	/** Flips what is shown; an explicit choice never goes back to following the system. */
	alternar(): void {
		this.preferencia = this.oscuro ? 'light' : 'dark';
		escribirTexto(claves.tema, this.preferencia);
	}
}

export const tema = new Tema();
