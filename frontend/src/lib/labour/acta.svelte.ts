/**
 * The settlement record's state: the parties (employer and RUC from the
 * issuer profile), the case, the two signatures, the live preview and the
 * document actions.
 *
 *   const pantalla = new PantallaActa();
 *   pantalla.vista.liquidacion      the engine's lines once pay and dates are valid
 *   pantalla.limpiar();             keeps employer, RUC, city, date, cause and region
 */
import {
	estadoLiquidacion,
	leerNumero,
	nombreArchivo,
	pdfActa,
	vistaActa,
	type EntradaActa
} from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { PantallaDocumento } from '$lib/frame/herramienta/pantallaDocumento.svelte';
import { camposDelEmisor } from '$lib/platform/emisor';
import type { ModoEntrega } from '$lib/platform/entrega';
import { dineroPantalla } from '$lib/platform/moneda';
import { listas } from '$lib/platform/registros';

export type FormularioActa = EntradaActa & Record<string, unknown>;

export function formularioActa(fecha = ''): FormularioActa {
	return {
		empleador: '',
		rucEmpleador: '',
		trabajador: '',
		cedula: '',
		cargo: '',
		ciudad: '',
		fecha,
		sueldo: 0,
		fechaIngreso: '',
		fechaSalida: '',
		motivo: 'despido_intempestivo',
		region: 'sierra_oriente',
		periodoPrueba: false,
		decimosMensualizados: false,
		fondosMensualizados: false,
		diasVacacionesGozados: 0,
		firmaEmpleador: '',
		firmaTrabajador: ''
	};
}

/**
 * The form after "Limpiar": the worker, the case and both signatures go; the
 * employer, the place and date of the record, the cause and the region stay.
 */
export function actaLimpia(actual: FormularioActa): FormularioActa {
	const { empleador, rucEmpleador, ciudad, fecha, motivo, region } = actual;
	return { ...formularioActa(), empleador, rucEmpleador, ciudad, fecha, motivo, region };
}

/** "Rosa Quishpe, sueldo $600,00, 2022-03-15 a 2025-06-30", as a full list names it. */
export function describirActa(registro: Record<string, unknown>): string {
	const texto = (valor: unknown) => (typeof valor === 'string' && valor !== '' ? valor : '—');
	const sueldo = dineroPantalla(leerNumero(registro.sueldo as number | string));
	return `${texto(registro.trabajador)}, sueldo ${sueldo}, ${texto(registro.fechaIngreso)} a ${texto(registro.fechaSalida)}`;
}

export class PantallaActa extends PantallaDocumento<FormularioActa> {
	readonly vista = $derived(vistaActa(this.form));
	readonly salidaNoPosterior = $derived(estadoLiquidacion(this.form) === 'salidaNoPosterior');

	constructor() {
		// Read once, when the screen opens; a hand-off applied afterwards wins.
		const delPerfil = camposDelEmisor('finiquito');
		const hoy = fechaDeHoy();
		super({
			tool: 'finiquito',
			lista: listas.finiquitos,
			formularioInicial: () => ({ ...formularioActa(hoy), ...delPerfil }),
			formularioLimpio: actaLimpia,
			tituloGuardado: 'Acta guardada',
			nombreArchivo: nombreArchivo('acta-finiquito'),
			describir: describirActa
		});
	}

	get listo(): boolean {
		return this.vista.lista;
	}

	protected documento(modo: ModoEntrega): Uint8Array | null {
		return pdfActa($state.snapshot(this.form), undefined, modo);
	}
}
