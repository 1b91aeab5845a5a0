/**
 * The proforma screen's state: the business block (from the issuer profile),
 * client, items, VAT switch, number, notes and signature; the live totals; the
 * document actions, each writing the business block back as the profile first.
 *
 *   const pantalla = new PantallaProforma();
 *   pantalla.form.items[0].precio = 10;   pantalla.totales updates at once
 *   pantalla.agregarItem();  pantalla.quitarItem(0);
 */
import {
	nombreArchivo,
	numeroSugeridoProforma,
	pdfProforma,
	registroProforma,
	tasas,
	textoDinero,
	textosProforma,
	totalesProforma
} from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import {
	camposDelEmisor,
	emisorVacio,
	guardarEmisor,
	type BloqueEmisor
} from '$lib/platform/emisor';
import type { ModoEntrega } from '$lib/platform/entrega';
import { leerLista, listas } from '$lib/platform/registros';

export interface ItemProforma {
	descripcion: string;
	/** Numbers, '' once erased. */
	cantidad: number | string;
	precio: number | string;
}

export interface ClienteProforma extends Record<string, unknown> {
	nombre: string;
	identificacion: string;
	/** Only a hand-off fills it; nothing prints it. */
	direccion: string;
}

export interface FormularioProforma extends Record<string, unknown> {
	fecha: string;
	numero: string;
	notas: string;
	emisor: BloqueEmisor;
	cliente: ClienteProforma;
	items: ItemProforma[];
	conIva: boolean;
	firma: string;
}

export const itemVacio = (): ItemProforma => ({ descripcion: '', cantidad: 1, precio: 0 });

const clienteVacio = (): ClienteProforma => ({ nombre: '', identificacion: '', direccion: '' });

/** What the screen starts from: the business block, the number and the date of its opening. */
interface Apertura {
	emisor: BloqueEmisor;
	numero: string;
	fecha: string;
}

function formularioProforma({ emisor, numero, fecha }: Apertura): FormularioProforma {
	return {
		fecha,
		numero,
		notas: '',
		emisor: { ...emisor },
		cliente: clienteVacio(),
		items: [itemVacio()],
		conIva: true,
		firma: ''
	};
}

/** The next number from the proformas stored now. */
function sugerirNumero(): string {
	return numeroSugeridoProforma(leerLista(listas.proformas));
}

const lleno = (texto: unknown) => typeof texto === 'string' && texto.trim() !== '';

/** "P-0004, Ferretería Díaz, $ 23.06", as a full list names it. */
export function describirProforma(registro: Record<string, unknown>): string {
	const cliente = (registro.cliente ?? {}) as Record<string, unknown>;
	const items = Array.isArray(registro.items) ? (registro.items as ItemProforma[]) : [];
	const { total } = totalesProforma(items, registro.conIva === true, tasas().iva);
	const numero = lleno(registro.numero) ? String(registro.numero) : '—';
	const nombre = lleno(cliente.nombre) ? String(cliente.nombre) : '—';
	return `${numero}, ${nombre}, ${textoDinero(total)}`;
}

export class PantallaProforma extends PantallaDocumento<FormularioProforma> {
	/** The legal VAT rate in force, in percent. */
	readonly tasaIva = tasas().iva;
	/** What the preview prints, the totals included, and whether it is ready. */
	readonly textos = $derived(textosProforma(this.form, this.tasaIva));

	constructor() {
		// Read once, as the screen opens and before any hand-off.
		const delPerfil = camposDelEmisor('proforma').emisor;
		const apertura: Apertura = {
			emisor: { ...emisorVacio(), ...(esObjeto(delPerfil) ? delPerfil : {}) },
			numero: sugerirNumero(),
			fecha: fechaDeHoy()
		};
		super({
			tool: 'proforma',
			lista: listas.proformas,
			formularioInicial: () => formularioProforma(apertura),
			// The business block stays; the number is suggested again, and the
			// date, which the user cannot type, is always today's.
			formularioLimpio: (actual) => {
				apertura.numero = sugerirNumero();
				apertura.fecha = fechaDeHoy();
				return { ...formularioProforma(apertura), emisor: actual.emisor };
			},
			registro: registroProforma,
			normalizar: normalizarProforma,
			alActuar: (form, alAbrirse) => guardarEmisor(form.emisor, alAbrirse.emisor),
			ajenos: ['emisor'],
			tituloGuardado: 'Proforma guardada',
			nombreArchivo: nombreArchivo('proforma'),
			describir: describirProforma
		});
	}

	get listo(): boolean {
		return this.textos.lista;
	}

	agregarItem = (): void => {
		this.form.items.push(itemVacio());
	};

	/** Removes row `indice`; the list never stays empty. */
	quitarItem = (indice: number): void => {
		this.form.items.splice(indice, 1);
		if (this.form.items.length === 0) this.form.items.push(itemVacio());
	};

	/** The form as the document takes it: the business block with its logo, which the record drops. */
	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfProforma($state.snapshot(this.form), this.tasaIva, modo);
	}
}

const texto = (valor: unknown) => (typeof valor === 'string' ? valor : '');
const numero = (valor: unknown, defecto: number) =>
	typeof valor === 'number' || typeof valor === 'string' ? valor : defecto;

/** Every member in the type the screen edits: texts, item numbers, a yes/no, a non-empty list. */
export function normalizarProforma(form: FormularioProforma): FormularioProforma {
	const bloque = (valor: unknown, vacio: object) => {
		const dado = esObjeto(valor) ? valor : {};
		return { ...dado, ...Object.fromEntries(Object.keys(vacio).map((k) => [k, texto(dado[k])])) };
	};
	const items = (Array.isArray(form.items) ? form.items : []).filter(esObjeto).map((i) => ({
		descripcion: texto(i.descripcion),
		cantidad: numero(i.cantidad, 1),
		precio: numero(i.precio, 0)
	}));
	return {
		...form,
		fecha: texto(form.fecha),
		numero: texto(form.numero),
		notas: texto(form.notas),
		emisor: bloque(form.emisor, emisorVacio()) as BloqueEmisor,
		cliente: bloque(form.cliente, clienteVacio()) as ClienteProforma,
		items: items.length > 0 ? items : [itemVacio()],
		conIva: form.conIva !== false,
		firma: texto(form.firma)
	};
}

function esObjeto(valor: unknown): valor is Record<string, unknown> {
	return typeof valor === 'object' && valor !== null && !Array.isArray(valor);
}
