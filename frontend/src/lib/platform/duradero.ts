/**
 * On the desktop the host's copy of the Local store, on the disk, is the
 * store: every write reaches it before it counts as done, so a save the user
 * was told about survives a killed program or a power cut, and its room is
 * the disk's, not WebKit's quota. The page holds that copy in memory, read
 * once per page load.
 *
 *   conCopiaDuradera(almacen): Storage | null   the store almacen.ts uses
 *
 * WebKit's own store lags behind the disk by seconds and can hold a value the
 * disk has since removed (a draft dropped by a save, then a crash), so it is
 * never read, with one exception. Its `ventola:` keys are adopted only while
 * the disk copy is new, that is at the first start that made the copy, until
 * every one of them is on the disk: those were saved before the copy existed
 * and cannot be older than it. From then on the disk alone decides, and
 * WebKit's store keeps only what the page reads before its modules load.
 *
 * A write the host cannot make throws, as a full store does, and changes
 * nothing. Drafts are written without waiting for the disk: they change on
 * every keystroke, and losing the last one to a power cut costs little.
 * Without the host the page reads WebKit's store and no write is confirmed.
 * Outside the desktop the store is returned untouched.
 */
import { avisar } from '$lib/frame/avisos';

/** The host's answer to one request; null when it could not be asked. */
export interface RespuestaAnfitrion {
	estado: number;
	texto: string;
	/** `leer`: the disk copy was just made and WebKit's store is still to be adopted. */
	nueva?: boolean;
}

/**
 * One synchronous request to the host's copy: `leer`; `escribir`, `anotar`
 * (not waiting for the disk) or `quitar` with a body; `adoptada` once the
 * new copy has taken in WebKit's store.
 */
export type PedirAnfitrion = (accion: string, cuerpo?: string) => RespuestaAnfitrion | null;

/** Below this much free space on the data folder's disk the user is warned once. */
export const espacioBajo_bytes = 100 * 1024 * 1024;

const prefijoPropio = 'ventola:';
/** claveBorrador's keys (./almacen): written on every keystroke, cheap to lose. */
const prefijoBorrador = 'ventola:borrador:';
/** Read by app.html before any module loads, so WebKit's store keeps a copy. */
const clavesEspejo: ReadonlySet<string> = new Set(['ventola:tema']);

function pedirPorXhr(accion: string, cuerpo?: string): RespuestaAnfitrion | null {
	try {
		const xhr = new XMLHttpRequest();
		// Synchronous on purpose: the save is confirmed by the caller's return,
		// so it must not return before the disk has the value.
		xhr.open(cuerpo === undefined ? 'GET' : 'POST', `/__duradero/${accion}`, false);
		xhr.send(cuerpo ?? null);
		const copia = xhr.getResponseHeader('X-Ventola-Copia');
		// Any other server (a web server's fallback page, say) is not the host.
		if (accion === 'leer' && copia === null) return null;
		return { estado: xhr.status, texto: xhr.responseText, nueva: copia === 'nueva' };
	} catch {
		return null;
	}
}

/** Keys and values travel as JSON strings: no newline, and lone surrogates survive. */
const cifrar = (texto: string): string => JSON.stringify(texto);

function descifrar(linea: string): string | null {
	try {
		const valor: unknown = JSON.parse(linea);
		return typeof valor === 'string' ? valor : null;
	} catch {
		return null;
	}
}

/**
 * The host's listing, "key\nvalue\n" per entry. A value that is not one the
 * page wrote (a file damaged on the disk) stays as its raw text: the readers
 * then find it unreadable and keep it aside instead of saving over it as if
 * the key were empty. An entry whose key cannot be read is left out.
 */
export function leerCopia(texto: string): Map<string, string> {
	const lineas = texto.split('\n');
	const copia = new Map<string, string>();
	for (let i = 0; i + 1 < lineas.length; i += 2) {
		const clave = descifrar(lineas[i]);
		if (clave !== null) copia.set(clave, descifrar(lineas[i + 1]) ?? lineas[i + 1]);
	}
	return copia;
}

function falloEscritura(respuesta: RespuestaAnfitrion | null): Error {
	if (respuesta?.estado === 507) {
		// The page's full-store notice: "No se pudo guardar" and why.
		return new DOMException('El disco está lleno.', 'QuotaExceededError');
	}
	return new Error(`No se pudo guardar en el disco: ${respuesta?.texto || 'sin respuesta'}`);
}

function avisarEspacioBajo(libres: number): void {
	const megas = Math.max(0, Math.floor(libres / (1024 * 1024)));
	avisar({
		titulo: 'Queda poco espacio en el disco',
		descripcion: `Quedan ${megas} MB libres donde Ventola guarda tus registros. Libera espacio para que los próximos se puedan guardar.`,
		color: 'warning'
	});
}

export class AlmacenDuradero implements Storage {
	readonly #cache: Storage;
	readonly #pedir: PedirAnfitrion;
	readonly #avisarEspacio: (libres: number) => void;
	/** The disk copy, key by key; null when the host could not be asked. */
	#valores: Map<string, string> | null = null;
	#espacioAvisado = false;

	constructor(
		cache: Storage,
		pedir: PedirAnfitrion = pedirPorXhr,
		avisarEspacio: (libres: number) => void = avisarEspacioBajo
	) {
		this.#cache = cache;
		this.#pedir = pedir;
		this.#avisarEspacio = avisarEspacio;
		this.#cargar();
	}

	#cargar(): void {
		const respuesta = this.#pedir('leer');
		// Without the host's copy no write could be made durable: each one fails.
		if (respuesta === null || respuesta.estado !== 200) return;
		this.#valores = leerCopia(respuesta.texto);
		if (respuesta.nueva === true && !this.#adoptar()) return;
		this.#soltarCache();
	}

	/** True once every `ventola:` key of WebKit's store is on the disk and the host knows it. */
	#adoptar(): boolean {
		let completa = true;
		for (const clave of this.#clavesCache()) {
			if (this.#valores?.has(clave)) continue;
			const valor = this.#cache.getItem(clave);
			if (valor === null) continue;
			this.#valores?.set(clave, valor);
			// Not on the disk yet: the copy stays new, and the next start tries again.
			if (this.#enviar('escribir', `${cifrar(clave)}\n${cifrar(valor)}`) !== null) completa = false;
		}
		return completa && this.#pedir('adoptada', '')?.estado === 200;
	}

	/** WebKit's store keeps only the mirrored keys, as the disk has them. */
	#soltarCache(): void {
		try {
			for (const clave of this.#clavesCache()) {
				if (!clavesEspejo.has(clave)) this.#cache.removeItem(clave);
			}
			for (const clave of clavesEspejo) this.#espejar(clave);
		} catch {
			// Left for the next start; nothing reads those values meanwhile.
		}
	}

	#espejar(clave: string): void {
		const valor = this.#valores?.get(clave) ?? null;
		try {
			if (valor === null) this.#cache.removeItem(clave);
			else if (this.#cache.getItem(clave) !== valor) this.#cache.setItem(clave, valor);
		} catch {
			// Only the first paint reads it; the page itself reads the disk copy.
		}
	}

	#clavesCache(): string[] {
		const claves: string[] = [];
		for (let i = 0; i < this.#cache.length; i++) {
			const clave = this.#cache.key(i);
			if (clave?.startsWith(prefijoPropio)) claves.push(clave);
		}
		return claves;
	}

	/** Null when the host has it; else the error the store's caller sees. */
	#enviar(accion: 'escribir' | 'anotar' | 'quitar', cuerpo: string): Error | null {
		if (this.#valores === null) return falloEscritura(null);
		const respuesta = this.#pedir(accion, cuerpo);
		if (respuesta?.estado !== 200) return falloEscritura(respuesta);
		const libres = Number.parseInt(respuesta.texto, 10);
		if (!this.#espacioAvisado && Number.isFinite(libres) && libres < espacioBajo_bytes) {
			this.#espacioAvisado = true;
			this.#avisarEspacio(libres);
		}
		return null;
	}

	/** Makes the change on the disk, then in memory; nothing changes when the disk refuses it. */
	#cambiar(clave: string, valor: string | null): void {
		const fallo =
			valor === null
				? this.#enviar('quitar', cifrar(clave))
				: this.#enviar(
						clave.startsWith(prefijoBorrador) ? 'anotar' : 'escribir',
						`${cifrar(clave)}\n${cifrar(valor)}`
					);
		if (fallo !== null) throw fallo;
		if (valor === null) this.#valores?.delete(clave);
		else this.#valores?.set(clave, valor);
		if (clavesEspejo.has(clave)) this.#espejar(clave);
	}

	get length(): number {
		return this.#valores?.size ?? this.#cache.length;
	}
	key(indice: number): string | null {
		if (this.#valores === null) return this.#cache.key(indice);
		return [...this.#valores.keys()][indice] ?? null;
	}
	getItem(clave: string): string | null {
		if (this.#valores === null) return this.#cache.getItem(clave);
		return this.#valores.get(String(clave)) ?? null;
	}
	setItem(clave: string, valor: string): void {
		this.#cambiar(String(clave), String(valor));
	}
	removeItem(clave: string): void {
		this.#cambiar(String(clave), null);
	}
	clear(): void {
		for (const clave of [...(this.#valores?.keys() ?? [])]) this.removeItem(clave);
	}
}

let envuelto: { cache: Storage; duradero: AlmacenDuradero } | null = null;

const enEscritorio = (): boolean =>
	(globalThis as { __VENTOLA_ESCRITORIO__?: unknown }).__VENTOLA_ESCRITORIO__ === true;

/** The Local store with the host's durable copy behind it on the desktop; elsewhere `almacen` itself. */
export function conCopiaDuradera(almacen: Storage | null): Storage | null {
	if (almacen === null || !enEscritorio()) return almacen;
	if (envuelto?.cache !== almacen)
		envuelto = { cache: almacen, duradero: new AlmacenDuradero(almacen) };
	return envuelto.duradero;
}
