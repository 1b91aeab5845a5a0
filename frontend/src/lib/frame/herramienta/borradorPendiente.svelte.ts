/**
 * The question asked before an opened record replaces a tool's unsaved
 * draft. One dialog for the whole app (`DialogoBorrador`, in the frame)
 * answers it.
 *
 *   confirmarDescarteBorrador(herramienta, clave): Promise<boolean>
 *       true at once when the tool has no draft, or only one already saved
 */
import { leerBorrador, type Borrador } from '$lib/platform/borradores';
import { leerLista, type ClaveLista } from '$lib/platform/registros';
import { esObjeto, type HerramientaDeLista } from '../apertura';

interface Pendiente {
	/** "la proforma". */
	nombre: string;
	responder: (abrir: boolean) => void;
}

class PreguntaBorrador {
	pendiente = $state.raw<Pendiente | null>(null);

	preguntar(nombre: string): Promise<boolean> {
		// A question still open is answered "no": only one dialog is ever shown.
		this.pendiente?.responder(false);
		return new Promise((resolver) => {
			const pendiente: Pendiente = {
				nombre,
				responder: (abrir) => {
					if (this.pendiente === pendiente) this.pendiente = null;
					resolver(abrir);
				}
			};
			this.pendiente = pendiente;
		});
	}
}

export const preguntaBorrador = new PreguntaBorrador();

export async function confirmarDescarteBorrador(
	herramienta: HerramientaDeLista,
	clave: string
): Promise<boolean> {
	const borrador = leerBorrador(herramienta.tool);
	if (borrador === null || yaGuardado(borrador, clave)) return true;
	return preguntaBorrador.preguntar(herramienta.nombre);
}

/** The draft says nothing its saved record does not: leaving it loses no work. */
function yaGuardado({ abierto: id, form }: Borrador, clave: string): boolean {
	if (id === '') return false;
	let lista: unknown[];
	try {
		lista = leerLista<unknown>(clave as ClaveLista);
	} catch {
		return false;
	}
	const registro = lista.find((r) => esObjeto(r) && r.id === id);
	if (!esObjeto(registro)) return false;
	return Object.entries(registro).every(([k, v]) => k === 'id' || contenido(v, form[k]));
}

/** `guardado` appears in `actual` as it is; objects of `actual` may hold more (the logo the record drops). */
function contenido(guardado: unknown, actual: unknown): boolean {
	if (Object.is(guardado, actual)) return true;
	if (Array.isArray(guardado) || Array.isArray(actual)) {
		if (!Array.isArray(guardado) || !Array.isArray(actual)) return false;
		return guardado.length === actual.length && guardado.every((g, i) => contenido(g, actual[i]));
	}
	if (!esObjeto(guardado) || !esObjeto(actual)) return false;
	return Object.entries(guardado).every(([k, v]) => contenido(v, actual[k]));
}
