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
	 * write); a notice of its own when it fails, and the action goes on.
	 */
	alActuar?: (form: F) => void;
	/** A draft brought back in the form's own shape, whatever an altered store made of it. */
	normalizar?: (form: F) => F;
}

export abstract class PantallaDocumento<F extends Formulario> {
	form: F;
	readonly #def: DefinicionDocumento<F>;
	#id = new IdRegistro();
	#conHandoff = false;
	#hayBorrador = false;

	/** A document can be made from the form as it is (the action bar's `listo`). */
	abstract get listo(): boolean;

	/** The PDF in `modo`; null when the generator failed. Called only when `listo`. */
	protected abstract documento(modo: ModoEntrega): Uint8Array | null;

	constructor(def: DefinicionDocumento<F>) {
		this.#def = def;
		this.form = $state(def.formularioInicial());

		// The first run opens the screen; each later one follows a change of the form.
		let abierta = false;
		$effect(() => {
			const form = $state.snapshot(this.form) as F;
			untrack(() => {
				if (abierta) this.#anotarBorrador(form);
				else {
					abierta = true;
					this.#recuperarBorrador();
				}
			});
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
		this.form = formularioAbierto(this.#def.formularioInicial(), campos, this.#def.normalizar);
		avisar({
			titulo: 'Registro abierto',
			descripcion: 'Al guardar se actualiza este registro; con Limpiar empiezas uno nuevo.',
			color: 'info'
		});
	}

	// The actions are bound, so a screen can hand them to a button as they are.
	guardar = async (): Promise<void> => {
		if (camposConError.hay) return avisar(avisoCamposConError);
		this.#def.alActuar?.($state.snapshot(this.form) as F);
		const resultado = await this.#guardarRegistro();
		if (resultado !== null && avisarGuardado(resultado, this.#def.tituloGuardado)) {
			this.#soltarBorrador();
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
		this.#def.alActuar?.($state.snapshot(this.form) as F);
		void this.#guardarRegistro().then((resultado) => {
			// The draft now needs the id the record was saved under.
			if (resultado !== null && avisarSiNoGuardado(resultado) && this.#hayBorrador) {
				this.#anotarBorrador($state.snapshot(this.form) as F);
			}
		});
	}

	limpiar = (): void => {
		const antes = $state.snapshot(this.form) as F;
		const id = this.#id.actual;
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
						this.form = antes;
					}
				}
			]
		});
	};

	#empezarDeNuevo(form: F = this.#def.formularioInicial()): void {
		this.form = form;
		this.#id.reiniciar();
		this.#soltarBorrador();
	}

	/**
	 * Saves the form as this screen's record. A save that would push records out
	 * of a full list asks first; null when the user kept the list as it was.
	 */
	async #guardarRegistro(): Promise<ResultadoEscritura | null> {
		const { lista, describir } = this.#def;
		const form = $state.snapshot(this.form) as F;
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
		return guardarEnLista(lista, registro);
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
		this.#hayBorrador = true;
		this.#id.retomar(borrador.id);
		const form = { ...this.#def.formularioInicial(), ...borrador.form } as F;
		this.form = this.#def.normalizar?.(form) ?? form;
		avisar({
			titulo: 'Borrador recuperado',
			descripcion: 'Sigue donde lo dejaste.',
			color: 'info',
			acciones: [{ etiqueta: 'Descartar', accion: () => this.#empezarDeNuevo() }]
		});
	}

	#anotarBorrador(form: F): void {
		const id = this.#id.actual;
		if (id === '' && iguales(form, this.#def.formularioInicial())) {
			this.#soltarBorrador();
			return;
		}
		this.#hayBorrador = guardarBorrador(this.#def.tool, { form, id });
	}

	#soltarBorrador(): void {
		descartarBorrador(this.#def.tool);
		this.#hayBorrador = false;
	}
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
