/**
 * The liquidation screen's state: the form with its defaults, the live
 * result computed by the core, and the actions on it.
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
	nombreArchivo,
	pdfLiquidacion,
	type EntradaLiquidacion
} from '$lib/core';
import { avisarGuardado, avisarSiNoGuardado } from '$lib/platform/avisoGuardado';
import { entregar, type ModoEntrega } from '$lib/platform/entrega';
import { IdRegistro } from '$lib/platform/idRegistro';
import { guardarEnLista, listas } from '$lib/platform/registros';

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

export class PantallaLiquidacion {
	form = $state<FormularioLiquidacion>(formularioInicial());
	readonly estado = $derived(estadoLiquidacion(this.form));
	readonly resultado = $derived(this.estado === 'completa' ? calcularLiquidacion(this.form) : null);
	#id = new IdRegistro();

	/** Saves the form as a record; the same open screen always saves the same record. */
	#guardarRegistro() {
		return guardarEnLista(listas.liquidaciones, {
			...$state.snapshot(this.form),
			id: this.#id.asegurar()
		});
	}

	guardar(): void {
		avisarGuardado(this.#guardarRegistro(), 'Liquidación guardada');
	}

	/** The report in a delivery mode, with a silent save that does not wait for it. */
	entregar(modo: ModoEntrega): void {
		const resultado = this.resultado;
		if (!resultado) return;
		const copia = $state.snapshot(this.form);
		avisarSiNoGuardado(this.#guardarRegistro());
		void entregar(pdfLiquidacion(resultado, copia, modo), nombreArchivo('liquidacion'), modo);
	}

	limpiar(): void {
		this.form = formularioInicial();
		this.#id.reiniciar();
	}
}
