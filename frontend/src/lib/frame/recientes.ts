import { registrarReciente, registroPlano } from '$lib/core';
import { claves, escribirTexto, leerTexto } from '$lib/platform/almacen';

/** Records a screen that opened in the recents list; routes outside the registry are not tools. */
export function anotarReciente(ruta: string): void {
	if (!registroPlano().some((herramienta) => herramienta.to === ruta)) return;
	const nuevo = registrarReciente(leerTexto(claves.recientes), ruta);
	if (nuevo !== null) escribirTexto(claves.recientes, nuevo);
}
