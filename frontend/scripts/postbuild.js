// The static fallback starts the app without prerendered content; serving the same
// document for unknown paths lets the router draw its own not-found screen.
import { copyFileSync, existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const build = fileURLToPath(new URL('../build/', import.meta.url));
if (!existsSync(build + '200.html')) {
	console.error('postbuild: build/200.html is missing');
	process.exit(1);
}
copyFileSync(build + '200.html', build + '404.html');
