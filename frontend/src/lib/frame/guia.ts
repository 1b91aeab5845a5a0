/**
 * The guided tour of a tool screen.
 *
 *   pasosEfectivos(pasos, escritorio): PasoGuia[]   without the assistant's step in the desktop host
 *   iniciarGuia(pasos): Promise<void>               loads the engine on first use and runs it
 *   primerRecorrido(pasos): () => void              the automatic first run; returns a cancel
 *
 * The engine (driver.js) and its styles are not part of the first screen load.
 */
import type { Config, Driver } from 'driver.js';
import { claves, escribirTexto, leerTexto } from '$lib/platform/almacen';

export interface PasoGuia {
	/** `[data-guia="…"]`; a step without it is an introduction in the middle of the screen. */
	element?: string;
	popover: {
		title: string;
		description: string;
		side?: 'top' | 'right' | 'bottom' | 'left';
		align?: 'start' | 'end';
	};
}

/** Holds "1" once a tour has started by itself, on any screen. */
export const claveTourVisto = claves.tourVisto;
export const retrasoPrimerRecorrido_ms = 700;

const pasoAsistente = '[data-guia="asistente"]';

/** The assistant does not exist inside the desktop host, so neither does its step. */
export function pasosEfectivos(pasos: readonly PasoGuia[], escritorio: boolean): PasoGuia[] {
	return escritorio ? pasos.filter((p) => p.element !== pasoAsistente) : [...pasos];
}

// driver.js marks the highlighted element as a control that opens a dialog
// (aria-haspopup, aria-expanded), which a box or a group of fields is not:
// assistive technology would announce a button that does not exist. It leaves
// alone an element that already carries one of those attributes, so a box is
// given only the link to the popover, allowed on any element, until the step
// ends.
const abreDialogo =
	'button, a[href], summary, [role="button"], [role="combobox"], [role="tab"], [role="menuitem"]';
const popover = 'driver-popover-content';
const enlazados = new Set<Element>();

function enlazar(elemento: Element | undefined) {
	if (!elemento || elemento.matches(abreDialogo) || elemento.hasAttribute('aria-controls')) return;
	elemento.setAttribute('aria-controls', popover);
	enlazados.add(elemento);
}

function desenlazar(elemento: Element | undefined) {
	if (!elemento || !enlazados.delete(elemento)) return;
	if (elemento.getAttribute('aria-controls') === popover) elemento.removeAttribute('aria-controls');
}

const ajustes: Config = {
	showProgress: true,
	progressText: '{{current}} de {{total}}',
	nextBtnText: 'Siguiente',
	prevBtnText: 'Anterior',
	doneBtnText: 'Entendido',
	overlayColor: 'rgb(12, 35, 64)',
	overlayOpacity: 0.72,
	popoverClass: 'guia-vt',
	onHighlightStarted: enlazar,
	onDeselected: desenlazar,
	onDestroyed: () => enlazados.forEach(desenlazar)
};

let motor: Promise<typeof import('driver.js')> | undefined;
let activa: Driver | undefined;

function cargarMotor() {
	motor ??= Promise.all([
		import('driver.js'),
		import('driver.js/dist/driver.css'),
		import('./guia.css')
	]).then(
		([modulo]) => modulo,
		(error: unknown) => {
			motor = undefined; // a later press may try again
			throw error;
		}
	);
	return motor;
}

/** Starts the tour from its first step; an engine that fails to load shows nothing. */
export async function iniciarGuia(pasos: readonly PasoGuia[]): Promise<void> {
	if (pasos.length === 0) return;
	let modulo: typeof import('driver.js');
	try {
		modulo = await cargarMotor();
	} catch {
		return;
	}
	activa?.destroy();
	activa = modulo.driver({ ...ajustes, steps: [...pasos] });
	activa.drive();
}

/**
 * Once per installation the tour starts by itself, on whichever guided screen
 * opens first: the flag is written first, the tour follows 700 ms later. A store
 * that cannot be read or written starts nothing.
 */
export function primerRecorrido(pasos: readonly PasoGuia[]): () => void {
	if (leerTexto(claveTourVisto) !== null) return () => {};
	// Reading back tells an absent flag from a store that cannot be read at all.
	if (!escribirTexto(claveTourVisto, '1') || leerTexto(claveTourVisto) !== '1') return () => {};
	const temporizador = setTimeout(() => void iniciarGuia(pasos), retrasoPrimerRecorrido_ms);
	return () => clearTimeout(temporizador);
}
