/**
 * The payroll screen's state: the form (company from the issuer profile,
 * period from today), the live statement and the document actions.
 *
 *   const pantalla = new PantallaRol();
 *   pantalla.form.sueldo = 1000;     pantalla.resultado.neto === 905.5
 *   pantalla.limpiar();              keeps the company and the period
 */
import {
	calcularRol,
	leerNumero,
	nombreArchivo,
	pdfRol,
	periodoDeFecha,
	rolListo,
	type EntradaRol
} from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import { camposDelEmisor } from '$lib/platform/emisor';
import type { ModoEntrega } from '$lib/platform/entrega';
import { dineroPantalla } from '$lib/platform/moneda';
import { listas } from '$lib/platform/registros';

/** The form; a hand-off may add members of its own, which travel with the record. */
export type FormularioRol = EntradaRol & Record<string, unknown>;

export function formularioRol(periodo = ''): FormularioRol {
	return {
		empresa: '',
		empleado: '',
		cargo: '',
		periodo,
		sueldo: 0,
		horasExtra: 0,
		otrosIngresos: 0,
		anticipos: 0,
		otrosDescuentos: 0,
		fondosReserva: false
	};
}

/** The form after "Limpiar": the company and the period belong to the next statement too. */
export function rolLimpio(actual: FormularioRol): FormularioRol {
	return { ...formularioRol(actual.periodo), empresa: actual.empresa };
}

/** "Ana Pérez, Julio 2026, neto $905,50", as a full list names it. */
export function describirRol(registro: Record<string, unknown>): string {
	const texto = (valor: unknown) => (typeof valor === 'string' && valor !== '' ? valor : '—');
	const neto = calcularRol(registro).neto;
	return `${texto(registro.empleado)}, ${texto(registro.periodo)}, neto ${dineroPantalla(leerNumero(neto))}`;
}

export class PantallaRol extends PantallaDocumento<FormularioRol> {
	readonly resultado = $derived(calcularRol(this.form));
	readonly #listo = $derived(rolListo(this.form));

	constructor() {
		// Read once, when the screen opens; a hand-off applied afterwards wins.
		const delPerfil = camposDelEmisor('nomina');
		const periodo = periodoDeFecha(fechaDeHoy());
		super({
			tool: 'nomina',
			lista: listas.nominas,
			formularioInicial: () => ({ ...formularioRol(periodo), ...delPerfil }),
			formularioLimpio: rolLimpio,
			tituloGuardado: 'Rol guardado',
			nombreArchivo: nombreArchivo('rol-de-pagos'),
			describir: describirRol
		});
	}

	get listo(): boolean {
		return this.#listo;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		const form = $state.snapshot(this.form);
		return pdfRol(form, calcularRol(form), modo);
	}
}
