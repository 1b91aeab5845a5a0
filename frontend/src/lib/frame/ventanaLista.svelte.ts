/**
 * A long list of rows of one height, drawn as a window over the page's own
 * scroll: only the rows near the screen are in the document and padding holds
 * the place of the rest, so a change to a list of 1,000 lays out a screenful.
 *
 *   const ventana = new VentanaLista(() => filas.length, 3.75);   // each row 3.75rem high
 *   <ul {@attach ventana.adjuntar} style:padding-top="{ventana.antes}px" style:padding-bottom="{ventana.despues}px">
 *     {#each ventana.filas as i (clave(i))} <li aria-posinset={i + 1}>…
 */
import {
	Virtualizer,
	observeWindowOffset,
	observeWindowRect,
	windowScroll,
	type VirtualItem
} from '@tanstack/virtual-core';
import { untrack } from 'svelte';

/** Rows drawn past each edge of the screen: a keyboard user tabbing on finds the next one there. */
const FUERA_DE_PANTALLA = 8;
/** Before the list is on a page (prerendering, the first pass), a screenful is drawn. */
const FILAS_SIN_MEDIR = 20;

export class VentanaLista {
	#cantidad: () => number;
	#remFila: number;
	#virtual: Virtualizer<Window, Element> | null = null;
	/** Bumped when the page scrolls or resizes far enough to change the window. */
	#movida = $state(0);

	constructor(cantidad: () => number, remFila: number) {
		this.#cantidad = cantidad;
		this.#remFila = remFila;
	}

	readonly #ventana = $derived.by(() => {
		void this.#movida;
		const n = this.#cantidad();
		const v = this.#virtual;
		if (v === null) {
			const filas = Array.from({ length: Math.min(n, FILAS_SIN_MEDIR) }, (_, index) => index);
			return { filas, antes: 0, despues: 0 };
		}
		v.setOptions({ ...v.options, count: n });
		const items: VirtualItem[] = v.getVirtualItems();
		const margen = v.options.scrollMargin;
		const antes = items.length > 0 ? items[0].start - margen : 0;
		const despues = items.length > 0 ? v.getTotalSize() - (items.at(-1)!.end - margen) : 0;
		return { filas: items.map((i) => i.index), antes, despues: Math.max(0, despues) };
	});

	/** Indices of the rows to draw, in order. */
	get filas(): number[] {
		return this.#ventana.filas;
	}
	/** Space in px standing for the rows above the window. */
	get antes(): number {
		return this.#ventana.antes;
	}
	/** Space in px standing for the rows below it. */
	get despues(): number {
		return this.#ventana.despues;
	}

	/** For `{@attach}` on the list element; made once per element, not on every change of the list. */
	adjuntar = (lista: HTMLElement) => untrack(() => this.#montar(lista));

	#montar(lista: HTMLElement): () => void {
		const margen = () => lista.getBoundingClientRect().top + lista.clientTop + window.scrollY;
		const alto = this.#remFila * parseFloat(getComputedStyle(document.documentElement).fontSize);
		const v = new Virtualizer<Window, Element>({
			count: this.#cantidad(),
			getScrollElement: () => window,
			estimateSize: () => alto,
			overscan: FUERA_DE_PANTALLA,
			scrollMargin: margen(),
			initialOffset: () => window.scrollY,
			observeElementRect: observeWindowRect,
			observeElementOffset: observeWindowOffset,
			scrollToFn: windowScroll,
			onChange: () => {
				// What is above the list may have grown since (a notice, a wrapped line).
				const m = margen();
				if (Math.abs(m - v.options.scrollMargin) >= 1)
					v.setOptions({ ...v.options, scrollMargin: m });
				this.#movida++;
			}
		});
		const desmontar = v._didMount();
		v._willUpdate();
		this.#virtual = v;
		this.#movida++;
		return () => {
			desmontar();
			this.#virtual = null;
		};
	}
}
