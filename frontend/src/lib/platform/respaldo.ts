/** The backup file offered as a download: "ventola-respaldo-{fecha}.json". */
import { nombreRespaldo } from '$lib/core';
import { avisar } from '$lib/frame/avisos';
import { descargarArchivo } from './entrega';
import { fechaDeHoy } from './reloj';
import { exportarAlmacen } from './registros';

/** Offers the backup; false, with a notice, when it could not be made. */
export function descargarRespaldo(): boolean {
	const texto = exportarAlmacen();
	if (texto === null) {
		avisar({
			titulo: 'No se pudo crear el respaldo',
			descripcion: 'Tus datos siguen guardados en este dispositivo. Vuelve a intentarlo.',
			color: 'error'
		});
		return false;
	}
	descargarArchivo(texto, nombreRespaldo(fechaDeHoy()), 'application/json');
	return true;
}
