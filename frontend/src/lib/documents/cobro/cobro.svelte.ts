/**
 * The collection letter screen's state: the form with its defaults (the
 * creditor's name from the issuer profile), the preview's texts as the core
 * writes them, and the document actions every document screen shares.
 *
 *   const pantalla = new PantallaCobro();
 *   pantalla.form.tono = 'firme';    pantalla.textos.titulo → 'NOTIFICACIÓN DE COBRO'
 *   pantalla.entregar('descargar');  saves silently, then the PDF
 */
import { nombreArchivo, pdfCobro, registroCobro, textoDinero, textosCobro } from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import { camposDelEmisor } from '$lib/platform/emisor';
import type { ModoEntrega } from '$lib/platform/entrega';
import { listas } from '$lib/platform/registros';

/** The form, saved field for field; a hand-off may add members of its own. */
export interface FormularioCobro extends Record<string, unknown> {
	/** Who collects: the user. */
	acreedor: string;
	deudor: string;
	/** A number, '' once erased; a hand-off may bring text ("150.00"). */
	monto: number | string;
	concepto: string;
	fechaVencimiento: string;
	ciudad: string;
	fecha: string;
	/** 'cordial' or 'firme'. */
	tono: string;
	/** '' or the PNG data URL of the drawn signature. */
	firma: string;
}

export function formularioCobro(hoy: string = fechaDeHoy()): FormularioCobro {
	return {
		acreedor: '',
		deudor: '',
		monto: 0,
		concepto: '',
		fechaVencimiento: '',
		ciudad: '',
		fecha: hoy,
		tono: 'cordial',
		firma: ''
	};
}

/** "Limpiar": the debt and signature go; creditor, city, date and tone stay. */
export function cobroLimpio(actual: FormularioCobro): FormularioCobro {
	const { acreedor, ciudad, fecha, tono } = actual;
	return { ...formularioCobro(), acreedor, ciudad, fecha, tono };
}

/** Every field in the type the screen edits, whatever an altered store made of it. */
export function normalizarCobro(form: FormularioCobro): FormularioCobro {
	const texto = (valor: unknown) => (typeof valor === 'string' ? valor : '');
	const normal = { ...form };
	for (const campo of [
		'acreedor',
		'deudor',
		'concepto',
		'fechaVencimiento',
		'ciudad',
		'fecha',
		'firma'
	] as const) {
		normal[campo] = texto(form[campo]);
	}
	normal.monto = typeof form.monto === 'number' || typeof form.monto === 'string' ? form.monto : 0;
	normal.tono = form.tono === 'firme' ? 'firme' : 'cordial';
	return normal;
}

/** "Ana Torres, $ 150.00, 2026-07-08", as a full list names it. */
export function describirCobro(registro: Record<string, unknown>): string {
	const deudor =
		typeof registro.deudor === 'string' && registro.deudor !== '' ? registro.deudor : '—';
	const fecha = typeof registro.fecha === 'string' && registro.fecha !== '' ? registro.fecha : '—';
	return `${deudor}, ${textoDinero(
		typeof registro.monto === 'number' || typeof registro.monto === 'string' ? registro.monto : 0
	)}, ${fecha}`;
}

export class PantallaCobro extends PantallaDocumento<FormularioCobro> {
	/** What the preview prints, the tone's paragraphs included, and whether it is ready. */
	readonly textos = $derived(textosCobro(this.form));

	constructor() {
		// Read once, as the screen opens and before any hand-off.
		const delPerfil = camposDelEmisor('cobro');
		const inicial = (): FormularioCobro => ({ ...formularioCobro(), ...delPerfil });
		super({
			tool: 'cobro',
			lista: listas.cobros,
			formularioInicial: inicial,
			formularioLimpio: cobroLimpio,
			registro: registroCobro,
			normalizar: normalizarCobro,
			tituloGuardado: 'Carta guardada',
			nombreArchivo: nombreArchivo('carta-cobro'),
			describir: describirCobro
		});
	}

	get listo(): boolean {
		return this.textos.listo;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfCobro($state.snapshot(this.form), modo);
	}
}
