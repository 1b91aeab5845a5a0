/**
 * The CV screen's state: the form, the CV the core builds from it on every
 * change, and the outputs.
 *
 *   const pantalla = new PantallaHojaDeVida();
 *   pantalla.form.nombre = 'Ana';            pantalla.cv and pantalla.listo update at once
 *   pantalla.entregar('descargar');          saves silently, then the PDF of the chosen template
 *   pantalla.exportarLatex();                saves silently, then "hoja-de-vida.tex"
 *   pantalla.limpiar();                      an empty CV in the same template, a new record
 */
import { latexHojaDeVida, nombreArchivo, normalizarCv, pdfHojaDeVida } from '$lib/core';
import { avisar } from '$lib/frame/avisos';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import { descargarArchivo } from '$lib/platform/entrega';
import { listas } from '$lib/platform/registros';
import type { ModoEntrega } from '$lib/platform/entrega';
import {
	entradasDe,
	entradaVacia,
	formularioDe,
	formularioInicial,
	type FormularioCv,
	type ListaEntradas
} from './formulario';

export const archivoLatex = 'hoja-de-vida.tex';

/** "Ana Pérez, Contadora, plantilla moderna", as a full list names it. */
export function describirCv(registro: Record<string, unknown>): string {
	const nombre =
		typeof registro.nombre === 'string' && registro.nombre ? registro.nombre : 'Sin nombre';
	const profesion =
		typeof registro.profesion === 'string' && registro.profesion ? `${registro.profesion}, ` : '';
	return `${nombre}, ${profesion}plantilla ${String(registro.plantilla ?? 'clasica')}`;
}

export class PantallaHojaDeVida extends PantallaDocumento<FormularioCv & Record<string, unknown>> {
	/** The CV as the documents and the preview read it. */
	readonly cv = $derived(normalizarCv($state.snapshot(this.form)));

	constructor() {
		super({
			tool: 'cv',
			lista: listas.cv,
			formularioInicial: () => formularioInicial(),
			// "Limpiar" starts again in the template the user chose.
			formularioLimpio: (actual) => formularioInicial(actual.plantilla),
			tituloGuardado: 'Hoja de vida guardada',
			nombreArchivo: nombreArchivo('hoja-de-vida'),
			describir: describirCv,
			registro: (form) => ({ ...normalizarCv(form) }),
			normalizar: formularioDe
		});
	}

	get listo(): boolean {
		return this.form.nombre !== '';
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfHojaDeVida(this.cv, this.cv.plantilla, modo);
	}

	exportarLatex = (): void => {
		if (!this.listo) return;
		this.guardarEnSilencio();
		let texto: string | null = null;
		try {
			texto = latexHojaDeVida(this.cv);
		} catch (error) {
			console.error(error);
		}
		if (!texto) {
			avisar({
				titulo: 'No se pudo generar el archivo LaTeX',
				descripcion: 'Ocurrió un error al armarlo; no se descargó ningún archivo.',
				color: 'error'
			});
			return;
		}
		descargarArchivo(texto, archivoLatex, 'application/x-tex');
		avisar({
			titulo: 'LaTeX descargado',
			descripcion: 'Sube el .tex a Overleaf y compílalo.',
			color: 'success'
		});
	};

	agregar(lista: ListaEntradas): void {
		entradasDe(this.form, lista).push(entradaVacia(lista));
	}

	/** Removing the only entry leaves one empty entry. */
	quitar(lista: ListaEntradas, indice: number): void {
		const entradas = entradasDe(this.form, lista);
		entradas.splice(indice, 1);
		if (entradas.length === 0) entradas.push(entradaVacia(lista));
	}

	/** Moves an entry one place up (-1) or down (+1); nothing at either end. */
	mover(lista: ListaEntradas, indice: number, paso: -1 | 1): void {
		const entradas = entradasDe(this.form, lista);
		const destino = indice + paso;
		if (destino < 0 || destino >= entradas.length) return;
		[entradas[indice], entradas[destino]] = [entradas[destino], entradas[indice]];
	}
}
