/** The backup file offered as a download: "ventola-respaldo-{fecha}.json". */
import { nombreRespaldo } from '$lib/core';
import { descargarArchivo } from './entrega';
import { exportarAlmacen } from './registros';

export function descargarRespaldo(): void {
	descargarArchivo(exportarAlmacen(), nombreRespaldo(), 'application/json');
}
