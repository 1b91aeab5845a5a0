/**
 * The catalogue screen's state: the business block (from the issuer profile),
 * title, items and notes; the live preview's texts; the document actions,
 * each writing the business block back as the profile first.
 *
 *   const pantalla = new PantallaCatalogo();
 *   pantalla.form.items[0].precio = 2.5;   pantalla.textos updates at once
 *   pantalla.agregarItem();  pantalla.quitarItem(0);
 */
import { nombreArchivo, pdfCatalogo, registroCatalogo, textosCatalogo } from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import {
	camposDelEmisor,
	emisorVacio,
	guardarEmisor,
	type BloqueEmisor
} from '$lib/platform/emisor';
import type { ModoEntrega } from '$lib/platform/entrega';
import { listas } from '$lib/platform/registros';

export interface ItemCatalogo {
	nombre: string;
	descripcion: string;
	/** A number, '' once erased. */
	precio: number | string;
}

export interface FormularioCatalogo extends Record<string, unknown> {
	titulo: string;
	emisor: BloqueEmisor;
	items: ItemCatalogo[];
	notas: string;
	fecha: string;
}

export const TITULO_CATALOGO = 'Lista de precios';

export const itemVacio = (): ItemCatalogo => ({ nombre: '', descripcion: '', precio: 0 });

function formularioCatalogo(emisor: BloqueEmisor, fecha: string): FormularioCatalogo {
	return {
		titulo: TITULO_CATALOGO,
		emisor: { ...emisor },
		items: [itemVacio()],
		notas: '',
		fecha
	};
}

const lleno = (texto: unknown) => typeof texto === 'string' && texto.trim() !== '';

/** "Lista de precios, Panadería Luz, 3 producto(s)", as a full list names it. */
export function describirCatalogo(registro: Record<string, unknown>): string {
	const emisor = esObjeto(registro.emisor) ? registro.emisor : {};
	const items = Array.isArray(registro.items) ? registro.items.length : 0;
	const titulo = lleno(registro.titulo) ? String(registro.titulo) : 'Catálogo';
	const nombre = lleno(emisor.nombre) ? String(emisor.nombre) : '—';
	return `${titulo}, ${nombre}, ${items} producto(s)`;
}

export class PantallaCatalogo extends PantallaDocumento<FormularioCatalogo> {
	/** What the preview prints and whether it is ready. */
	readonly textos = $derived(textosCatalogo(this.form));

	constructor() {
		// Read once, as the screen opens and before any hand-off.
		const delPerfil = camposDelEmisor('catalogo').emisor;
		const emisor = { ...emisorVacio(), ...(esObjeto(delPerfil) ? delPerfil : {}) };
		super({
			tool: 'catalogo',
			lista: listas.catalogos,
			// The date has no field: it is always today's.
			formularioInicial: () => formularioCatalogo(emisor, fechaDeHoy()),
			// The business block and its logo stay.
			formularioLimpio: (actual) => formularioCatalogo(actual.emisor, fechaDeHoy()),
			registro: registroCatalogo,
			normalizar: normalizarCatalogo,
			alActuar: (form, alAbrirse) => guardarEmisor(form.emisor, alAbrirse.emisor),
			ajenos: ['emisor'],
			tituloGuardado: 'Catálogo guardado',
			nombreArchivo: nombreArchivo('catalogo'),
			describir: describirCatalogo
		});
	}

	get listo(): boolean {
		return this.textos.listo;
	}

	agregarItem = (): void => {
		this.form.items.push(itemVacio());
	};

	/** Removes item `indice`; the list never stays empty. */
	quitarItem = (indice: number): void => {
		this.form.items.splice(indice, 1);
		if (this.form.items.length === 0) this.form.items.push(itemVacio());
	};

	/** The form as the document takes it: the business block with its logo, which the record drops. */
	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfCatalogo($state.snapshot(this.form), modo);
	}
}

const texto = (valor: unknown) => (typeof valor === 'string' ? valor : '');
const numero = (valor: unknown) =>
	typeof valor === 'number' || typeof valor === 'string' ? valor : 0;

/** Every member in the type the screen edits: texts, item prices, a non-empty list. */
export function normalizarCatalogo(form: FormularioCatalogo): FormularioCatalogo {
	const dado: Record<string, unknown> = esObjeto(form.emisor) ? form.emisor : {};
	const emisor = {
		...dado,
		...Object.fromEntries(Object.keys(emisorVacio()).map((k) => [k, texto(dado[k])]))
	} as BloqueEmisor;
	const items = (Array.isArray(form.items) ? form.items : []).filter(esObjeto).map((i) => ({
		nombre: texto(i.nombre),
		descripcion: texto(i.descripcion),
		precio: numero(i.precio)
	}));
	return {
		...form,
		titulo: texto(form.titulo),
		emisor,
		items: items.length > 0 ? items : [itemVacio()],
		notas: texto(form.notas),
		fecha: texto(form.fecha)
	};
}

function esObjeto(valor: unknown): valor is Record<string, unknown> {
	return typeof valor === 'object' && valor !== null && !Array.isArray(valor);
}
