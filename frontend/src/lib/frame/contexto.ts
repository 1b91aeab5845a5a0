import { createContext } from 'svelte';
import type { MenusCabecera } from './menus.svelte';
import type { EstadoPaleta } from './paleta.svelte';

/** State the frame's parts share. */
export interface EstadoMarco {
	paleta: EstadoPaleta;
	menus: MenusCabecera;
}

export const [usarMarco, ponerMarco] = createContext<EstadoMarco>();
