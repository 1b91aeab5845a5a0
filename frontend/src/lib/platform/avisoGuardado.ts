/**
 * What the user is told after a save into the Local store.
 *
 *   avisarGuardado(resultado, titulo): boolean   "Guardar": success notice, or why it failed
 *   avisarSiNoGuardado(resultado): boolean       silent saves (document actions): only failures
 *   avisoFalloGuardado(resultado): DatosAviso | null
 *
 * Both `avisar…` return whether the record is stored.
 */
import { avisar, type DatosAviso } from '$lib/frame/avisos';
import { limitesEntrada } from '$lib/core';
import type { ResultadoEscritura } from './almacen';
import { descargarRespaldo } from './respaldo';

/** The notice for a write that did not happen; null when it did. */
export function avisoFalloGuardado(resultado: ResultadoEscritura): DatosAviso | null {
	switch (resultado) {
		case 'hecho':
			return null;
		case 'lleno':
			return {
				titulo: 'No se pudo guardar',
				descripcion:
					'El espacio de almacenamiento está lleno. Descarga un respaldo para tener una copia de todos tus datos.',
				color: 'error',
				acciones: [{ etiqueta: 'Descargar respaldo', accion: descargarRespaldo }]
			};
		case 'no-disponible':
			return {
				titulo: 'No se pudo guardar',
				descripcion: 'Este navegador no permite guardar datos en este dispositivo.',
				color: 'error'
			};
		case 'invalido':
			return { titulo: 'Archivo inválido', color: 'error', icono: 'x' };
		case 'demasiado-grande':
			return {
				titulo: 'Archivo demasiado grande',
				descripcion: `Un respaldo de Ventola no pasa de ${megas(limitesEntrada().respaldo)} MB.`,
				color: 'error',
				icono: 'x'
			};
	}
}

function megas(caracteres: number): string {
	return String(Math.round(caracteres / (1024 * 1024)));
}

/** After "Guardar": `avisarGuardado(guardarEnLista(listas.recibos, r), 'Recibo guardado')`. */
export function avisarGuardado(resultado: ResultadoEscritura, titulo: string): boolean {
	const fallo = avisoFalloGuardado(resultado);
	avisar(fallo ?? { titulo, descripcion: 'Se guardó en este dispositivo.', color: 'success' });
	return fallo === null;
}

/** After a save the user did not ask for: quiet when it worked. */
export function avisarSiNoGuardado(resultado: ResultadoEscritura): boolean {
	const fallo = avisoFalloGuardado(resultado);
	if (fallo) avisar(fallo);
	return fallo === null;
}
