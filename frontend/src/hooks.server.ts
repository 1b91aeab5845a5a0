import type { Handle } from '@sveltejs/kit';

// Only the Latin subsets: every screen uses them and the others load on demand.
// Fetched with the document, so the first frame is drawn in the real fonts.
const fuentesPrimerCuadro = /\/(hanken-grotesk|fraunces)-latin-wght-normal\.[^/]*\.woff2$/;

export const handle: Handle = ({ event, resolve }) =>
	resolve(event, {
		preload: ({ type, path }) =>
			type === 'js' || type === 'css' || (type === 'font' && fuentesPrimerCuadro.test(path))
	});
