import { dev } from '$app/environment';
import { escritorio } from './escritorio';

/**
 * Registers the web deployment's offline worker and reloads the page once when a
 * newer version of the worker takes over. Inside the desktop host every file is
 * local already, so nothing is registered there. Failures only mean no offline copy.
 */
export function registrarTrabajador(): void {
	if (escritorio || !('serviceWorker' in navigator)) return;
	const contenedor = navigator.serviceWorker;
	// The first worker of a visit only starts caching; only a replacement is a new version.
	let habiaVersion = contenedor.controller !== null;
	let recargado = false;
	contenedor.addEventListener('controllerchange', () => {
		if (habiaVersion && !recargado) {
			recargado = true;
			location.reload();
		}
		habiaVersion = true;
	});
	const registrar = () => {
		// The development server serves the worker as a module; the build bundles it.
		contenedor.register('/service-worker.js', { type: dev ? 'module' : 'classic' }).catch(() => {});
	};
	// After the page has loaded, so caching the build never competes with starting the app.
	if (document.readyState === 'complete') registrar();
	else addEventListener('load', registrar, { once: true });
}
