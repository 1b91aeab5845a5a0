/**
 * The overtime screen's state: pay and hours, the live result and the
 * document actions. Nothing is read when it opens: no profile, no hand-off.
 *
 *   const pantalla = new PantallaHorasExtra();
 *   pantalla.form.sueldo = 600; pantalla.form.suplementariasDiurnas = 5;
 *   pantalla.resultado.total === 18.75
 */
import {
	calcularHorasExtra,
	leerNumero,
	nombreArchivo,
	pdfHorasExtra,
	type EntradaHorasExtra
} from '$lib/core';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import type { ModoEntrega } from '$lib/platform/entrega';
import { dineroPantalla } from '$lib/platform/moneda';
import { listas } from '$lib/platform/registros';

export type FormularioHorasExtra = EntradaHorasExtra & Record<string, unknown>;

export function formularioHorasExtra(): FormularioHorasExtra {
	return { sueldo: 0, suplementariasDiurnas: 0, suplementariasNocturnas: 0, extraordinarias: 0 };
}

/** "Sueldo $482,00, total $78,33", as a full list names it. */
export function describirHorasExtra(registro: Record<string, unknown>): string {
	const sueldo = leerNumero(registro.sueldo as number | string);
	const total = calcularHorasExtra(registro).total;
	return `Sueldo ${dineroPantalla(sueldo)}, total ${dineroPantalla(total)}`;
}

export class PantallaHorasExtra extends PantallaDocumento<FormularioHorasExtra> {
	readonly resultado = $derived(calcularHorasExtra(this.form));

	constructor() {
		super({
			// Named so that no hand-off is ever addressed to it.
			tool: 'horasExtra',
			lista: listas.horas,
			formularioInicial: formularioHorasExtra,
			tituloGuardado: 'Cálculo guardado',
			nombreArchivo: nombreArchivo('horas-extra'),
			describir: describirHorasExtra
		});
	}

	/** Pay above 0 and something to pay: the actions appear. */
	get listo(): boolean {
		return leerNumero(this.form.sueldo) > 0 && this.resultado.total > 0;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		const form = $state.snapshot(this.form);
		return pdfHorasExtra(calcularHorasExtra(form), form.sueldo, modo);
	}
}
