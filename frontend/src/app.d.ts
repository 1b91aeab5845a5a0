// See https://svelte.dev/docs/kit/types#app.d.ts
declare global {
	interface Window {
		/** Set by the desktop host before any page script runs. */
		__VENTOLA_ESCRITORIO__?: unknown;
	}
}

export {};
