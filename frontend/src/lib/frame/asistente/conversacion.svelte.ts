/**
 * The assistant's conversation: what the user wrote and what the chat service
 * answered, in order, for as long as the frame is mounted. A reply may name a
 * tool and its fields; those become a hand-off and that tool's screen opens.
 *
 *   new Conversacion(entorno)
 *   conversacion.enviar(texto): Promise<void>   one request at a time
 */
import { herramientasPrefill } from '$lib/core';
import { dejarPrefill } from '$lib/frame/prefill.svelte';

export interface Mensaje {
	role: 'user' | 'assistant';
	content: string;
}

export const rutaChat = '/api/chat';
export const sinRespuesta = 'Sin respuesta.';
export const disculpa =
	'No pude responder ahora. Revisa tu conexión e intenta de nuevo en unos segundos.';

/** What the conversation needs from the page; tests pass their own. */
export interface Entorno {
	pedir: typeof fetch;
	/** Opens a tool's route. */
	abrir: (ruta: string) => unknown;
	/** The route on screen now, as its path. */
	rutaActual: () => string;
}

const textoNoVacio = (v: unknown): string | null => (typeof v === 'string' && v !== '' ? v : null);

const esObjeto = (v: unknown): v is Record<string, unknown> =>
	typeof v === 'object' && v !== null && !Array.isArray(v);

async function cuerpoJson(respuesta: Response): Promise<Record<string, unknown>> {
	try {
		const valor: unknown = await respuesta.json();
		return esObjeto(valor) ? valor : {};
	} catch {
		return {};
	}
}

const sinBarraFinal = (ruta: string) => (ruta.length > 1 ? ruta.replace(/\/+$/, '') : ruta);

export class Conversacion {
	mensajes = $state<Mensaje[]>([]);
	esperando = $state(false);
	readonly #entorno: Entorno;

	constructor(entorno: Entorno) {
		this.#entorno = entorno;
	}

	async enviar(texto: string): Promise<void> {
		const limpio = texto.trim();
		if (limpio === '' || this.esperando) return;
		this.mensajes.push({ role: 'user', content: limpio });
		this.esperando = true;
		try {
			this.mensajes.push({ role: 'assistant', content: await this.#preguntar() });
		} finally {
			this.esperando = false;
		}
	}

	async #preguntar(): Promise<string> {
		let respuesta: Response;
		try {
			respuesta = await this.#entorno.pedir(rutaChat, {
				method: 'POST',
				headers: { 'Content-Type': 'application/json' },
				body: JSON.stringify({ messages: $state.snapshot(this.mensajes) })
			});
		} catch {
			return disculpa;
		}
		const cuerpo = await cuerpoJson(respuesta);
		if (!respuesta.ok) return textoNoVacio(cuerpo.error) ?? disculpa;
		this.#seguirAccion(cuerpo.action);
		return textoNoVacio(cuerpo.content) ?? textoNoVacio(cuerpo.error) ?? sinRespuesta;
	}

	/** Leaves the hand-off a reply asks for, when it names one of the tools that take one. */
	#seguirAccion(accion: unknown): void {
		if (!esObjeto(accion) || !esObjeto(accion.campos)) return;
		const herramienta = herramientasPrefill().find((h) => h.tool === accion.tool);
		if (herramienta === undefined) return;
		dejarPrefill(herramienta.tool, accion.campos);
		// Already there, the open screen takes the hand-off by itself.
		if (sinBarraFinal(this.#entorno.rutaActual()) !== herramienta.ruta) {
			void this.#entorno.abrir(herramienta.ruta);
		}
	}
}
