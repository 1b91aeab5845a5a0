/**
 * Stored values the program could not read are kept under `ventola:rescate`
 * instead of being overwritten (the core decides what to keep). This module
 * tells the user when that happens and offers what was kept as a file.
 *
 *   leerRescatados(): EntradaRescate[]
 *   descargarRescate(): boolean        "ventola-rescate-{fecha}.json"
 *   avisarRescate(): void              the notice, with "Descargar"
 */
import { leerRescate, type EntradaRescate } from '$lib/core';
import { avisar } from '$lib/frame/avisos';
import { claves, leerTexto } from './almacen';
import { descargarArchivo } from './entrega';
import { fechaDeHoy } from './reloj';

export function leerRescatados(): EntradaRescate[] {
	return leerRescate(leerTexto(claves.rescate));
}

/** Offers the kept texts as a JSON file; false when there is nothing to offer. */
export function descargarRescate(): boolean {
	const rescatados = leerRescatados();
	if (rescatados.length === 0) return false;
	descargarArchivo(
		JSON.stringify(rescatados, null, 2),
		`ventola-rescate-${fechaDeHoy()}.json`,
		'application/json'
	);
	return true;
}

/** Told once, when a value is kept aside; what was kept also travels in every backup. */
export function avisarRescate(): void {
	avisar({
		titulo: 'Guardamos aparte datos que no se podían leer',
		descripcion:
			'Una lista guardada estaba dañada. No se borró: quedó aparte y va en tus respaldos. Puedes descargarla para revisarla.',
		color: 'warning',
		acciones: [{ etiqueta: 'Descargar', accion: descargarRescate }]
	});
}
