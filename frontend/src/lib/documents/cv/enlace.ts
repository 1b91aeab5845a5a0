/**
 * The address a project's link opens in the preview, or null when the typed
 * text is not a web address. Only http and https open: a typed
 * "javascript:…" must never run in the page. A bare domain gets https.
 *
 *   enlaceWeb('github.com/ana/caja')   → 'https://github.com/ana/caja'
 *   enlaceWeb('javascript:alert(1)')   → null
 */
export function enlaceWeb(texto: string): string | null {
	const limpio = texto.trim();
	if (limpio === '' || /\s/.test(limpio)) return null;
	// "ana.dev:3000/x" is a domain and a port, not a scheme.
	const dominio = /^[\p{L}\d-]+(\.[\p{L}\d-]+)+(:\d+)?([/?#]|$)/u.test(limpio);
	if (!dominio && !/^[a-z][a-z\d+.-]*:/i.test(limpio)) return null;
	try {
		const url = new URL(dominio ? `https://${limpio}` : limpio);
		return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
	} catch {
		return null;
	}
}
