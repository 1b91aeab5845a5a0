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
}

/** How long a notice stays up unless the pointer rests on the notices. */
export const duracionAviso_ms = 5000;

/** Shows a notice at the bottom right: `avisar({ titulo: 'Recibo guardado', color: 'success' })`. */
export function avisar(aviso: DatosAviso): void {
	toast.custom(Aviso, { componentProps: { aviso }, duration: duracionAviso_ms });
}
