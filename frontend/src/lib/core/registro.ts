import type { Grupo, Herramienta } from './generated/ventola.mjs';
import { core } from './modulo';

export type { Grupo, Herramienta };

// The registry is a constant: read it across the boundary once.
let grupos: Grupo[] | undefined;
let plano: Herramienta[] | undefined;

/** The five tool groups in menu order. */
export function registro(): Grupo[] {
	grupos ??= core().registro();
	return grupos;
}

/** The nineteen tools in registry order. */
export function registroPlano(): Herramienta[] {
	plano ??= core().registroPlano();
	return plano;
}

/** Palette matching: "iva" → Proforma, Calculadoras; "" → every tool. */
export function buscarHerramientas(consulta: string): Herramienta[] {
	return core().buscarHerramientas(consulta);
}

/** The recents text to store after opening `ruta`, or null to store nothing. */
export function registrarReciente(almacenado: string | null, ruta: string): string | null {
	return core().registrarReciente(almacenado, ruta);
}

/** The stored recent routes, newest first; [] for a missing or bad value. */
export function leerRecientes(almacenado: string | null): string[] {
	return core().leerRecientes(almacenado);
}
