/**
 * A logo chosen in the file picker, read whole as a data URL and checked by
 * the core before it replaces the one in place.
 *
 *   leerLogo(archivo): Promise<{ ok: true, dataUrl } | { ok: false, mensaje }>
 */
import { validarLogo } from '$lib/core';

export type LogoLeido = { ok: true; dataUrl: string } | { ok: false; mensaje: string };

const noSeLeyo = 'No se pudo leer el archivo. Prueba con otra imagen PNG o JPG.';

// Far above any logo the core takes: a huge file is judged from its first
// bytes (type, then size) instead of being read whole into memory.
const maxLeido_bytes = 8 * 1024 * 1024;

export async function leerLogo(archivo: Blob): Promise<LogoLeido> {
	let dataUrl: string;
	try {
		const parte =
			archivo.size > maxLeido_bytes ? archivo.slice(0, maxLeido_bytes + 1, archivo.type) : archivo;
		dataUrl = await leerComoDataUrl(parte);
	} catch {
		return { ok: false, mensaje: noSeLeyo };
	}
	const revision = validarLogo(dataUrl);
	return revision.ok ? { ok: true, dataUrl } : { ok: false, mensaje: revision.mensaje };
}

function leerComoDataUrl(archivo: Blob): Promise<string> {
	return new Promise((resolver, rechazar) => {
		const lector = new FileReader();
		lector.onload = () =>
			typeof lector.result === 'string' ? resolver(lector.result) : rechazar(lector.error);
		lector.onerror = () => rechazar(lector.error);
		lector.readAsDataURL(archivo);
	});
}
