/**
 * The desktop host's side of deliveries and of the first frame.
 *
 *   escucharEntregas(mostrar?): () => void   the host's download reports become notices
 *   avisoEntrega(informe, compartido, pedir): DatosAviso
 *   anunciarCompartir(): void                the next report answers a "Compartir"
 *   contarFondo(color): void                 the page's background, for the next start
 *
 * The host saves every download itself and reports each one through a function
 * its desktop marker defines before any page script; "Abrir" and "Mostrar en
 * carpeta" ask it back by the report's id, never by a path. Outside the host
 * all of these do nothing.
 */
import { avisar, type DatosAviso } from '$lib/frame/avisos';

/** One download as the host reports it. */
export interface InformeEntrega {
	guardado: boolean;
	/** Names the saved file in requests back to the host; 0 when nothing was saved. */
	id: number;
	archivo: string;
	/** The download folder's own name, e.g. "Descargas". */
	carpeta: string;
	/** Why it was not saved, in the host's words. */
	motivo: string;
}

export type PedidoAnfitrion =
	{ tipo: 'abrir'; id: number } | { tipo: 'mostrar'; id: number } | { tipo: 'tema'; fondo: string };

interface PuenteAnfitrion {
	__ventolaOirEntregas?: (oyente: (informe: unknown) => void) => void;
	webkit?: { messageHandlers?: { ventola?: { postMessage(pedido: PedidoAnfitrion): void } } };
}

const ventana = (): PuenteAnfitrion | undefined =>
	typeof window === 'undefined' ? undefined : (window as unknown as PuenteAnfitrion);

function pedir(pedido: PedidoAnfitrion): void {
	try {
		ventana()?.webkit?.messageHandlers?.ventola?.postMessage(pedido);
	} catch {
		// The host went away (the window is closing): nothing left to ask.
	}
}

let compartiendo = false;

/** Desktop "Compartir" is a download (no share sheet here); its notice says so. */
export function anunciarCompartir(): void {
	compartiendo = true;
}

/** Anything the page's global function receives is checked before it is shown. */
export function leerInforme(dato: unknown): InformeEntrega | null {
	if (typeof dato !== 'object' || dato === null) return null;
	const d = dato as Record<string, unknown>;
	if (
		typeof d.guardado !== 'boolean' ||
		typeof d.id !== 'number' ||
		!Number.isInteger(d.id) ||
		typeof d.archivo !== 'string' ||
		typeof d.carpeta !== 'string' ||
		typeof d.motivo !== 'string'
	)
		return null;
	if (d.guardado && (d.id < 1 || d.archivo === '')) return null;
	return {
		guardado: d.guardado,
		id: d.id,
		archivo: d.archivo,
		carpeta: d.carpeta,
		motivo: d.motivo
	};
}

export function avisoEntrega(
	informe: InformeEntrega,
	compartido: boolean,
	pedirAlAnfitrion: (pedido: PedidoAnfitrion) => void = pedir
): DatosAviso {
	if (!informe.guardado) {
		return {
			titulo: 'No se pudo guardar el archivo',
			descripcion: informe.motivo || 'El sistema no dijo por qué.',
			color: 'error'
		};
	}
	const { id } = informe;
	return {
		titulo: `Guardado en ${informe.carpeta}: ${informe.archivo}`,
		descripcion: compartido
			? 'En el escritorio no se comparte directamente: adjunta el archivo desde su carpeta.'
			: undefined,
		color: 'success',
		icono: 'check',
		acciones: [
			{ etiqueta: 'Abrir', accion: () => pedirAlAnfitrion({ tipo: 'abrir', id }) },
			{ etiqueta: 'Mostrar en carpeta', accion: () => pedirAlAnfitrion({ tipo: 'mostrar', id }) }
		]
	};
}

/** Call once, from the root layout; returns how to stop listening. */
export function escucharEntregas(mostrar: (aviso: DatosAviso) => void = avisar): () => void {
	const puente = ventana();
	if (typeof puente?.__ventolaOirEntregas !== 'function') return () => {};
	let activo = true;
	puente.__ventolaOirEntregas((dato) => {
		const informe = leerInforme(dato);
		if (!activo || !informe) return;
		const compartido = compartiendo;
		compartiendo = false;
		mostrar(avisoEntrega(informe, compartido));
	});
	return () => {
		activo = false;
	};
}

/** Lets the host paint its next first frame in the theme the user last saw. */
export function contarFondo(color: string): void {
	if (color) pedir({ tipo: 'tema', fondo: color });
}
