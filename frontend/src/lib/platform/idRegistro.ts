/**
 * Record ids and the record id holder of an open tool screen.
 *
 *   nuevoIdRegistro(): string          random UUID v4; the time in ms where there is no crypto source
 *   new IdRegistro()                   one per open screen, empty at first
 *     .asegurar(): string              the holder's id, made on first use
 *     .reiniciar(): void               the next asegurar() makes a new id ("Limpiar")
 *     .actual: string                  the id so far, '' before the first save
 *     .retomar(id): void               continue a record saved before (a draft, "Deshacer")
 *
 * A screen saves every record with `asegurar()`, so saving again replaces the
 * first save instead of adding a copy.
 */

/** A new record id: a random version-4 UUID, or `String(Date.now())` without crypto. */
export function nuevoIdRegistro(): string {
	const cripto = globalThis.crypto;
	// randomUUID exists only in secure contexts; getRandomValues everywhere.
	if (typeof cripto?.randomUUID === 'function') return cripto.randomUUID();
	if (typeof cripto?.getRandomValues === 'function') return uuidV4(cripto);
	return String(Date.now());
}

function uuidV4(cripto: Crypto): string {
	const b = cripto.getRandomValues(new Uint8Array(16));
	b[6] = (b[6] & 0x0f) | 0x40; // version 4
	b[8] = (b[8] & 0x3f) | 0x80; // RFC 4122 variant
	const h = Array.from(b, (x) => x.toString(16).padStart(2, '0')).join('');
	return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

/** The current record id of one open tool screen. */
export class IdRegistro {
	#id = '';

	/** The id of the record on screen, made the first time it is needed. */
	asegurar(): string {
		if (this.#id === '') this.#id = nuevoIdRegistro();
		return this.#id;
	}

	/** Starts a new record: the next `asegurar` makes a new id. */
	reiniciar(): void {
		this.#id = '';
	}

	get actual(): string {
		return this.#id;
	}

	/** Continues the record `id` (empty: no record yet), so the next save replaces it. */
	retomar(id: string): void {
		this.#id = id;
	}
}
