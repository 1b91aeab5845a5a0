/**
 * The receipt screen's state: the form with its defaults (the issuer's name from
 * the profile), the preview's texts as the core writes them, and the document
 * actions every document screen shares.
 *
 *   const pantalla = new PantallaRecibo();
 *   pantalla.form.monto = 1250.5;    pantalla.textos.palabras → 'mil doscientos cincuenta con 50/100 dólares'
 *   pantalla.entregar('descargar');  saves silently, then the PDF
 */
import { nombreArchivo, pdfRecibo, registroRecibo, textosRecibo } from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import { camposDelEmisor } from '$lib/platform/emisor';
import type { ModoEntrega } from '$lib/platform/entrega';
import { listas } from '$lib/platform/registros';

/** The form, saved field for field; a hand-off may add members of its own. */
export interface FormularioRecibo extends Record<string, unknown> {
	/** Who issues the receipt and receives the money: a name. */
	emisor: string;
	recibiDe: string;
	/** A number, '' once erased; a hand-off may bring text ("25.50"). */
	monto: number | string;
	concepto: string;
	fecha: string;
	/** '' or the PNG data URL of the drawn signature. */
	firma: string;
}

export function formularioRecibo(hoy: string = fechaDeHoy()): FormularioRecibo {
	return { emisor: '', recibiDe: '', monto: 0, concepto: '', fecha: hoy, firma: '' };
}

/** Every field in the type the screen edits, whatever an altered store made of it. */
export function normalizarRecibo(form: FormularioRecibo): FormularioRecibo {
	const texto = (valor: unknown) => (typeof valor === 'string' ? valor : '');
	const { emisor, recibiDe, monto, concepto, fecha, firma } = form;
	return {
		...form,
		emisor: texto(emisor),
		recibiDe: texto(recibiDe),
		monto: typeof monto === 'number' || typeof monto === 'string' ? monto : 0,
		concepto: texto(concepto),
		fecha: texto(fecha),
		firma: texto(firma)
	};
}

/** "Juan Pérez, $ 50.00, 2026-07-08", as a full list names it. */
export function describirRecibo(registro: Record<string, unknown>): string {
	const { recibiDe, monto } = textosRecibo(registro);
	const fecha = typeof registro.fecha === 'string' && registro.fecha !== '' ? registro.fecha : '—';
	return `${recibiDe}, ${monto}, ${fecha}`;
}

export class PantallaRecibo extends PantallaDocumento<FormularioRecibo> {
	/** What the preview prints, the amount in words included, and whether it is ready. */
	readonly textos = $derived(textosRecibo(this.form));

	constructor() {
		// Read once, as the screen opens and before any hand-off.
		const delPerfil = camposDelEmisor('recibo');
		const inicial = (): FormularioRecibo => ({ ...formularioRecibo(), ...delPerfil });
		super({
			tool: 'recibo',
			lista: listas.recibos,
			formularioInicial: inicial,
			// The issuer stays: it is the same person for the next receipt.
			formularioLimpio: (actual) => ({ ...formularioRecibo(), emisor: actual.emisor }),
			registro: registroRecibo,
			normalizar: normalizarRecibo,
			tituloGuardado: 'Recibo guardado',
			nombreArchivo: nombreArchivo('recibo'),
			describir: describirRecibo
		});
	}

	get listo(): boolean {
		return this.textos.listo;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfRecibo($state.snapshot(this.form), modo);
	}
}
