import adapter from '@sveltejs/adapter-static';
import { vitePreprocess } from '@sveltejs/vite-plugin-svelte';

/** @type {import('@sveltejs/kit').Config} */
const config = {
	preprocess: vitePreprocess(),
	compilerOptions: { runes: true },
	kit: {
		adapter: adapter({ pages: 'build', assets: 'build', fallback: '200.html', strict: true }),
		// The desktop host serves the build from the root of its private scheme and
		// the web deployment from the root of its site: absolute paths work for both.
		paths: { relative: false },
		// Registered by the app itself, and only outside the desktop host (src/lib/frame/trabajador.ts).
		serviceWorker: { register: false },
		prerender: {
			handleHttpError: 'fail',
			// A missing download section only scrolls nowhere; any other missing id is a broken link.
			handleMissingId: ({ id, message }) => {
				if (id !== 'descargar') throw new Error(message);
			}
		}
	}
};

export default config;
