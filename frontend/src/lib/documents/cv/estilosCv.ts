import { claseCampo } from '$lib/frame/herramienta/estilos';

/** A text area that lines up with the single-line fields. */
export const claseTextoLargo = claseCampo.replace('h-11', 'min-h-11 resize-y py-2 leading-relaxed');

/** A field inside an entry box, named by its placeholder only. */
export const claseCampoEntrada = claseCampo.replace('mt-1.5 ', '');
export const claseTextoEntrada = claseTextoLargo.replace('mt-1.5 ', '');
