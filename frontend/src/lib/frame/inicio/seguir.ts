import { leerRecientes, registroPlano, type Herramienta } from '$lib/core';
import { claves, leerTexto } from '$lib/platform/almacen';

/** The tool to offer as "Seguir con {label}": the newest recent route still in the registry. */
export function herramientaParaSeguir(): Herramienta | null {
	const herramientas = registroPlano();
	for (const ruta of leerRecientes(leerTexto(claves.recientes))) {
		const herramienta = herramientas.find((h) => h.to === ruta);
		if (herramienta) return herramienta;
	}
	return null;
}
