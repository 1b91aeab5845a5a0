/**
 * "Abrir" in the history: a saved record back in its tool, to edit.
 *
 *   await abrirRegistro('/proforma', 'ventola:proformas', registro)
 *
 * The tool opens with the record whole and holds its id: "Guardar" there
 * replaces the record, "Limpiar" starts a new one. Unsaved work of that tool
 * (its draft) is not thrown away without asking first.
 */
import { goto } from '$app/navigation';
import { avisar } from './avisos';
import { esObjeto, herramientaDeLista } from './apertura';
import { dejarApertura } from './prefill.svelte';
import { confirmarDescarteBorrador } from './herramienta/borradorPendiente.svelte';

/** Opens the tool at `ruta` with the saved record of list `clave` loaded for editing: saving there replaces that record, "Limpiar" starts a new one. */
export async function abrirRegistro(
	ruta: string,
	clave: string,
	registro: Record<string, unknown>
): Promise<void> {
	const herramienta = herramientaDeLista(clave);
	// A plain copy as stored: the screen's own state may hand over a proxy.
	const copia = copiaPlana(registro);
	const id = copia !== null && typeof copia.id === 'string' ? copia.id : '';
	if (herramienta === null || herramienta.ruta !== ruta || copia === null || id === '') {
		avisar({
			titulo: 'No se pudo abrir',
			descripcion: 'Este registro no tiene los datos para editarlo; puedes descargar su PDF.',
			color: 'error'
		});
		return;
	}
	if (!(await confirmarDescarteBorrador(herramienta, clave))) return;
	dejarApertura(herramienta.tool, copia, id);
	await goto(ruta);
}

function copiaPlana(registro: unknown): Record<string, unknown> | null {
	try {
		const copia: unknown = JSON.parse(JSON.stringify(registro));
		return esObjeto(copia) ? copia : null;
	} catch {
		return null;
	}
}
