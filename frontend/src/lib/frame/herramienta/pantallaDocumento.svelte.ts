/**
 * The state of a document screen: its form, the record it saves, the
 * deliveries, "Guardar" and "Limpiar", hand-offs and the draft.
 *
 *   class PantallaRecibo extends PantallaDocumento<FormularioRecibo> {
 *   	constructor() { super({ tool: 'recibo', lista: listas.recibos, … }); }
 *   	get listo() { … }                          a document can be made now
 *   	protected documento(modo) { … }            its PDF bytes, null when generation failed
 *   }
 *
 *   pantalla.entregar('descargar')   saves silently, then hands the PDF over
 *   pantalla.guardar()               saves and says so
 *   pantalla.limpiar()               defaults and a new record, with "Deshacer"
 *
 * The same open screen always saves the same record. Create it while a
 * component initialises: opening applies a pending hand-off, or else brings
 * back the draft of the last visit. A saved record opened from the history
 * (an opening, ../apertura) comes whole with its id, so saving replaces it.
 *
 * A draft is only work never saved: every save drops it, and a restored draft
 * is a new record unless its form was opened from a saved one. What the
 * screen gave and the user left alone (a default date) is taken fresh, and
 * what belongs elsewhere (the issuer profile) never comes back from a draft.
 * A record changed by another tab since this screen last saw it is never
 * saved over unasked.
 */
import { browser } from '$app/environment';
import { untrack } from 'svelte';
import { aplicarPrefill } from '$lib/core';
import { avisar } from '$lib/frame/avisos';
import { formularioAbierto, leerApertura, type Apertura } from '$lib/frame/apertura';
import { prefillPendiente, usarPrefill } from '$lib/frame/prefill.svelte';
import { avisarGuardado, avisarSiNoGuardado } from '$lib/platform/avisoGuardado';
import { descartarBorrador, guardarBorrador, leerBorrador } from '$lib/platform/borradores';
import { entregar, type ModoEntrega } from '$lib/platform/entrega';
import { IdRegistro } from '$lib/platform/idRegistro';
import {
	guardarEnLista,
	leerLista,
	registrosDescartados,
	type ClaveLista,
	type ResultadoEscritura
} from '$lib/platform/registros';
import { primeraLinea } from '$lib/store/historial/lineas';
import { confirmarTope } from './topeLista.svelte';
import { avisoCamposConError, camposConError } from './camposConError.svelte';

export type Formulario = Record<string, unknown>;

export interface DefinicionDocumento<F extends Formulario> {
	/** The tool's identifier: hand-offs addressed to it, and its draft. */
	tool: string;
	lista: ClaveLista;
	formularioInicial: () => F;
	/** The notice after "Guardar": 'Liquidación guardada'. */
	tituloGuardado: string;
	/** 'liquidacion-ventola.pdf'. */
	nombreArchivo: string;
	/** A saved record in a few words, to say which one a full list would lose. */
	describir: (registro: Formulario) => string;
	/**
	 * The record saved from the form (the form's members followed by `id` without
	 * it); null when it cannot be made, and then nothing is saved.
	 */
	registro?: (form: F, id: string) => object | null;
	/** The form after "Limpiar", given the one being cleared; `formularioInicial()` without it. */
	formularioLimpio?: (actual: F) => F;
	/**
	 * Runs first at every document action and "Guardar" (the issuer profile's
	 * write of what the user changed since the screen opened, given as it was
	 * then); a notice of its own when it fails, and the action goes on.
	 */
	alActuar?: (form: F, alAbrirse: F) => void;
	/** Members owned elsewhere (the issuer profile): a draft never brings them back. */
	ajenos?: readonly (keyof F & string)[];
	/** A draft brought back in the form's own shape, whatever an altered store made of it. */
	normalizar?: (form: F) => F;
}

export abstract class PantallaDocumento<F extends Formulario> {
	form: F;
	readonly #def: DefinicionDocumento<F>;
	#id = new IdRegistro();
	#conHandoff = false;
	/** The saved record this form was opened from ("Abrir"), '' for new work. */
	#abierto = '';
	/** The form as the screen opened it, after a draft, an opening or nothing. */
	#alAbrirse: F;
	/** The form as last saved: while it shows that, there is nothing for a draft. */
	#guardado: F | null = null;
	/** The stored text of this screen's record as it last saw it; another tab may change it. */
	#visto: string | null = null;
	#pendiente: ReturnType<typeof setTimeout> | null = null;

	/** A document can be made from the form as it is (the action bar's `listo`). */
	abstract get listo(): boolean;

	/** The PDF in `modo`; null when the generator failed. Called only when `listo`. */
	protected abstract documento(modo: ModoEntrega): Uint8Array | null;

	constructor(def: DefinicionDocumento<F>) {
		this.#def = def;
		this.form = $state(def.formularioInicial());
		this.#alAbrirse = $state.snapshot(this.form) as F;

		// The first run opens the screen; each later one follows a change of the form.
		let abierta = false;
		$effect(() => {
			// Read whole, so that a change anywhere in the form runs this again.
			$state.snapshot(this.form);
			untrack(() => {
				if (abierta) this.#programarBorrador();
				else {
					abierta = true;
					this.#recuperarBorrador();
					this.#alAbrirse = $state.snapshot(this.form) as F;
				}
			});
		});
		// A draft waiting for a pause in typing is written when the screen or the page goes.
		$effect(() => {
			const alOcultar = () => {
				if (document.visibilityState === 'hidden') this.#escribirBorrador();
			};
			const alSalir = () => this.#escribirBorrador();
			const alCambiarOtraPestana = (evento: StorageEvent) => this.#cambioEnOtraPestana(evento);
			document.addEventListener('visibilitychange', alOcultar);
			window.addEventListener('pagehide', alSalir);
			window.addEventListener('storage', alCambiarOtraPestana);
			return () => {
				document.removeEventListener('visibilitychange', alOcultar);
				window.removeEventListener('pagehide', alSalir);
				window.removeEventListener('storage', alCambiarOtraPestana);
				this.#escribirBorrador();
			};
		});
		usarPrefill(
			def.tool,
			() => this.form,
			(form) => {
				this.#conHandoff = true;
				this.form = form;
			},
			(apertura) => this.#abrir(apertura)
		);
	}

	/** Shows a saved record to edit: its id is held, so "Guardar" replaces it. */
	#abrir({ campos, id }: Apertura): void {
		this.#conHandoff = true;
		this.#id.retomar(id);
		this.#abierto = id;
		this.#visto = this.#textoGuardado(id);
		this.form = formularioAbierto(this.#def.formularioInicial(), campos, this.#def.normalizar);
		this.#alAbrirse = $state.snapshot(this.form) as F;
		// The record as saved is no work to keep; the user chose it over any earlier draft.
		this.#guardado = this.#alAbrirse;
		this.#soltarBorrador();
		avisar({
			titulo: 'Registro abierto',
			descripcion: 'Al guardar se actualiza este registro; con Limpiar empiezas uno nuevo.',
			color: 'info'
		});
	}

	// The actions are bound, so a screen can hand them to a button as they are.
	guardar = async (): Promise<void> => {
		if (camposConError.hay) return avisar(avisoCamposConError);
		this.#actuar();
		const guardado = await this.#guardarRegistro();
		if (guardado !== null && avisarGuardado(guardado.resultado, this.#def.tituloGuardado)) {
			this.#alGuardar(guardado.form);
		}
	};

	/**
	 * The document in a delivery mode, with a silent save that the document
	 * does not wait for.
	 */
	entregar = (modo: ModoEntrega): void => {
		if (camposConError.hay) return avisar(avisoCamposConError);
		if (!this.listo) return;
		this.guardarEnSilencio();
		void entregar(this.#generar(modo), this.#def.nombreArchivo, modo);
	};

	/** The save that goes with every output: only a failure is told. */
	protected guardarEnSilencio(): void {
		this.#actuar();
		void this.#guardarRegistro().then((guardado) => {
			if (guardado !== null && avisarSiNoGuardado(guardado.resultado)) {
				this.#alGuardar(guardado.form);
			}
		});
	}

	#actuar(): void {
		this.#def.alActuar?.($state.snapshot(this.form) as F, this.#alAbrirse);
	}

	limpiar = (): void => {
		const antes = $state.snapshot(this.form) as F;
		const id = this.#id.actual;
		const { abierto, guardado, visto } = {
			abierto: this.#abierto,
			guardado: this.#guardado,
			visto: this.#visto
		};
		this.#empezarDeNuevo(this.#def.formularioLimpio?.(antes));
		avisar({
			titulo: 'Formulario limpio',
			descripcion: 'Lo próximo que guardes será un registro nuevo.',
			color: 'neutral',
			acciones: [
				{
					etiqueta: 'Deshacer',
					accion: () => {
						this.#id.retomar(id);
						this.#abierto = abierto;
						this.#guardado = guardado;
						this.#visto = visto;
						this.form = antes;
					}
				}
			]
		});
	};

	#empezarDeNuevo(form: F = this.#def.formularioInicial()): void {
		this.form = form;
		this.#id.reiniciar();
		this.#abierto = '';
		this.#guardado = null;
		this.#visto = null;
		this.#soltarBorrador();
	}

	/**
	 * Saves the form as this screen's record. A save that would push records out
	 * of a full list asks first; null when the user kept the list as it was.
	 */
	async #guardarRegistro(): Promise<{ resultado: ResultadoEscritura; form: F } | null> {
		const { lista, describir } = this.#def;
		const form = $state.snapshot(this.form) as F;
		if (this.#cambiadoEnOtraPestana()) {
			this.#avisarCambioAjeno();
			return null;
		}
		const id = this.#id.asegurar();
		const hecho = this.#def.registro ? this.#def.registro(form, id) : { ...form, id };
		if (hecho === null) {
			avisar({
				titulo: 'No se pudo guardar',
				descripcion: 'Los datos de este formulario no se pudieron leer; no se guardó nada.',
				color: 'error'
			});
			return null;
		}
		const registro = { ...hecho, id };
		const descartados = registrosDescartados<Formulario>(lista, registro);
		if (descartados.length > 0) {
			const pregunta = { descartados: descartados.map(describir), total: leerLista(lista).length };
			if (!(await confirmarTope(pregunta))) return null;
		}
		const resultado = guardarEnLista(lista, registro);
		if (resultado === 'hecho') this.#visto = this.#textoGuardado(id);
		return { resultado, form };
	}

	/** The stored record `id` of this screen's list as text, null when it is not there. */
	#textoGuardado(id: string): string | null {
		if (id === '') return null;
		let registros: unknown[];
		try {
			registros = leerLista<unknown>(this.#def.lista);
		} catch {
			return null;
		}
		const registro = registros.find((r) => esRegistro(r) && r.id === id);
		return registro === undefined ? null : JSON.stringify(registro);
	}

	/** Another tab saved this screen's record since it was last seen here. */
	#cambiadoEnOtraPestana(): boolean {
		const id = this.#id.actual;
		if (id === '' || this.#visto === null) return false;
		const ahora = this.#textoGuardado(id);
		return ahora !== null && ahora !== this.#visto;
	}

	#cambioEnOtraPestana(evento: StorageEvent): void {
		if (evento.key === this.#def.lista && this.#cambiadoEnOtraPestana()) this.#avisarCambioAjeno();
	}

	#avisarCambioAjeno(): void {
		avisar({
			titulo: 'Este documento cambió en otra pestaña',
			descripcion:
				'No se guardó nada aquí para no borrar esos cambios. Cárgalo para seguir con la versión guardada, o guarda esta como un documento nuevo.',
			color: 'warning',
			acciones: [
				{ etiqueta: 'Cargar', accion: () => this.#cargarGuardado() },
				{ etiqueta: 'Guardar como nuevo', accion: () => this.#separar() }
			]
		});
	}

	/** The record as the other tab left it, in the form. */
	#cargarGuardado(): void {
		const texto = this.#textoGuardado(this.#id.actual);
		if (texto === null) return;
		const registro = JSON.parse(texto) as Record<string, unknown>;
		this.form = formularioAbierto(this.#def.formularioInicial(), registro, this.#def.normalizar);
		this.#visto = texto;
		this.#guardado = $state.snapshot(this.form) as F;
		this.#soltarBorrador();
	}

	/** This form becomes a new record, leaving the other tab's one as it is. */
	#separar(): void {
		this.#id.reiniciar();
		this.#abierto = '';
		this.#visto = null;
		void this.guardar();
	}

	/** A save took `form`: no draft for it, and later changes are a draft of their own. */
	#alGuardar(form: F): void {
		this.#guardado = form;
		this.#cancelarBorrador();
		if (iguales($state.snapshot(this.form), form)) this.#soltarBorrador();
		else this.#escribirBorrador();
	}

	#generar(modo: ModoEntrega): Uint8Array | null {
		try {
			return fallaForzada(this.documento(modo));
		} catch (error) {
			console.error(error);
			return null;
		}
	}

	#recuperarBorrador(): void {
		// A hand-off is what the user asked for just now: it wins over the draft.
		const pendiente = prefillPendiente();
		const apertura = leerApertura(pendiente);
		const handoff =
			pendiente !== null &&
			(apertura !== null
				? apertura.tool === this.#def.tool
				: aplicarPrefill(this.#def.tool, this.#def.formularioInicial(), pendiente) !== null);
		if (this.#conHandoff || handoff) return;

		const borrador = leerBorrador(this.#def.tool);
		if (!borrador) return;
		const inicial = this.#def.formularioInicial() as Formulario;
		const form: Formulario = { ...inicial, ...borrador.form };
		for (const miembro of [...borrador.intactos, ...(this.#def.ajenos ?? [])]) {
			if (Object.hasOwn(inicial, miembro)) form[miembro] = inicial[miembro];
		}
		this.form = this.#def.normalizar?.(form as F) ?? (form as F);

		const visto = this.#textoGuardado(borrador.abierto);
		const linea = visto === null ? null : primeraLinea(this.#def.lista, JSON.parse(visto));
		if (visto !== null) {
			this.#id.retomar(borrador.abierto);
			this.#abierto = borrador.abierto;
			this.#visto = visto;
		}
		avisar({
			titulo: linea !== null ? `Sigues editando ${linea}` : 'Borrador recuperado',
			descripcion:
				linea !== null
					? 'Al guardar se actualiza ese registro; con Descartar lo dejas como estaba.'
					: 'Sigue donde lo dejaste.',
			color: 'info',
			acciones: [{ etiqueta: 'Descartar', accion: () => this.#empezarDeNuevo() }]
		});
	}

	/** Typing goes on: the draft is written after a pause, so no keystroke waits for the disk. */
	#programarBorrador(): void {
		this.#cancelarBorrador();
		this.#pendiente = setTimeout(() => this.#escribirBorrador(), pausaBorrador_ms);
	}

	#cancelarBorrador(): void {
		if (this.#pendiente !== null) clearTimeout(this.#pendiente);
		this.#pendiente = null;
	}

	#escribirBorrador(): void {
		this.#cancelarBorrador();
		const form = $state.snapshot(this.form) as F;
		const inicial = this.#def.formularioInicial() as Formulario;
		const nada = this.#guardado === null && this.#abierto === '' && iguales(form, inicial);
		if (nada || (this.#guardado !== null && iguales(form, this.#guardado))) {
			this.#soltarBorrador();
			return;
		}
		// An opened record's members are its own, even where they match today's defaults.
		const intactos =
			this.#abierto !== ''
				? []
				: Object.keys(inicial).filter((miembro) =>
						iguales((form as Formulario)[miembro], inicial[miembro])
					);
		guardarBorrador(this.#def.tool, { form, abierto: this.#abierto, intactos });
	}

	#soltarBorrador(): void {
		descartarBorrador(this.#def.tool);
	}
}

/** How long typing must pause before the draft is written. */
const pausaBorrador_ms = 400;

function esRegistro(valor: unknown): valor is Record<string, unknown> {
	return typeof valor === 'object' && valor !== null && !Array.isArray(valor);
}

/** Same plain values, whatever the order of the members. */
function iguales(a: unknown, b: unknown): boolean {
	if (Object.is(a, b)) return true;
	if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
	if (Array.isArray(a) !== Array.isArray(b)) return false;
	const x = a as Record<string, unknown>;
	const y = b as Record<string, unknown>;
	const claves = new Set([...Object.keys(x), ...Object.keys(y)]);
	return [...claves].every((clave) => iguales(x[clave], y[clave]));
}

// Browser tests make the next documents fail as a broken generator would;
// present only when the page was opened with their marker set.
type Falla = 'nulo' | 'vacio' | 'excepcion' | null;
let falla: Falla = null;

function fallaForzada(bytes: Uint8Array | null): Uint8Array | null {
	if (falla === 'nulo') return null;
	if (falla === 'vacio') return new Uint8Array(0);
	if (falla === 'excepcion') throw new Error('Falla de prueba en el generador');
	return bytes;
}

declare global {
	interface Window {
		__ventolaDocumentos?: { fallar: (como: Falla) => void };
	}
}
if (browser && window.__VENTOLA_PRUEBAS__ === true) {
	window.__ventolaDocumentos = { fallar: (como) => (falla = como) };
}
