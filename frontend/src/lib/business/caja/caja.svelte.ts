/**
 * The cash book's state: the stored movements, the form, the month shown and
 * what follows from them. Every change of the list goes through the store and
 * is read back, so the screen shows what is saved.
 */
import {
	calcularTotales,
	csvCaja,
	etiquetaMes,
	movimientosDelMes,
	nombreArchivo,
	nombreCsv,
	pdfCaja,
	puedeAgregar,
	registroMovimiento,
	type Movimiento
} from '$lib/core';
import { fechaDeHoy } from '$lib/platform/reloj';
import { avisar } from '$lib/frame/avisos';
import { confirmarTope } from '$lib/frame/herramienta/topeLista.svelte';
import { avisarSiNoGuardado } from '$lib/platform/avisoGuardado';
import { descargarArchivo, entregar } from '$lib/platform/entrega';
import { nuevoIdRegistro } from '$lib/platform/idRegistro';
import {
	borrarDeLista,
	conservarIguales,
	guardarEnLista,
	leerLista,
	listas,
	registrosDescartados,
	reponerEnLista
} from '$lib/platform/registros';

export type TipoMovimiento = 'ingreso' | 'gasto';

export class PantallaCaja {
	movimientos = $state.raw<Movimiento[]>([]);
	tipo = $state<TipoMovimiento>('ingreso');
	fecha = $state('');
	concepto = $state('');
	/** '' reads as 0, so the field shows its placeholder. */
	monto = $state<number | string>('');
	mes = $state('');
	#agregando = false;

	readonly delMes = $derived(movimientosDelMes(this.movimientos, this.mes));
	readonly totales = $derived(calcularTotales(this.delMes));
	readonly etiqueta = $derived(etiquetaMes(this.mes));
	readonly listo = $derived(puedeAgregar(this.concepto, this.monto, this.fecha));

	constructor(hoy = fechaDeHoy()) {
		this.fecha = hoy;
		this.mes = hoy.slice(0, 7);
		this.recargar();
	}

	recargar(): void {
		this.movimientos = conservarIguales(
			this.movimientos,
			leerLista<Movimiento>(listas.movimientos)
		);
	}

	/** Saves the form as a new movement; a full book asks before its oldest goes. */
	async agregar(): Promise<boolean> {
		if (!this.listo || this.#agregando) return false;
		const registro = registroMovimiento(
			{ tipo: this.tipo, fecha: this.fecha, concepto: this.concepto, monto: this.monto },
			nuevoIdRegistro()
		);
		if (registro === null) return false;
		this.#agregando = true;
		try {
			const descartados = registrosDescartados<Movimiento>(listas.movimientos, registro);
			if (descartados.length > 0) {
				const guardar = await confirmarTope({
					descartados: descartados.map(describir),
					total: leerLista(listas.movimientos).length,
					copia: {
						etiqueta: 'Descargar CSV de toda la caja',
						hecha: 'CSV descargado',
						guardar: () =>
							this.#descargarCsv(movimientosDelMes(leerLista(listas.movimientos), ''), '')
					}
				});
				if (!guardar) return false;
			}
			if (!avisarSiNoGuardado(guardarEnLista(listas.movimientos, registro))) return false;
			this.recargar();
			this.concepto = '';
			this.monto = '';
			this.#avisarOtroMes(registro.fecha);
			return true;
		} finally {
			this.#agregando = false;
		}
	}

	/** A movement saved outside the month shown would vanish from view: say where it went. */
	#avisarOtroMes(fecha: string): void {
		const mes = fecha.slice(0, 7);
		if (fecha.startsWith(this.mes)) return;
		avisar({
			titulo: `Guardado en ${etiquetaMes(mes)}`,
			descripcion: 'No aparece en la lista porque es de otro mes.',
			color: 'info',
			acciones: [{ etiqueta: 'Ver ese mes', accion: () => (this.mes = mes) }]
		});
	}

	/** Removes a movement at once; the notice offers it back. */
	eliminar(movimiento: Movimiento): void {
		const indice = leerLista<Movimiento>(listas.movimientos).findIndex(
			(m) => m.id === movimiento.id
		);
		if (!avisarSiNoGuardado(borrarDeLista(listas.movimientos, movimiento.id))) return;
		this.recargar();
		avisar({
			titulo: 'Movimiento eliminado',
			descripcion: movimiento.concepto,
			color: 'neutral',
			acciones: [{ etiqueta: 'Deshacer', accion: () => this.#restaurar(movimiento, indice) }]
		});
	}

	#restaurar(movimiento: Movimiento, indice: number): void {
		const repuesto = reponerEnLista(listas.movimientos, movimiento, Math.max(0, indice));
		if (avisarSiNoGuardado(repuesto)) this.recargar();
	}

	exportarPdf(): void {
		if (this.delMes.length === 0) return;
		void entregar(pdfCaja(this.delMes, this.mes, 'descargar'), nombreArchivo('caja'), 'descargar');
	}

	exportarCsv(): void {
		if (this.delMes.length === 0) return;
		if (this.#descargarCsv(this.delMes, this.mes)) {
			avisar({ titulo: 'CSV descargado', color: 'success' });
		}
	}

	#descargarCsv(movimientos: Movimiento[], mes: string): boolean {
		const csv = csvCaja(movimientos);
		if (csv === null) {
			avisar({
				titulo: 'No se pudo generar el CSV',
				descripcion: 'La caja es demasiado grande para exportarla; no se descargó ningún archivo.',
				color: 'error'
			});
			return false;
		}
		descargarArchivo(csv, nombreCsv(mes), 'text/csv;charset=utf-8');
		return true;
	}
}

function describir(m: Movimiento): string {
	return `${m.fecha} · ${m.tipo === 'ingreso' ? 'Ingreso' : 'Gasto'} · ${m.concepto}`;
}
