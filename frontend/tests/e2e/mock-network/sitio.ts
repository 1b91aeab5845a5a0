// The build served in the test's own process, so a test can take the site down (the
// network gone) or publish a new version of the offline worker.
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const raiz = fileURLToPath(new URL('../../../build/', import.meta.url));

const tipos: Record<string, string> = {
	'.html': 'text/html; charset=utf-8',
	'.js': 'text/javascript; charset=utf-8',
	'.css': 'text/css; charset=utf-8',
	'.svg': 'image/svg+xml',
	'.woff2': 'font/woff2',
	'.wasm': 'application/wasm',
	'.webmanifest': 'application/manifest+json'
};

async function esArchivo(ruta: string) {
	return stat(ruta).then(
		(s) => s.isFile(),
		() => false
	);
}

/** The file for a path, resolved as the desktop host and tests/e2e/servidor.js do. */
async function resolver(pathname: string): Promise<string | null> {
	const relativa = normalize(
		decodeURIComponent(pathname.replace(/\/$/, '')) || '/index.html'
	).replace(/^([/\\])+/, '');
	if (relativa.split(sep).includes('..')) return null;
	const base = join(raiz, relativa);
	for (const candidato of [base, base + '.html', join(base, 'index.html')]) {
		if (await esArchivo(candidato)) return candidato;
	}
	return null;
}

export interface Sitio {
	url: string;
	/** Serves a service worker with different bytes: the browser sees a new version. */
	publicarVersion(): void;
	/** Stops answering and drops open connections. */
	cerrar(): Promise<void>;
}

export async function abrirSitio(): Promise<Sitio> {
	let version = 0;
	const servidor = createServer(async (peticion, respuesta) => {
		try {
			const { pathname } = new URL(peticion.url ?? '/', 'http://127.0.0.1');
			const archivo = await resolver(pathname);
			let cuerpo: Buffer = await readFile(archivo ?? join(raiz, '404.html'));
			if (pathname === '/service-worker.js' && version > 0) {
				cuerpo = Buffer.concat([cuerpo, Buffer.from(`\n// versión ${version}\n`)]);
			}
			respuesta.writeHead(archivo ? 200 : 404, {
				'content-type': tipos[extname(archivo ?? '.html')] ?? 'application/octet-stream',
				'cache-control': 'no-store'
			});
			respuesta.end(cuerpo);
		} catch {
			respuesta.writeHead(500).end();
		}
	});
	await new Promise<void>((listo) => servidor.listen(0, '127.0.0.1', listo));
	const { port } = servidor.address() as AddressInfo;
	return {
		url: `http://127.0.0.1:${port}`,
		publicarVersion: () => {
			version += 1;
		},
		cerrar: () =>
			new Promise((listo) => {
				servidor.close(() => listo());
				servidor.closeAllConnections();
			})
	};
}
