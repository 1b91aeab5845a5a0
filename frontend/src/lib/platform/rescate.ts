/**
 * Stored values the program could not read are kept under `ventola:rescate`
 * instead of being overwritten (the core decides what to keep). This module
 * tells the user when that happens and offers what was kept as a file.
 *
 *   leerRescatados(): EntradaRescate[]
 *   descargarRescate(): boolean        "ventola-rescate-{fecha}.json"
 *   avisarRescate(): void              the notice, with "Descargar"
 *   apartarDemasiadoGrande(clave, texto): ResultadoEscritura
 *
 * A text longer than the core reads cannot join the others (the core could
 * read neither it nor the rescue after it): it is kept whole under a key of
 * its own, `ventola:rescate:{clave}:{n}`, offered in the same file. Backups,
 * which the core writes, do not carry it.
 */
import { leerRescate, type EntradaRescate } from '$lib/core';
import { avisar } from '$lib/frame/avisos';
import {
	claves,
	clavesCon,
	escribir,
	leerTexto,
	type ClaveAlmacen,
	type ResultadoEscritura
} from './almacen';
import { descargarArchivo } from './entrega';
import { fechaDeHoy } from './reloj';

const prefijoGrandes = `${claves.rescate}:` as const;

export function leerRescatados(): EntradaRescate[] {
	const grandes = clavesCon(prefijoGrandes).flatMap((apartada) => {
		const texto = leerTexto(apartada);
		// The key it came from: what follows the prefix, less the ":{n}" at the end.
		const clave = apartada.slice(prefijoGrandes.length).replace(/:\d+$/, '');
		return texto === null ? [] : [{ clave, texto }];
	});
	return [...leerRescate(leerTexto(claves.rescate)), ...grandes];
}

/** Keeps `texto`, stored under `clave` and too long to read, under a key of its own, and says so. */
export function apartarDemasiadoGrande(clave: ClaveAlmacen, texto: string): ResultadoEscritura {
	const usadas = new Set(clavesCon(prefijoGrandes));
	let n = 1;
	while (usadas.has(`${prefijoGrandes}${clave}:${n}`)) n++;
	const resultado = escribir(`${prefijoGrandes}${clave}:${n}`, texto);
	if (resultado === 'hecho') avisarRescate();
	return resultado;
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
