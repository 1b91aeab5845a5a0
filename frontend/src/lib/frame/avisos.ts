import { toast } from 'svelte-sonner';
import Aviso from './Aviso.svelte';
import type { NombreIcono } from './iconos';

export type ColorAviso =
	'success' | 'error' | 'warning' | 'info' | 'primary' | 'secondary' | 'neutral';

/** A button in a notice; pressing it runs `accion` and closes the notice. */
export interface AccionAviso {
	etiqueta: string;
	accion: () => void;
}

export interface DatosAviso {
	titulo: string;
	descripcion?: string;
	/** Lucide name; each colour has a default. */
	icono?: NombreIcono;
	color: ColorAviso;
	accion?: AccionAviso;
}

/** How long a notice stays up unless the pointer rests on the notices. */
export const duracionAviso_ms = 5000;

/**
 * Shows a notice at the bottom right: `avisar({ titulo: 'Recibo guardado', color: 'success' })`.
 * Returns a function that takes it down early.
 */
export function avisar(aviso: DatosAviso): () => void {
	const id = toast.custom(Aviso, { componentProps: { aviso }, duration: duracionAviso_ms });
	return () => toast.dismiss(id);
}
