/**
 * The promissory note screen's state: the form with its defaults (the
 * creditor from the issuer profile, the suggested number, today's date), the
 * preview's texts as the core writes them, and the document actions every
 * document screen shares.
 *
 *   const pantalla = new PantallaPagare();
 *   pantalla.form.monto = 1500;    pantalla.textos.letras → 'mil quinientos con 00/100 dólares'
 *   pantalla.entregar('descargar');  saves silently, then the PDF
 */
import {
	nombreArchivo,
	numeroSugeridoPagare,
	pdfPagare,
	registroPagare,
	textosPagare
} from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import { camposDelEmisor } from '$lib/platform/emisor';
import type { ModoEntrega } from '$lib/platform/entrega';
import { leerLista, listas } from '$lib/platform/registros';

/** The form, saved field for field; a hand-off may add members of its own. */
export interface FormularioPagare extends Record<string, unknown> {
	numero: string;
	/** Who pays. */
	deudor: string;
	cedulaDeudor: string;
	/** To whose order: the issuer profile's name when there is one. */
	acreedor: string;
	/** A number, '' once erased; a hand-off may bring text ("1500.00"). */
	monto: number | string;
	fechaEmision: string;
	fechaVencimiento: string;
	ciudad: string;
	lugarPago: string;
	/** Percent per year, 0 for none. */
	interes: number | string;
	/** '' or the PNG data URL of the drawn signature. */
	firma: string;
}

export function formularioPagare(
	numero: string = '',
	hoy: string = fechaDeHoy()
): FormularioPagare {
	return {
		numero,
		deudor: '',
		cedulaDeudor: '',
		acreedor: '',
		monto: 0,
		fechaEmision: hoy,
		fechaVencimiento: '',
		ciudad: '',
		lugarPago: '',
		interes: 0,
		firma: ''
	};
}

/** The next number from the notes stored now. */
function sugerirNumero(): string {
	return numeroSugeridoPagare(leerLista(listas.pagares));
}

const textos = ['numero', 'deudor', 'cedulaDeudor', 'acreedor', 'fechaEmision'] as const;
const textosFinales = ['fechaVencimiento', 'ciudad', 'lugarPago', 'firma'] as const;

/** Every field in the type the screen edits, whatever an altered store made of it. */
export function normalizarPagare(form: FormularioPagare): FormularioPagare {
	const texto = (valor: unknown) => (typeof valor === 'string' ? valor : '');
	const numero = (valor: unknown) =>
		typeof valor === 'number' || typeof valor === 'string' ? valor : 0;
	const salida: FormularioPagare = {
		...form,
		monto: numero(form.monto),
		interes: numero(form.interes)
	};
	for (const campo of [...textos, ...textosFinales]) salida[campo] = texto(form[campo]);
	return salida;
}

/** "PG-0003, Juan Pérez, $ 1500.00", as a full list names it. */
export function describirPagare(registro: Record<string, unknown>): string {
	const { deudor, monto } = textosPagare(registro);
	const numero =
		typeof registro.numero === 'string' && registro.numero.trim() !== '' ? registro.numero : '—';
	return `${numero}, ${deudor}, ${monto}`;
}

export class PantallaPagare extends PantallaDocumento<FormularioPagare> {
	/** What the preview prints, the paragraphs included, and whether it is ready. */
	readonly textos = $derived(textosPagare(this.form));

	constructor() {
		// Read once, as the screen opens and before any hand-off.
		const delPerfil = camposDelEmisor('pagare');
		const numero = sugerirNumero();
		super({
			tool: 'pagare',
			lista: listas.pagares,
			formularioInicial: () => ({ ...formularioPagare(numero), ...delPerfil }),
			// The creditor, the date of issue and the city stay: the next note is
			// usually the same lender's, the same day, in the same place.
			formularioLimpio: (actual) => ({
				...formularioPagare(sugerirNumero(), actual.fechaEmision),
				acreedor: actual.acreedor,
				ciudad: actual.ciudad
			}),
			registro: registroPagare,
			normalizar: normalizarPagare,
			tituloGuardado: 'Pagaré guardado',
			nombreArchivo: nombreArchivo('pagare'),
			describir: describirPagare
		});
	}

	get listo(): boolean {
		return this.textos.listo;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfPagare($state.snapshot(this.form), modo);
	}
}
