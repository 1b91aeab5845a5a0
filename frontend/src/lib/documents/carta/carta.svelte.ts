/**
 * The resignation letter screen's state: the form with its defaults, the
 * preview's texts as the core writes them, and the document actions every
 * document screen shares. This letter does not use the issuer profile.
 *
 *   const pantalla = new PantallaCarta();
 *   pantalla.form.tipo = 'desahucio';   pantalla.textos.titulo → 'AVISO DE DESAHUCIO'
 *   pantalla.entregar('descargar');     saves silently, then the PDF
 */
import { nombreArchivo, pdfCarta, registroCarta, textosCarta } from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import type { ModoEntrega } from '$lib/platform/entrega';
import { listas } from '$lib/platform/registros';

/** The form, saved field for field; a hand-off may add members of its own. */
export interface FormularioCarta extends Record<string, unknown> {
	/** 'renuncia' or 'desahucio'. */
	tipo: string;
	trabajador: string;
	cedula: string;
	cargo: string;
	empresa: string;
	representante: string;
	ciudad: string;
	fecha: string;
	ultimoDia: string;
	motivo: string;
	agradecimiento: boolean;
	/** '' or the PNG data URL of the drawn signature. */
	firma: string;
}

export function formularioCarta(hoy: string = fechaDeHoy()): FormularioCarta {
	return {
		tipo: 'renuncia',
		trabajador: '',
		cedula: '',
		cargo: '',
		empresa: '',
		representante: '',
		ciudad: '',
		fecha: hoy,
		ultimoDia: '',
		motivo: '',
		agradecimiento: true,
		firma: ''
	};
}

/** "Limpiar": the worker's data and signature go; kind, city, date and the thanks stay. */
export function cartaLimpia(actual: FormularioCarta): FormularioCarta {
	const { tipo, ciudad, fecha, agradecimiento } = actual;
	return { ...formularioCarta(), tipo, ciudad, fecha, agradecimiento };
}

/** Every field in the type the screen edits, whatever an altered store made of it. */
export function normalizarCarta(form: FormularioCarta): FormularioCarta {
	const texto = (valor: unknown) => (typeof valor === 'string' ? valor : '');
	const normal = { ...form };
	for (const campo of [
		'trabajador',
		'cedula',
		'cargo',
		'empresa',
		'representante',
		'ciudad',
		'fecha',
		'ultimoDia',
		'motivo',
		'firma'
	] as const) {
		normal[campo] = texto(form[campo]);
	}
	normal.tipo = form.tipo === 'desahucio' ? 'desahucio' : 'renuncia';
	// Only a switch turned off leaves the thanks out.
	normal.agradecimiento = form.agradecimiento !== false;
	return normal;
}

/** "RENUNCIA VOLUNTARIA, María Pérez, 2026-07-08", as a full list names it. */
export function describirCarta(registro: Record<string, unknown>): string {
	const { titulo, trabajador } = textosCarta(registro);
	const fecha = typeof registro.fecha === 'string' && registro.fecha !== '' ? registro.fecha : '—';
	return `${titulo}, ${trabajador}, ${fecha}`;
}

export class PantallaCarta extends PantallaDocumento<FormularioCarta> {
	/** What the preview prints, paragraphs included, and whether it is ready. */
	readonly textos = $derived(textosCarta(this.form));

	constructor() {
		super({
			tool: 'carta',
			lista: listas.cartas,
			formularioInicial: () => formularioCarta(),
			formularioLimpio: cartaLimpia,
			registro: registroCarta,
			normalizar: normalizarCarta,
			tituloGuardado: 'Carta guardada',
			nombreArchivo: nombreArchivo('carta'),
			describir: describirCarta
		});
	}

	get listo(): boolean {
		return this.textos.listo;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfCarta($state.snapshot(this.form), modo);
	}
}
