import { error } from '@sveltejs/kit';
import { rutaDe } from '$lib/frame/rutas';

// The desktop host answers a path it does not carry with this document; this load runs
// again when the page starts, so such a path gets the not-found screen, not the home screen.
export function load({ url }) {
	const ruta = rutaDe(url.pathname);
	if (ruta !== '/' && ruta !== '/index.html') error(404, 'Not Found');
}
