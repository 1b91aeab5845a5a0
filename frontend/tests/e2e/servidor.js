// Serves frontend/build the way the desktop host resolves paths: the file itself,
// else path + ".html", else path + "/index.html", else the app's 404 document.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const raiz = fileURLToPath(new URL('../../build/', import.meta.url));
const puerto = Number(process.argv[2] ?? process.env.PUERTO ?? 4173);

/** @type {Record<string, string>} */
const tipos = {
	'.html': 'text/html; charset=utf-8',
	'.js': 'text/javascript; charset=utf-8',
	'.mjs': 'text/javascript; charset=utf-8',
	'.css': 'text/css; charset=utf-8',
	'.json': 'application/json',
	'.svg': 'image/svg+xml',
	'.woff2': 'font/woff2',
	'.wasm': 'application/wasm',
	'.webmanifest': 'application/manifest+json',
	'.png': 'image/png',
	'.txt': 'text/plain; charset=utf-8'
};

/** @param {string} ruta */
async function esArchivo(ruta) {
	try {
		return (await stat(ruta)).isFile();
	} catch {
		return false;
	}
}

/**
 * The file that answers `pathname`, never outside the build folder.
 * @param {string} pathname
 */
async function resolver(pathname) {
	let ruta;
	try {
		ruta = decodeURIComponent(pathname.replace(/\/$/, ''));
	} catch {
		return null;
	}
	const relativa = normalize(ruta || '/index.html').replace(/^([/\\])+/, '');
	const base = join(raiz, relativa);
	if (!base.startsWith(raiz) || relativa.split(sep).includes('..')) return null;
	for (const candidato of [base, base + '.html', join(base, 'index.html')]) {
		if (await esArchivo(candidato)) return candidato;
	}
	return null;
}

createServer(async (peticion, respuesta) => {
	const { pathname } = new URL(peticion.url ?? '/', 'http://127.0.0.1');
	// Stands in for the desktop host's durable copy when a test plays the desktop:
	// an empty copy to start from, and every write taken with room to spare.
	if (pathname.startsWith('/__duradero/')) {
		peticion.resume();
		peticion.on('end', () => {
			respuesta.writeHead(200, { 'content-type': 'text/plain', 'cache-control': 'no-store' });
			respuesta.end(pathname === '/__duradero/leer' ? '' : String(1e12));
		});
		return;
	}
	const archivo = await resolver(pathname);
	const destino = archivo ?? join(raiz, '404.html');
	try {
		const cuerpo = await readFile(destino);
		respuesta.writeHead(archivo ? 200 : 404, {
			'content-type': tipos[extname(destino)] ?? 'application/octet-stream',
			'cache-control': 'no-store'
		});
		respuesta.end(cuerpo);
	} catch {
		respuesta.writeHead(500, { 'content-type': 'text/plain' });
		respuesta.end('build missing: run npm run build');
	}
}).listen(puerto, '127.0.0.1', () => {
	console.log(`ventola build on http://127.0.0.1:${puerto}/`);
});
