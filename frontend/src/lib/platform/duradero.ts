/**
 * On the desktop, every write to the Local store also reaches the host's copy
 * on the disk before it counts as done, so a save the user was told about
 * survives a killed program or a power cut. The web view's own store is only
 * the page's fast cache of that copy: it can lag behind the disk by seconds.
 *
 *   conCopiaDuradera(almacen): Storage | null   the store almacen.ts uses
 *
 * At the first use the host's copy is loaded over the cache (it wins for every
 * key it holds) and keys only the cache has are handed to the host. A write
 * the host cannot make throws, as a full store does, and leaves the cache as
 * it was. Outside the desktop the store is returned untouched.
 */
import { avisar } from '$lib/frame/avisos';

/** The host's answer to one request; null when it could not be asked. */
export interface RespuestaAnfitrion {
	estado: number;
	texto: string;
}

/** One synchronous request to the host's copy: `leer`, or `escribir`/`quitar` with a body. */
export type PedirAnfitrion = (accion: string, cuerpo?: string) => RespuestaAnfitrion | null;

/** Below this much free space on the data folder's disk the user is warned once. */
export const espacioBajo_bytes = 100 * 1024 * 1024;

const prefijoPropio = 'ventola:';

function pedirPorXhr(accion: string, cuerpo?: string): RespuestaAnfitrion | null {
	try {
		const xhr = new XMLHttpRequest();
		// Synchronous on purpose: the save is confirmed by the caller's return,
		// so it must not return before the disk has the value.
		xhr.open(cuerpo === undefined ? 'GET' : 'POST', `/__duradero/${accion}`, false);
		xhr.send(cuerpo ?? null);
		return { estado: xhr.status, texto: xhr.responseText };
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

/** The host's listing, "key\nvalue\n" per entry; entries it cannot read are left out. */
export function leerCopia(texto: string): Map<string, string> {
	const lineas = texto.split('\n');
	const copia = new Map<string, string>();
	for (let i = 0; i + 1 < lineas.length; i += 2) {
		const clave = descifrar(lineas[i]);
		const valor = descifrar(lineas[i + 1]);
		if (clave !== null && valor !== null) copia.set(clave, valor);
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
	#alcanzable = false;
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
		this.#alcanzable = true;
		const copia = leerCopia(respuesta.texto);
		for (const [clave, valor] of copia) {
			try {
				if (this.#cache.getItem(clave) !== valor) this.#cache.setItem(clave, valor);
			} catch {
				// The cache refuses it: the disk still has it for the next start.
			}
		}
		for (const clave of this.#clavesPropias()) {
			if (copia.has(clave)) continue;
			const valor = this.#cache.getItem(clave);
			// Saved before the disk copy existed: adopted, never dropped.
			if (valor !== null) this.#enviar('escribir', `${cifrar(clave)}\n${cifrar(valor)}`);
		}
	}

	#clavesPropias(): string[] {
		const claves: string[] = [];
		for (let i = 0; i < this.#cache.length; i++) {
			const clave = this.#cache.key(i);
			if (clave?.startsWith(prefijoPropio)) claves.push(clave);
		}
		return claves;
	}

	/** Null when the disk has it; else the error the store's caller sees. */
	#enviar(accion: 'escribir' | 'quitar', cuerpo: string): Error | null {
		if (!this.#alcanzable) return falloEscritura(null);
		const respuesta = this.#pedir(accion, cuerpo);
		if (respuesta?.estado !== 200) return falloEscritura(respuesta);
		const libres = Number.parseInt(respuesta.texto, 10);
		if (!this.#espacioAvisado && Number.isFinite(libres) && libres < espacioBajo_bytes) {
			this.#espacioAvisado = true;
			this.#avisarEspacio(libres);
		}
		return null;
	}

	/** Makes the change in the cache, then on the disk; undone in the cache when the disk refuses. */
	#cambiar(clave: string, valor: string | null): void {
		const antes = this.#cache.getItem(clave);
		if (valor === null) this.#cache.removeItem(clave);
		else this.#cache.setItem(clave, valor);
		const fallo =
			valor === null
				? this.#enviar('quitar', cifrar(clave))
				: this.#enviar('escribir', `${cifrar(clave)}\n${cifrar(valor)}`);
		if (fallo === null) return;
		try {
			this.#cache.removeItem(clave);
			if (antes !== null) this.#cache.setItem(clave, antes);
		} catch {
			// The disk keeps the earlier value, and the next start brings it back.
		}
		throw fallo;
	}

	get length(): number {
		return this.#cache.length;
	}
	key(indice: number): string | null {
		return this.#cache.key(indice);
	}
	getItem(clave: string): string | null {
		return this.#cache.getItem(clave);
	}
	setItem(clave: string, valor: string): void {
		this.#cambiar(String(clave), String(valor));
	}
	removeItem(clave: string): void {
		this.#cambiar(String(clave), null);
	}
	clear(): void {
		for (const clave of this.#clavesPropias()) this.removeItem(clave);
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
