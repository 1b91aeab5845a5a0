/// <reference types="@sveltejs/kit" />
/// <reference no-default-lib="true"/>
/// <reference lib="esnext" />
/// <reference lib="webworker" />
// The web deployment's offline copy: every file of the build, kept per version.
// Registered only outside the desktop host (src/lib/frame/trabajador.ts).
import { base, build, files, prerendered, version } from '$service-worker';

const sw = self as unknown as ServiceWorkerGlobalScope;

const CACHE = `ventola-${version}`;
// Starts the app on any route without prerendered content, so the router picks the
// screen. The prerendered home document cannot stand in: on another path it shows
// the not-found screen.
const ARRANQUE = `${base}/200.html`;
const ARCHIVOS = new Set([...build, ...files, ...prerendered, ARRANQUE]);

sw.addEventListener('install', (evento) => {
	evento.waitUntil(
		(async () => {
			const cache = await caches.open(CACHE);
			await cache.addAll([...ARCHIVOS]);
			// A new version takes over at once; the page reloads itself when it does.
			await sw.skipWaiting();
		})()
	);
});

sw.addEventListener('activate', (evento) => {
	evento.waitUntil(
		(async () => {
			for (const clave of await caches.keys()) {
				if (clave !== CACHE) await caches.delete(clave);
			}
			await sw.clients.claim();
		})()
	);
});

/** The cached document for a page: its own prerendered one, else the app's start document. */
async function documentoEnCache(url: URL): Promise<Response | undefined> {
	const cache = await caches.open(CACHE);
	const ruta = url.pathname.endsWith('/') ? url.pathname : `${url.pathname}/`;
	return (
		(ARCHIVOS.has(ruta) ? await cache.match(ruta) : undefined) ?? (await cache.match(ARRANQUE))
	);
}

async function navegar(peticion: Request): Promise<Response> {
	try {
		// Online, pages come fresh so a published version is seen on the next visit.
		return await fetch(peticion);
	} catch (error) {
		const guardado = await documentoEnCache(new URL(peticion.url));
		if (guardado) return guardado;
		throw error;
	}
}

async function archivo(peticion: Request, ruta: string): Promise<Response> {
	const guardado = await (await caches.open(CACHE)).match(ruta);
	return guardado ?? fetch(peticion);
}

sw.addEventListener('fetch', (evento) => {
	const peticion = evento.request;
	if (peticion.method !== 'GET') return;
	const url = new URL(peticion.url);
	// Other origins and anything outside the build (the /api/ endpoints) go to the
	// network untouched, so their failures reach the page as they are.
	if (url.origin !== sw.location.origin) return;
	// Installers and other files linked from a page are not pages.
	const esPagina = !/\.[^/]+$/.test(url.pathname) || url.pathname.endsWith('.html');
	if (peticion.mode === 'navigate' && esPagina) {
		evento.respondWith(navegar(peticion));
	} else if (ARCHIVOS.has(url.pathname)) {
		evento.respondWith(archivo(peticion, url.pathname));
	}
});
