/**
 * The liquidation screen's state: the form with its defaults, the live
 * result computed by the core, and the document actions of every document screen.
 *
 *   const pantalla = new PantallaLiquidacion();
 *   pantalla.form.sueldo = 600;            pantalla.resultado updates at once
 *   pantalla.entregar('descargar');        saves silently, then the PDF
 *   pantalla.guardar();                    saves and tells the user
 *   pantalla.limpiar();                    defaults, and the next save is a new record
 */
import {
	calcularLiquidacion,
	estadoLiquidacion,
	leerNumero,
	nombreArchivo,
	pdfLiquidacion,
	type EntradaLiquidacion
} from '$lib/core';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import type { ModoEntrega } from '$lib/platform/entrega';
import { dineroPantalla } from '$lib/platform/moneda';
import { listas } from '$lib/platform/registros';

/**
 * The form. Number fields hold '' once erased; a hand-off may add members of
 * its own, which travel with the saved record.
 */
export type FormularioLiquidacion = EntradaLiquidacion & Record<string, unknown>;

export function formularioInicial(): FormularioLiquidacion {
	return {
		sueldo: 0,
		fechaIngreso: '',
		fechaSalida: '',
		motivo: 'despido_intempestivo',
		region: 'sierra_oriente',
		proteccion: 'ninguna',
		periodoPrueba: false,
		decimosMensualizados: false,
		fondosMensualizados: false,
		diasVacacionesGozados: 0
	};
}

/** "Sueldo $600,00, 2022-03-15 a 2025-06-30", as the history lists it. */
export function describirLiquidacion(registro: Record<string, unknown>): string {
	const texto = (valor: unknown) => (typeof valor === 'string' && valor !== '' ? valor : '—');
	const sueldo = dineroPantalla(leerNumero(registro.sueldo as number | string));
	return `Sueldo ${sueldo}, ${texto(registro.fechaIngreso)} a ${texto(registro.fechaSalida)}`;
}

export class PantallaLiquidacion extends PantallaDocumento<FormularioLiquidacion> {
	readonly estado = $derived(estadoLiquidacion(this.form));
	readonly resultado = $derived(this.estado === 'completa' ? calcularLiquidacion(this.form) : null);

	constructor() {
		super({
			tool: 'liquidacion',
			lista: listas.liquidaciones,
			formularioInicial,
			tituloGuardado: 'Liquidación guardada',
			nombreArchivo: nombreArchivo('liquidacion'),
			describir: describirLiquidacion
		});
	}

	get listo(): boolean {
		return this.resultado !== null;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		const resultado = this.resultado;
		if (!resultado) return null;
		return pdfLiquidacion(resultado, $state.snapshot(this.form), modo);
	}
}
