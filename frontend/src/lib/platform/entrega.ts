/**
 * Hands a generated document to the user.
 *
 *   entregar(bytes: Uint8Array | null, nombreArchivo: string, modo?: ModoEntrega): Promise<ResultadoEntrega>
 *   descargarArchivo(contenido: Uint8Array | string, nombreArchivo: string, tipo: string): void
 *
 *   'descargar'  a download under `nombreArchivo` (the default)
 *   'compartir'  the system's share of files; a download where files cannot be shared
 *   'imprimir'   the PDF opens in a new window; nothing is saved (the core already
 *                marked the bytes to print on opening)
 *
 * A generator that failed gives null (or, from older builds, no bytes): nothing
 * is delivered and the user is told, never handed an empty file.
 *
 * Screens start it and do not wait for it; it never throws. Inside the desktop
 * host the same calls work: the host saves downloads into the user's download
 * folder and opens print windows itself.
 */
import { avisar } from '$lib/frame/avisos';

import { anunciarCompartir } from './anfitrion';

export type ModoEntrega = 'descargar' | 'compartir' | 'imprimir';

/** How the delivery ended; only 'sin-documento' is reported to the user, here. */
export type ResultadoEntrega =
	'descargado' | 'compartido' | 'cancelado' | 'abierto' | 'bloqueado' | 'sin-documento';

export const tituloSinDocumento = 'No se pudo generar el PDF';

const tipoPdf = 'application/pdf';
// The blob must outlive the click that starts a download or the window that
// loads it; engines read it asynchronously.
const vidaUrl_ms = 60_000;

export async function entregar(
	bytes: Uint8Array | null | undefined,
	nombreArchivo: string,
	modo: ModoEntrega = 'descargar'
): Promise<ResultadoEntrega> {
	if (!bytes || bytes.length === 0) {
		avisar({
			titulo: tituloSinDocumento,
			descripcion: bytes
				? 'El documento salió vacío, así que no se entregó ningún archivo.'
				: 'Ocurrió un error al armar el documento; no se entregó ningún archivo.',
			color: 'error'
		});
		return 'sin-documento';
	}
	if (modo === 'imprimir') return abrirParaImprimir(bytes, nombreArchivo);
	if (modo === 'compartir') {
		const compartido = await compartir(bytes, nombreArchivo);
		if (compartido) return compartido;
		anunciarCompartir();
	}
	return descargar(bytes, nombreArchivo);
}

function urlTemporal(contenido: Uint8Array | string, tipo = tipoPdf): string {
	const parte = typeof contenido === 'string' ? contenido : (contenido as Uint8Array<ArrayBuffer>);
	const url = URL.createObjectURL(new Blob([parte], { type: tipo }));
	setTimeout(() => URL.revokeObjectURL(url), vidaUrl_ms);
	return url;
}

// The name after "#" is what a PDF viewer's own save button offers (pdf.js reads
// it there; the desktop host too), instead of a random one.
function abrirParaImprimir(bytes: Uint8Array, nombreArchivo: string): ResultadoEntrega {
	const ventana = window.open(
		`${urlTemporal(bytes)}#${encodeURIComponent(nombreArchivo)}`,
		'_blank'
	);
	return ventana ? 'abierto' : 'bloqueado';
}

/** The share's outcome, or null when files cannot be shared here (download instead). */
async function compartir(
	bytes: Uint8Array,
	nombreArchivo: string
): Promise<ResultadoEntrega | null> {
	const nav = globalThis.navigator;
	if (typeof nav?.share !== 'function' || typeof nav.canShare !== 'function') return null;
	let archivo: File;
	try {
		archivo = new File([bytes as Uint8Array<ArrayBuffer>], nombreArchivo, { type: tipoPdf });
		if (!nav.canShare({ files: [archivo] })) return null;
	} catch {
		return null;
	}
	try {
		await nav.share({ files: [archivo] });
		return 'compartido';
	} catch {
		// Cancelled or failed: the user saw the share sheet, so no surprise download.
		return 'cancelado';
	}
}

function descargar(bytes: Uint8Array, nombreArchivo: string): ResultadoEntrega {
	descargarArchivo(bytes, nombreArchivo, tipoPdf);
	return 'descargado';
}

/** Any file as a download: the backup as "application/json", for example. */
export function descargarArchivo(
	contenido: Uint8Array | string,
	nombreArchivo: string,
	tipo: string
): void {
	const enlace = document.createElement('a');
	enlace.href = urlTemporal(contenido, tipo);
	enlace.download = nombreArchivo;
	enlace.rel = 'noopener';
	enlace.style.display = 'none';
	document.body.append(enlace);
	enlace.click();
	enlace.remove();
}
