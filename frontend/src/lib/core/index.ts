// The typed facade over the wasm core: the only importer of the module.
// Screens call these functions synchronously once `iniciarCore` has resolved.
import type { Grupo, Herramienta, ModuloVentola } from './generated/ventola.mjs';
import { cargarModulo } from './cargar';

export type { Grupo, Herramienta };

let modulo: ModuloVentola | undefined;
let cargando: Promise<void> | undefined;
// The registry is a constant: read it across the boundary once.
let grupos: Grupo[] | undefined;
let plano: Herramienta[] | undefined;

/** Loads the core once; later calls share the same load. */
export function iniciarCore(): Promise<void> {
	cargando ??= cargarModulo().then(
		(m) => {
			modulo = m;
		},
		(error: unknown) => {
			cargando = undefined; // let a later call try again
			throw error;
		}
	);
	return cargando;
}

function core(): ModuloVentola {
	if (!modulo) throw new Error('El núcleo de Ventola aún no está cargado (iniciarCore).');
	return modulo;
}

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
