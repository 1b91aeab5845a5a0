import { toast } from 'svelte-sonner';
import Aviso from './Aviso.svelte';
import type { NombreIcono } from './iconos';

export type ColorAviso =
	'success' | 'error' | 'warning' | 'info' | 'primary' | 'secondary' | 'neutral';

export interface DatosAviso {
	titulo: string;
	descripcion?: string;
	/** Lucide name; each colour has a default. */
	icono?: NombreIcono;
	color: ColorAviso;
	/** Buttons under the text; each closes the notice once it has run. */
	acciones?: AccionAviso[];
}

export interface AccionAviso {
	etiqueta: string;
	accion: () => void;
}

/** How long a notice stays up unless the pointer rests on the notices. */
export const duracionAviso_ms = 5000;

/** A notice with buttons stays longer: reading and then choosing takes time. */
export const duracionAvisoConAcciones_ms = 12_000;

/** Shows a notice at the bottom right: `avisar({ titulo: 'Recibo guardado', color: 'success' })`. */
export function avisar(aviso: DatosAviso): void {
	const duration = aviso.acciones?.length ? duracionAvisoConAcciones_ms : duracionAviso_ms;
	toast.custom(Aviso, { componentProps: { aviso }, duration });
}
