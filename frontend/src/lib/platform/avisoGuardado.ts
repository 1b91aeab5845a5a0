/**
 * What the user is told after a save into the Local store.
 *
 *   avisarGuardado(resultado, titulo): boolean   "Guardar": success notice, or why it failed
 *   avisarSiNoGuardado(resultado): boolean       silent saves (document actions): only failures
 *   avisoFalloGuardado(resultado): DatosAviso | null
 *
 * Both `avisar…` return whether the record is stored. In the web browser they
 * also warn, once per page, when its store is close to full.
 */
import { avisar, type DatosAviso } from '$lib/frame/avisos';
import { escritorio } from '$lib/frame/escritorio';
import { limitesEntrada } from '$lib/core';
import { usoDelNavegador, type ResultadoEscritura } from './almacen';
import { descargarRespaldo } from './respaldo';

/** Past this share of the web browser's quota, the user is told before it is full. */
export const umbralPocoEspacio = 0.8;

/** The notice for a write that did not happen; null when it did. */
export function avisoFalloGuardado(
	resultado: ResultadoEscritura,
	enEscritorio: boolean = escritorio
): DatosAviso | null {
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
				// On the desktop the disk refused it (not for lack of room): there is no browser.
				descripcion: enEscritorio
					? 'Este equipo no permitió guardar los datos en su disco.'
					: 'Este navegador no permite guardar datos en este dispositivo.',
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
	if (fallo === null) avisarSiQuedaPoco();
	return fallo === null;
}

/** After a save the user did not ask for: quiet when it worked. */
export function avisarSiNoGuardado(resultado: ResultadoEscritura): boolean {
	const fallo = avisoFalloGuardado(resultado);
	if (fallo) avisar(fallo);
	else avisarSiQuedaPoco();
	return fallo === null;
}

let pocoEspacioAvisado = false;

/** Once per page, after a save that filled the web browser's store past the threshold. */
function avisarSiQuedaPoco(): void {
	if (pocoEspacioAvisado) return;
	const uso = usoDelNavegador();
	if (uso === null || uso < umbralPocoEspacio) return;
	pocoEspacioAvisado = true;
	avisar({
		titulo: 'Te queda poco espacio para guardar',
		descripcion: `Ya usas el ${Math.min(100, Math.round(uso * 100))} % del espacio de almacenamiento de este navegador. Descarga un respaldo para tener una copia de todos tus datos y borra lo que ya no necesites.`,
		color: 'warning',
		acciones: [{ etiqueta: 'Descargar respaldo', accion: descargarRespaldo }]
	});
}
