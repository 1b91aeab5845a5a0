/** Colour preference as stored under `ventola:tema`. */
export type Preferencia = 'light' | 'dark' | 'system';

/** Anything but a known value (missing, damaged, from another version) means light. */
export function leerPreferencia(texto: string | null): Preferencia {
	return texto === 'dark' || texto === 'system' ? texto : 'light';
}

/** Whether a preference shows the dark theme, given the system's own choice. */
export function esOscuro(preferencia: Preferencia, sistemaOscuro: boolean): boolean {
	return preferencia === 'dark' || (preferencia === 'system' && sistemaOscuro);
}
