/**
 * Hands a generated document to the user.
 *
 *   entregar(bytes: Uint8Array, nombreArchivo: string, modo?: ModoEntrega): Promise<ResultadoEntrega>
 *
 *   'descargar'  a download under `nombreArchivo` (the default)
 *   'compartir'  the system's share of files; a download where files cannot be shared
 *   'imprimir'   the PDF opens in a new window; nothing is saved (the core already
 *                marked the bytes to print on opening)
 *
 * Screens start it and do not wait for it; it never throws. Inside the desktop
 * host the same calls work: the host saves downloads into the user's download
 * folder and opens print windows itself.
 */

import { anunciarCompartir } from './anfitrion';

export type ModoEntrega = 'descargar' | 'compartir' | 'imprimir';

/** How the delivery ended: only informative, screens report none of these. */
export type ResultadoEntrega = 'descargado' | 'compartido' | 'cancelado' | 'abierto' | 'bloqueado';

const tipoPdf = 'application/pdf';
// The blob must outlive the click that starts a download or the window that
// loads it; engines read it asynchronously.
const vidaUrl_ms = 60_000;

export async function entregar(
	bytes: Uint8Array,
	nombreArchivo: string,
	modo: ModoEntrega = 'descargar'
): Promise<ResultadoEntrega> {
	if (modo === 'imprimir') return abrirParaImprimir(bytes);
	if (modo === 'compartir') {
		const compartido = await compartir(bytes, nombreArchivo);
		if (compartido) return compartido;
		anunciarCompartir();
	}
	return descargar(bytes, nombreArchivo);
}

function blobPdf(bytes: Uint8Array): Blob {
	return new Blob([bytes as Uint8Array<ArrayBuffer>], { type: tipoPdf });
}

function urlTemporal(bytes: Uint8Array): string {
	const url = URL.createObjectURL(blobPdf(bytes));
	setTimeout(() => URL.revokeObjectURL(url), vidaUrl_ms);
	return url;
}

function abrirParaImprimir(bytes: Uint8Array): ResultadoEntrega {
	const ventana = window.open(urlTemporal(bytes), '_blank');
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
	const enlace = document.createElement('a');
	enlace.href = urlTemporal(bytes);
	enlace.download = nombreArchivo;
	enlace.rel = 'noopener';
	enlace.style.display = 'none';
	document.body.append(enlace);
	enlace.click();
	enlace.remove();
	return 'descargado';
}
