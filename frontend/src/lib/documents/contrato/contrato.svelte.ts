/**
 * The contract screen's state: the form with its defaults, the live text as
 * the core writes it, the chosen template, and the document actions every
 * document screen shares.
 *
 *   const pantalla = new PantallaContrato();
 *   pantalla.form.tipo = 'arriendo';   pantalla.plantilla.rolA → 'ARRENDADOR'
 *   pantalla.form.extra.canon = 350;   pantalla.texto.clausulas[1].d → '… de USD 350 mensuales …'
 *   pantalla.entregar('descargar');    saves silently, then the PDF
 */
import {
	contratoListo,
	nombreArchivo,
	pdfContrato,
	plantillaContrato,
	registroContrato,
	textoContrato,
	type ParteContrato,
	type PlantillaContrato
} from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import type { ModoEntrega } from '$lib/platform/entrega';
import { listas } from '$lib/platform/registros';

/** The form, saved member for member. */
export interface FormularioContrato extends Record<string, unknown> {
	tipo: string;
	parteA: ParteContrato;
	parteB: ParteContrato;
	ciudad: string;
	fecha: string;
	/** Every kind's values by key, kept while the screen is open whatever the kind. */
	extra: Record<string, string | number>;
	firmaA: string;
	firmaB: string;
}

export function formularioContrato(hoy: string = fechaDeHoy()): FormularioContrato {
	return {
		tipo: 'trabajo',
		parteA: { nombre: '', id: '' },
		parteB: { nombre: '', id: '' },
		ciudad: '',
		fecha: hoy,
		extra: {},
		firmaA: '',
		firmaB: ''
	};
}

/** "PARTE RECEPTORA" → "Parte receptora", as the labels name a role. */
export function rolEnFrase(rol: string): string {
	return rol.charAt(0) + rol.slice(1).toLowerCase();
}

/** Every member in the type the screen edits, whatever an altered store made of it. */
export function normalizarContrato(form: FormularioContrato): FormularioContrato {
	const texto = (valor: unknown) => (typeof valor === 'string' ? valor : '');
	const parte = (valor: unknown): ParteContrato => {
		const p = (typeof valor === 'object' && valor !== null ? valor : {}) as Record<string, unknown>;
		return { nombre: texto(p.nombre), id: texto(p.id) };
	};
	const extra: Record<string, string | number> = {};
	if (typeof form.extra === 'object' && form.extra !== null && !Array.isArray(form.extra)) {
		for (const [clave, valor] of Object.entries(form.extra)) {
			if (typeof valor === 'string' || typeof valor === 'number') extra[clave] = valor;
		}
	}
	return {
		...form,
		tipo: texto(form.tipo) || 'trabajo',
		parteA: parte(form.parteA),
		parteB: parte(form.parteB),
		ciudad: texto(form.ciudad),
		fecha: texto(form.fecha),
		extra,
		firmaA: texto(form.firmaA),
		firmaB: texto(form.firmaB)
	};
}

/** "Trabajo: Ana Pérez y Luis Mora, 2026-07-08", as a full list names it. */
export function describirContrato(registro: Record<string, unknown>): string {
	const { label } = plantillaContrato(typeof registro.tipo === 'string' ? registro.tipo : '');
	const nombre = (parte: unknown) => {
		const n = typeof parte === 'object' && parte !== null ? (parte as ParteContrato).nombre : '';
		return typeof n === 'string' && n.trim() !== '' ? n.trim() : '—';
	};
	const fecha = typeof registro.fecha === 'string' && registro.fecha !== '' ? registro.fecha : '—';
	return `${label}: ${nombre(registro.parteA)} y ${nombre(registro.parteB)}, ${fecha}`;
}

export class PantallaContrato extends PantallaDocumento<FormularioContrato> {
	readonly plantilla: PlantillaContrato = $derived(plantillaContrato(this.form.tipo));
	/** What the preview prints; the signatures never cross for it. */
	readonly texto = $derived.by(() => {
		const { tipo, parteA, parteB, ciudad, fecha, extra } = this.form;
		return textoContrato({ tipo, parteA, parteB, ciudad, fecha, extra });
	});

	constructor() {
		super({
			tool: 'contrato',
			lista: listas.contratos,
			formularioInicial: () => formularioContrato(),
			// The kind stays; every kind's data goes.
			formularioLimpio: (actual) => ({ ...formularioContrato(), tipo: actual.tipo }),
			registro: registroContrato,
			normalizar: normalizarContrato,
			tituloGuardado: 'Contrato guardado',
			nombreArchivo: nombreArchivo('contrato'),
			describir: describirContrato
		});
	}

	get listo(): boolean {
		const { parteA, parteB } = this.form;
		return contratoListo({ parteA, parteB });
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfContrato($state.snapshot(this.form), modo);
	}
}
